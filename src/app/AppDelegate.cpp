#include "app/AppDelegate.h"

#include "app/HeroScene.h"
#include "app/MainScene.h"
#include "core/AudioUtils.h"
#include "core/EngineTypes.h"
#include "core/GameTypes.h"
#include "core/LuaDelegate.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "model/notices/NewsManager.h"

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
    HeroScene::preload();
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
