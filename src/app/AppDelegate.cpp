#include "app/AppDelegate.h"

#include "app/HeroScene.h"
#include "app/MainScene.h"
#include "core/Account.h"
#include "core/AudioUtils.h"
#include "core/EngineTypes.h"
#include "core/GameTypes.h"
#include "core/LuaDelegate.h"
#include "core/NetManager.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "model/Player.h"
#include "model/notices/NewsManager.h"
#include "scripting/GameModule.h"
#include "tutorial/Guide.h"

namespace {

constexpr Size kDesignArea{320, 480};
constexpr float kContentScale = 2;
constexpr double kFrameInterval = 1.0 / 60;

}  // namespace

Size AppDelegate::designSizeFor(Size frame) {
    if (frame.width / kDesignArea.width >= frame.height / kDesignArea.height) {
        return {kDesignArea.height * frame.width / frame.height, kDesignArea.height};
    }
    return {kDesignArea.width, kDesignArea.width * frame.height / frame.width};
}

// The host opens its window after this, which takes long enough to have the first pictures ready by then.
AppDelegate::AppDelegate() {
    installHooks();
    HeroScene::preload();
}

// Lower layers reach the higher ones only through these.
void AppDelegate::installHooks() {
    // Signing in and every command read the account through the core, which knows nothing of the mirror.
    Account::install([]() -> Account& { return Player::getInstance()->account(); });
    // The screens reach the home scene from below; they may do so before it is first built.
    HomeScene::install([]() -> HomeScene* { return MainScene::getInstance(); });
    // The script bridge declares the game's classes to every script.
    LuaDelegate::setModules(&declareGameModules);
    // The network client asks the tutorial before it sends, for the replies that the tutorial gives itself.
    NetManager::setStandIn(&guide::standInReply);
    // The screens' requests to the tutorial go to the guide manager.
    guide::install(guide::managerHooks());
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    director->setContentScaleFactor(kContentScale);
    director->setDesignSize(designSizeFor(director->getFrameSize()));
    director->setAnimationInterval(kFrameInterval);

    engine::Font::setFallback(kEmojiFont);
    AudioUtils::readUserConfigs();
    LuaDelegate::register_lua_engine();
    director->runWithScene(HeroScene::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    AudioUtils::pauseSound();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    NewsManager::getInstance()->loadStaticNews();
    AudioUtils::resumeSound();
}

// The home scene outlives the director's stack, between battles; left to the end of the process, its screens would
// call their scripts after the search paths and the Lua state's caches are gone.
void AppDelegate::applicationWillTerminate() {
    MainScene::destroy();
}
