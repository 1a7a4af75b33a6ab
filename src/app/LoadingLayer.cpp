/*
 * Covers a scene with a black layer and a row of hopping characters while work goes on behind it.
 * show() attaches the one shared layer and notes the time. finishLoading() keeps the caller's
 * continuation until a second has passed since then, and hide() detaches the layer and runs it.
 */
#include "app/LoadingLayer.h"

#include "app/login/Logo.h"
#include "core/GameTypes.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace {

constexpr int kZOrder = 2000;
constexpr double kLeastSeconds = 1;

}  // namespace

LoadingLayer* LoadingLayer::getInstance() {
    static const RefPtr<LoadingLayer> instance = make<LoadingLayer>();
    return instance;
}

bool LoadingLayer::init() {
    LayerColor::init(color::kBlack);
    setTouchEnabled(true);
    const Point centre = winSize().center();

    Sprite* logo = createLogo();
    logo->setPosition(centre + Point{-2, 43});
    addChild(logo);

    for (const char* text : {"正", "在", "加", "载", "中", ".", ".", "."}) {
        Label* word = Label::create(text, kGameFont, 15);
        // This label is not in words_ yet, so the size is its index: the eight stand 20 apart,
        // from -75 to 65.
        word->setPosition(centre + Point{20 * std::ssize(words_) - 75, -30});
        addChild(word);
        words_.emplace_back(word);
    }
    return true;
}

void LoadingLayer::show(bool fade) {
    show(Director::getInstance()->getRunningScene(), fade);
}

void LoadingLayer::show(Scene* scene, bool fade) {
    if (!scene || getParent()) return;
    continuation_ = nullptr;
    shownAt_ = Clock::processorTime();
    scene->addChild(this, kZOrder);
    if (fade) runAction(act::fadeIn(0.2f));
    runJumpingWords();
}

void LoadingLayer::finishLoading(std::function<void()> continuation) {
    continuation_ = std::move(continuation);
    // Shown 0.4 seconds ago, the layer stays for another 0.6. If it is not attached, the
    // continuation runs at once.
    const double remaining = kLeastSeconds - (Clock::processorTime() - shownAt_);
    if (remaining <= 0 || !getParent()) return hide();
    runAction(act::after(static_cast<float>(remaining), {this, &LoadingLayer::hide}));
}

void LoadingLayer::hide() {
    removeFromParent(false);
    // The member is emptied before the call, so the continuation can itself start another load.
    if (const auto continuation = std::exchange(continuation_, nullptr)) continuation();
}

void LoadingLayer::onExit() {
    LayerColor::onExit();
    // runJumpingWords() renews itself, and a leftover round would run beside the one that the next
    // show() starts.
    stopAllActions();
}

void LoadingLayer::runJumpingWords() {
    float wait = 0;
    for (Label* word : words_) {
        word->runAction(act::sequence(act::delay(wait), act::jumpBy(0.3f, {}, 15, 1)));
        wait += 0.1f;
    }
    // The eighth hop starts at 0.7 and lasts 0.3, so a round ends just as the next begins.
    runAction(act::after(1, {this, &LoadingLayer::runJumpingWords}));
}
