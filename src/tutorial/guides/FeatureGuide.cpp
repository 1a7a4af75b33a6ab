/*
 * Lays the mask over whatever scene is running when a feature guide starts, and takes it off again
 * before the manager ends the guide.
 */
#include "tutorial/guides/FeatureGuide.h"

#include "app/MainScene.h"
#include "campaign/DungeonContent.h"
#include "engine/scene/Director.h"
#include "tutorial/GuideManager.h"
#include "ui/Ui.h"

namespace {

constexpr Size kTipSize{100, 25};

}  // namespace

void FeatureGuide::preEnter() {
    openMask(Director::getInstance()->getRunningScene(), 80, 47, {211, 180});
}

void FeatureGuide::enterAtOnce(int number, bool withRows) {
    enter(number);
    if (withRows) rowsOf(number);
    tapNow();
}

void FeatureGuide::end() {
    // Keeps this guide alive until exitFunc returns, even if the manager lets go of it there.
    const RefPtr<FeatureGuide> self = this;
    mask->removeFromParent(false);
    GuideManager::getInstance()->exitFunc();
}

DungeonContent* FeatureGuide::campaign() {
    return dynamic_cast<DungeonContent*>(MainScene::getInstance()->getCurrentContent());
}

void FeatureGuide::addTip(const char* key, float x, float y) {
    ui::add(dialogueLayer.get(), getTip(kTipSize, Configs::getText(key)), {x, y});
}
