/*
 * Puts a touch-blocking layer over the running scene and, after a short delay, a panel with a
 * spinner and animated text. `show` schedules `buildPanel` as an action on the layer itself, so
 * another `show` can cancel a panel that is still pending. The layer is reused: `hide` detaches it
 * and `show` attaches it again.
 */
#include "core/net/WaitingOverlay.h"

#include "core/Configs.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace {

constexpr int kOverlayZ = 1000;
constexpr float kTouchOrder = 3;
constexpr float kPanelDelay = 0.3f;
constexpr float kDotSeconds = 0.3f;

}  // namespace

bool WaitingOverlay::init() {
    setGlobalZOrder(kTouchOrder);
    setTouchEnabled(true);
    return true;
}

void WaitingOverlay::show() {
    // Drops the panel of an earlier wait and any `buildPanel` still pending, so that two calls in
    // a row cannot leave two panels.
    removeAllChildren();
    stopAllActions();
    runAction(act::after(kPanelDelay, [this] { buildPanel(); }));
    // The overlay may still hang on an earlier scene, and it must leave that parent before it gets
    // a new one. With no running scene it stays detached.
    hide();
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(this, kOverlayZ);
}

void WaitingOverlay::buildPanel() {
    engine::SpriteFrameCache::getInstance()->addSheet("anim_loading.plist");
    Sprite* panel = TextureUtils::getSprite("anim_loading_bg.png");
    panel->setPosition(winSize().center());
    addChild(panel);
    const Point middle = panel->getContentSize().center();

    Sprite* spinner = Sprite::create();
    spinner->setPosition(middle + Point{-10, 5});
    spinner->runAction(act::repeatForever(act::animate(Utils::createAnimation("anim_loading"))));
    panel->addChild(spinner);

    Label* label = Label::create("", kGameFont, 12);
    label->setAnchorPoint(anchor::kLeft);
    label->setPosition(middle + Point{-26, -45});
    panel->addChild(label);
    loadingAnim(label, kDotSeconds);
}

void WaitingOverlay::loadingAnim(Label* label, float step) {
    const std::string text = Configs::getText("ui_loading");
    label->setString(text);
    std::vector<Action*> steps;
    // With a step of 0.3 the text gains one dot at 0.3 s, two at 0.6 s and three at 0.9 s, and is
    // bare again at 1.2 s, where the cycle restarts.
    for (const char* dots : {" .", " . .", " . . .", ""}) {
        steps.push_back(act::after(step, [label, shown = text + dots] { label->setString(shown); }));
    }
    label->runAction(act::repeatForever(act::sequence(steps)));
}
