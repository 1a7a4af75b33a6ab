#pragma once

#include <memory>
#include <optional>

#include "app/login/Credentials.h"
#include "app/login/GameServer.h"
#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

class AccountForm;
class AssetsLoader;
class Reply;

/// The login screen, at the bottom of the scene stack for as long as the game runs. It updates the assets, signs the
/// player in, lets them choose a server, loads the account and pushes the home scene.
class HeroScene : public Layer {
public:
    /// Always the same scene.
    static Scene* scene();
    static HeroScene* create() { return make<HeroScene>(); }
    /// Reads and decodes the pictures of the scene's first frame on worker threads, for the scene to come: the game
    /// can call this before the window is open.
    static void preload();
    static engine::EditBox* createInputBoxWithSize(const std::string& placeholder, engine::InputMode mode, Size size,
                                                   bool password);

    HeroScene();
    ~HeroScene() override;
    bool init();
    void onEnter() override;

private:
    // Start-up and the menu
    void checkPrepareState();
    void loadAssets();
    void onAssetsLoaded();
    void initMainMenu();
    /// The menu, the server list and the two forms take each other's place.
    void showPanel(Node* panel);
    void loadServers();
    void showServerLayer();
    void onChooseServer(Event* event);
    void chooseServer(GameServer server);

    // Loading the account
    void menuStartCallback();
    void loadAll();
    void onLoadAll(const Reply& reply);
    void onAuthorize(const Reply& reply);
    void createUser();
    void onCreateUser(const Reply& reply);
    void onLoadUser(const Reply& reply);
    void giveUpLoading(int code);
    void unlogin();

    // Signing in and registering (login/HeroSceneAccounts.cpp)
    bool checkRegStatus();
    void switchAccount();
    void onLogin(const Reply& reply);
    void onSignedIn();
    void setLoginUserName();
    void showLoginLayer();
    void showRegisterLayer();
    void cancelInput();
    void loginWithInput();
    void registerWithInput();
    bool accepts(const Credentials& typed, const char* sameAccountTip) const;
    void onRegister(const Reply& reply);
    void restoreFallback();

    std::unique_ptr<AssetsLoader> assetsLoader_;
    RefPtr<Layer> menuLayer_;
    RefPtr<Layer> serverLayer_;
    RefPtr<AccountForm> loginLayer_;
    RefPtr<AccountForm> registerLayer_;
    RefPtr<Node> shownPanel_;
    RefPtr<Label> serverNameLabel_;
    RefPtr<Label> currentAccountLabel_;

    GameServer server_;
    /// The account to go back to when typed credentials turn out to be wrong.
    std::optional<Credentials> fallback_;
    bool loggedIn_ = false;
    bool registered_ = false;
    bool startAfterLogin_ = false;
    bool authorisationRefused_ = false;
    /// From the request of the account until its answer.
    bool signingIn_ = false;
};
