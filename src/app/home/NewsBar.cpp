/*
 * Scrolls one line of news at a time and asks for the next when the first of its two moves ends.
 */
#include "app/home/NewsBar.h"

#include "app/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "model/notices/NewsManager.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr Size kSize{220, 14};
constexpr float kHalfWidth = kSize.width / 2;
constexpr float kPointsPerSecond = 50;

}  // namespace

bool NewsBar::init() {
    setContentSize(kSize);
    return true;
}

void NewsBar::scroll(Node* line) {
    // Without a line, the current one is left to run on.
    if (!line) return;
    const bool follows = currentNews_ && currentNews_->isRunning();
    // Read before the children go: an old line at x 20 and 250 wide lets the new one start at 20 +
    // 250 - 110 = 160.
    const float start = follows ? std::trunc(currentNews_->getPositionX() + currentNews_->getWidth() - kHalfWidth) : 0;
    removeAllChildren();
    currentNews_.reset();
    if (guide::guiding) return addStrip();

    if (NewsManager::getInstance()->getNewsNum() >= 1) addStrip();
    const float x = std::max(start, 0.0f);
    const float width = line->getWidth();
    currentNews_ = ui::add(this, line, {x, -0.5});
    line->runAction(
        act::sequence(act::moveTo((x + width - kHalfWidth) / kPointsPerSecond, {kSize.width - width, 0}),
                      act::call([] { MainScene::getInstance()->scheduleNews(NewsManager::getInstance()->refresh()); }),
                      act::moveTo(2.2f, {-width, 0}), act::removeSelf()));
}

void NewsBar::addStrip() {
    ui::add(this, LayerColor::create({0, 0, 0, 100}, kSize), {0, -3});
}
