#pragma once

#include <functional>
#include <string>

#include "core/Reply.h"
#include "engine/base/Ref.h"

/// Signs the player in through whatever accounts the platform has, and hands the result to one login handler.
class PlatformManager : public engine::Ref {
public:
    enum Platform : int { kOwnAccounts = 1, kPlatform360 = 2 };

    /// Chooses the variant; call it before the first `getInstance`. The default is kPlatform360.
    static void selectPlatform(Platform platform);
    static int getPlatform();
    static PlatformManager* getInstance();
    /// Answers `getInstance` with this platform layer instead of the selected variant, until called with null. Tests
    /// put a stand-in here.
    static void setOverride(PlatformManager* platform);
    static std::string getServerListConfigName();

    /// Sets the member, taking a `const Reply&` or the field array, that hears every "login" reply while its target
    /// lives.
    template <class Target, class Member>
    static void addLoginHandler(Target* target, Member member) {
        getInstance()->setLoginHandler(target, [target, member](engine::Array* fields) { (target->*member)(fields); });
    }
    /// The flag that `isLogined` reads; it must belong to the login handler's target.
    void setLoginState(const bool* signedIn) { signedIn_ = signedIn; }
    bool isLogined() const { return signedIn_ && loginTarget_ && *signedIn_; }

    virtual void login() = 0;
    void preLogin() { login(); }
    /// Trades the platform's token for a user id and an auth code.
    virtual void loginToServer(const std::string& /*token*/) {}
    /// `showLoginForm` is called where the game has to ask for the other account itself.
    virtual void switchAccount(const std::function<void()>& showLoginForm) = 0;
    /// Shows the auth code to the game server.
    void authorise();
    void onLogin(engine::Array* fields);

    // Hooks for platforms that need them.
    virtual void prepare() {}
    virtual bool isPrepared() const { return true; }
    virtual void enterGameServer() {}
    virtual void onEnterForeground() {}
    virtual void hideToolbar() {}
    virtual void showToolbar() {}

protected:
    /// Listens for one "login" reply; false while one is awaited already, when no second sign-in must be sent: the
    /// server honours only the newest code, and the game would keep the first reply's.
    bool awaitLoginReply();
    virtual void onSignedIn(const std::string& /*uid*/) {}

private:
    void setLoginHandler(engine::Ref* target, std::function<void(engine::Array*)> handler);
    void onLoginToServer(const Reply& reply);

    const bool* signedIn_ = nullptr;
    bool awaitingLogin_ = false;
    engine::WeakPtr<engine::Ref> loginTarget_;
    std::function<void(engine::Array*)> loginHandler_;
};
