/*
 * Plays the count-down and the cut-in as actions on one reusable sheet, which joins the scene on
 * demand. Each show method attaches the sheet, adds its pictures and ends its sequence with the
 * caller's callback. The sheet does not leave by itself: it stays until dismiss() is called,
 * usually from that callback.
 */
#include "battle/common/BattleOverlay.h"

#include "core/Format.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/Build.h"

namespace {

constexpr int kZOrder = 100;
/// The cut-in moves in beats of this length.
constexpr float kBeat = 0.08f;

Sprite* countPicture(int count) {
    // Other counts get an empty sprite, so the sequence and its callback still run.
    return count == 2 ? ui::sprite("ub_ready.png") : count == 1 ? ui::sprite("ub_go.png") : Sprite::create();
}

Action* stretchBand(float height, int opacity) {
    return act::spawn(act::scaleTo(kBeat, 1, height), act::fadeTo(kBeat, opacity));
}

Action* openAndCloseBand() {
    Action* flare = act::sequence(act::fadeTo(kBeat, 165), act::delay(7 * kBeat), act::fadeTo(kBeat, 102));
    // Two beats to open, nine for the flare and two to close make 13, or 1.04 seconds, the same as
    // the portrait's three moves.
    return act::sequence(stretchBand(0.5f, 76), stretchBand(1, 102),
                         act::spawn(act::animate(Utils::createAnimation("anim_soldier_ult", kBeat)), flare),
                         stretchBand(0.5f, 102), stretchBand(0.1f, 102));
}

Action* sweepPortrait() {
    return act::spawn(
        act::sequence(act::moveBy(3 * kBeat, {-240, 0}), act::moveBy(7 * kBeat, {-20, 0}),
                      act::moveBy(3 * kBeat, {-240, 0})),
        act::sequence(act::delay(kBeat), act::fadeIn(2 * kBeat), act::delay(7 * kBeat), act::fadeOut(2 * kBeat)));
}

}  // namespace

void BattleOverlay::attachTo(Node* scene) {
    if (getParent() == scene) return;
    setContentSize(winSize());
    scene->addChild(this, kZOrder);
}

void BattleOverlay::dismiss() {
    removeAllChildren();
    removeFromParent();
}

// lastCount_ starts at 0, so a 2 waits 0.5 seconds and the 1 after it 0.01. The next count-down's
// 2 is above that 1 and waits again.
void BattleOverlay::showCount(Node* scene, int count, std::function<void()> onShown) {
    // The first picture of a count-down waits for the scene to slide in.
    const float delay = count > std::exchange(lastCount_, count) ? 0.5f : 0.01f;
    attachTo(scene);
    ui::add(this, ui::scaled(countPicture(count), 0), ui::windowCentre())
        ->runAction(act::sequence(
            act::delay(delay), act::spawn(act::fadeIn(0.05f), act::easeBackOut(act::scaleTo(0.2f, 1))),
            act::delay(0.45f), act::easeExponentialIn(act::fadeOut(0.2f)), act::call(std::move(onShown))));
}

void BattleOverlay::showCutIn(Node* scene, int soldierType, std::function<void()> onShown) {
    Sprite* portrait = Sprite::createWithFrameName(formatText("soldier%d_l1_portrait.png", soldierType));
    // Leaving before attachTo() matters: onShown will not be called, so nothing would take the
    // sheet down.
    if (!portrait) return;
    SpriteFrameCache::getInstance()->addSheet("anim_soldier_ult.plist");
    attachTo(scene);

    const Point centre = ui::windowCentre() + Point{0, 100};
    Sprite* band = ui::add(this, ui::sprite("anim_soldier_ult0.png"), centre);
    band->setOpacity(153);
    band->setScaleY(0.1f);
    band->runAction(act::sequence(openAndCloseBand(), act::call(std::move(onShown))));

    // The portrait moves 500 points in all, from 260 right of the centre to 240 left of it.
    ui::add(this, ui::named(portrait, "cutIn"), centre + Point{260, 0})->setOpacity(0);
    portrait->runAction(sweepPortrait());
}

void BattleOverlay::hold(Node* scene, float seconds, std::function<void()> onDone) {
    dismiss();
    attachTo(scene);
    runAction(act::after(seconds, std::move(onDone)));
}
