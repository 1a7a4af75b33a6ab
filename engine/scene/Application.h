#pragma once

namespace engine {

/// What the host tells the game about the life of the process. The game makes one, which registers itself.
class Application {
public:
    /// Null until the game has made its application.
    static Application* getInstance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Called once the frame size is known; false ends the process.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Called once, before the host lets go of the director and the services: the game drops the scenes that it
    /// keeps, so that they end while what they use still stands.
    virtual void applicationWillTerminate() = 0;

protected:
    Application();
};

}  // namespace engine
