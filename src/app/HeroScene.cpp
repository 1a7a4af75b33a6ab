#include "app/HeroScene.h"

#include "app/LoadingLayer.h"
#include "app/MainScene.h"
#include "app/login/AccountForm.h"
#include "app/login/AssetsLoader.h"
#include "app/login/Logo.h"
#include "app/login/ServerLayer.h"
#include "core/AudioUtils.h"
#include "core/Events.h"
#include "core/NetManager.h"
#include "core/PlatformManager.h"
#include "core/ResultCodes.h"
#include "core/Toast.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/events/Event.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/services/Analytics.h"
#include "engine/values/Values.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/Session.h"
#include "model/notices/ActivitiesManager.h"
#include "model/notices/NewsManager.h"
#include "model/replies/LoadUserReply.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr const char* kBackground = "ul_background.jpg";

/// The sheets that every screen relies on, in the order of loading. The portraits and effects are kept in half the
/// memory.
constexpr auto kFull = engine::PixelFormat::kAutomatic;
constexpr auto kHalf = engine::PixelFormat::kRgba4444;
constexpr std::array<SpriteFrameCache::SheetFile, 13> kSharedSheets{{
    {"ui_full_hd.plist", kFull},
    {"ui_main_part.plist", kFull},
    {"ui_half_hd.plist", kHalf},
    {"soldier_portrait.plist", kHalf},
    {"soldier_portrait_new.plist", kHalf},
    {"hero_portrait_new.plist", kHalf},
    {"hero_portrait.plist", kHalf},
    {"ui_locale.plist", kHalf},
    {"battle_attack_effect0.plist", kHalf},
    {"battle_attack_effect1.plist", kHalf},
    {"ui_DungeonMap0.plist", kFull},
    {"ui_DungeonMap1.plist", kFull},
    {"ui_locale_full_hd.plist", kFull},
}};

void enterMainScene() {
    Director::getInstance()->pushScene(MainScene::getInstance());
}

/// Builds a new home scene and writes the account into it and into the model.
void applySignIn(const LoadUserReply& account, const std::string& serverName) {
    MainScene* home = MainScene::reCreate();
    const int64_t serverTime = account.serverTime;
    Utils::setSystemTime(serverTime);
    home->setLastRecoverTime(account.lastRecovery + Clock::now() - serverTime);
    account::takeAccount(account);
    home->updatePlayer();

    engine::analytics::setAccount(Player::getInstance()->getUid());
    engine::analytics::setAccountName(Player::getInstance()->getUserName());
    engine::analytics::setGameServer(serverName);
    ActivitiesManager::getInstance()->takeActs(account.activities);
}

}  // namespace

void HeroScene::preload() {
    TextureCache::getInstance()->preload(kBackground);
    preloadLogo();
}

Scene* HeroScene::scene() {
    static const RefPtr<Scene> instance = [] {
        Scene* scene = Scene::create();
        scene->addChild(create(), 0, 1);
        return scene;
    }();
    return instance;
}

engine::EditBox* HeroScene::createInputBoxWithSize(const std::string& placeholder, engine::InputMode mode, Size size,
                                                   bool password) {
    auto* box = engine::EditBox::create(size, ui::panel(ui::Panel::kDecorate));
    box->setPlaceholder(placeholder);
    box->setFont(kGameFont, 12);
    box->setPlaceholderColor({0, 255, 204});
    box->setTextColor(color::kWhite);
    box->setInputMode(mode);
    box->setPassword(password);
    return box;
}

HeroScene::HeroScene() = default;
HeroScene::~HeroScene() = default;

bool HeroScene::init() {
    listenAlways(events::kChooseServer, &HeroScene::onChooseServer);
    listenAlways(events::kUnlogin, &HeroScene::unlogin);
    onReply(commands::kLoadAll, this, &HeroScene::onLoadAll);
    onReply(commands::kCreateUser, this, &HeroScene::onCreateUser);
    onReply(commands::kLoadUser, this, &HeroScene::onLoadUser);
    onReply(commands::kAuthorize, this, &HeroScene::onAuthorize);
    onReply(commands::kRegister, this, &HeroScene::onRegister);
    onReply(commands::kAlterUserName, this, &HeroScene::onRegister);
    PlatformManager::addLoginHandler(this, &HeroScene::onLogin);
    PlatformManager::getInstance()->setLoginState(&loggedIn_);
    registered_ = checkRegStatus();

    const Size window = winSize();
    ui::add(this, ui::sprite(kBackground), window.center());
    ui::add(this, createLogo(), {window.width / 2, window.height - 20}, anchor::kTop);
    schedule(&HeroScene::checkPrepareState, 0.1f);
    return true;
}

void HeroScene::onEnter() {
    AudioUtils::playOutSceneBG();
    Layer::onEnter();
    // Back from an account that was signed in, which signs out: what it still waits for (a reload of the account, a
    // list) must not land in the next one, nor in the model while this screen shows.
    if (MainScene::findInstance()) Session::end();
    MainScene::destroy();
    // A platform that is ready at once need not wait for the poll's first tick.
    if (isScheduled(&HeroScene::checkPrepareState)) checkPrepareState();
}

void HeroScene::checkPrepareState() {
    if (!PlatformManager::getInstance()->isPrepared()) return;
    unscheduleAll();
    loadAssets();
}

void HeroScene::loadAssets() {
    assetsLoader_ = std::make_unique<AssetsLoader>([this] { onAssetsLoaded(); });
    ui::add(this, assetsLoader_->getOption(), {160, 100});
    assetsLoader_->start();
}

void HeroScene::onAssetsLoaded() {
    PlatformManager::getInstance()->hideToolbar();
    SpriteFrameCache::getInstance()->addSheets(kSharedSheets);
    initMainMenu();
    loadServers();
    PlatformManager::getInstance()->preLogin();
}

void HeroScene::initMainMenu() {
    const Size window = winSize();
    const float middle = window.width / 2;
    menuLayer_ = ui::at(Layer::create(), {0, 20});
    ui::add(menuLayer_, ui::halfSprite("ul_login_bg-h.png"), {middle, 10}, anchor::kBottom);
    Menu* menu = ui::add(menuLayer_, Menu::create(), {0, 0});
    const auto addPlate = [&](const Handler& handler) {
        return ui::add(menu, ui::menuItem("ul_server_item_bg0.png", "ul_server_item_bg1.png", handler));
    };

    MenuItem* account = addPlate({this, &HeroScene::switchAccount});
    ui::at(account, {window.width, window.height - 20}, anchor::kTopRight);
    const Size plate = account->getContentSize();
    ui::add(account,
            Label::create(Configs::getText("ui_login"), kGameFont, 12, plate, HAlign::kCenter, VAlign::kCenter),
            plate.center(), {0.5, 0.4});

    MenuItem* server = addPlate({this, &HeroScene::showServerLayer});
    ui::at(ui::named(server, "serverButton"), {middle, 70});
    serverNameLabel_ = ui::add(server, ui::label("", 12, ui::kBrown), {22, 14}, anchor::kBottomLeft);
    ui::add(server, ui::label(Configs::getText("ui_server_section"), 12, {255, 203, 61}), {95, 14},
            anchor::kBottomRight);

    ui::add(menu,
            ui::named(ui::menuItem("ul_start_btn0.png", "ul_start_btn1.png", {this, &HeroScene::menuStartCallback}),
                      "startButton"),
            {middle, 38});
    showPanel(menuLayer_);
}

void HeroScene::showPanel(Node* panel) {
    if (shownPanel_ == panel) return;
    if (shownPanel_) shownPanel_->removeFromParent();
    shownPanel_ = panel;
    addChild(panel);
}

void HeroScene::loadServers() {
    chooseServer(GameServer::preselect(configs()->getServerList()));
}

void HeroScene::showServerLayer() {
    if (!serverLayer_) {
        ServerLayer* list = ServerLayer::create();
        list->setPosition(ui::designOrigin());
        list->setServers(configs()->getServerList());
        serverLayer_ = list;
    }
    showPanel(serverLayer_);
}

void HeroScene::onChooseServer(Event* event) {
    if (const auto* row = event->getObject<Dictionary>()) chooseServer(GameServer::fromRow(*row));
    server_.use();
    showPanel(menuLayer_);
}

void HeroScene::chooseServer(GameServer server) {
    server_ = std::move(server);
    serverNameLabel_->setString(server_.name);
}

void HeroScene::menuStartCallback() {
    server_.use();
    if (!PlatformManager::getInstance()->isLogined()) {
        startAfterLogin_ = true;
        restoreFallback();
        PlatformManager::getInstance()->login();
        return;
    }
    server_.storeAsRecent();
    authorisationRefused_ = false;
    loadAll();
    NewsManager::getInstance()->loadStaticNews();
    LoadingLayer::getInstance()->show(false);
}

void HeroScene::loadAll() {
    Session::begin();
    signingIn_ = true;
    sendSilently(commands::kLoadAll);
}

// Only failures arrive under this name: a success is answered by "loaduser" and the lists. The account is asked for
// again while playing too (`account::reload`), whose answers are not the sign-in's.
void HeroScene::onLoadAll(const Reply& reply) {
    if (!std::exchange(signingIn_, false)) return;
    switch (reply.code()) {
        case results::kNotAuthorised:
            startAfterLogin_ = true;
            PlatformManager::getInstance()->authorise();
            break;
        case results::kNoPlayer: createUser(); break;
        case Reply::kNetworkFailure:
            LoadingLayer::getInstance()->hide();
            showTipIn("login", "tip_connect_time_out");
            break;
        default: giveUpLoading(reply.code());
    }
}

void HeroScene::onAuthorize(const Reply& reply) {
    if (reply.timedOut()) {
        NetManager::handleErrorMessage(reply.code());
        startAfterLogin_ = true;
        PlatformManager::getInstance()->authorise();
    } else if (!reply.succeeded() && std::exchange(authorisationRefused_, true)) {
        giveUpLoading(reply.code());
    } else {
        loadAll();
    }
}

void HeroScene::createUser() {
    sendCommand(commands::kCreateUser, Configs::getText("default_user_name"), Player::getInstance()->getAuthCode());
}

void HeroScene::onCreateUser(const Reply& reply) {
    if (!reply.succeeded()) return giveUpLoading(reply.code());
    menuStartCallback();
}

void HeroScene::onLoadUser(const Reply& reply) {
    if (!signingIn_) return;
    const LoadUserReply account = LoadUserReply::read(reply);
    if (account.code == results::kNoPlayer) return;
    // A reload of the account that signed out before its answer came is answered under the same name.
    if (account.code == Reply::kSuccess && std::to_string(account.uid) != Player::getInstance()->getUid()) return;
    signingIn_ = false;
    if (account.code != Reply::kSuccess) return giveUpLoading(account.code);

    guide::record = account.guideRecord;
    guide::featureGuiding = false;
    if (guide::record >= guide::GUIDE_STEP_MAX) {
        applySignIn(account, server_.name);
        MainScene::getInstance()->showHome();
    } else {
        guide::prepare();
        applySignIn(account, server_.name);
        guide::showPhase();
    }
    LoadingLayer::getInstance()->finishLoading(enterMainScene);
}

// The start is over; the next one is the player's.
void HeroScene::giveUpLoading(int code) {
    startAfterLogin_ = false;
    LoadingLayer::getInstance()->hide();
    NetManager::handleErrorMessage(code);
}

void HeroScene::unlogin() {
    loggedIn_ = false;
    if (currentAccountLabel_) currentAccountLabel_->setString(Configs::getText("tip_login"));
    if (!isRunning()) Director::getInstance()->popScene();
    guide::exit();
}
