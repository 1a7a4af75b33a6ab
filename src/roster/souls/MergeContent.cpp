/*
 * Plays the celebration of a merged soul over the whole screen. merge() must hand over the soul
 * before the layer enters, because onEnter leaves at once without one. Entering loads the sheets
 * and runs the merge animation, whose end calls present() to bring in the unit, the flash and the
 * leave button. leave() takes the layer off its parent, and onExit undoes what onEnter set up.
 */
#include "roster/souls/MergeContent.h"

#include "core/Utils.h"
#include "model/Looks.h"
#include "model/bag/Soul.h"
#include "model/units/UnitModel.h"
#include "ui/Ui.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr char kMergeSheet[] = "anim_merge.plist";
constexpr char kSummonSheet[] = "anim_summon.plist";
constexpr Point kPortraitPosition{160, 270};
constexpr Point kEffectPosition{160, 240};
constexpr Point kLeavePosition{160, 80};
constexpr float kEffectScale = 2;
constexpr float kFrameSeconds = 0.1f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSmallestScale = 0.01f;
constexpr float kHaloDelay = 0.3f;
constexpr float kHaloFadeSeconds = 0.3f;
constexpr float kHaloTurnSeconds = 4;
constexpr float kHaloScale = 2;

}  // namespace

MergeContent* MergeContent::create() {
    return make<MergeContent>();
}

void MergeContent::merge(Soul* soul) {
    soul_ = soul;
}

void MergeContent::onEnter() {
    Layer::onEnter();
    HomeScene::get()->hideNewsBar();
    // Claims every touch, so that nothing below can be used until the player leaves.
    setTouchEnabled(true);
    looks::loadSheet(kMergeSheet);
    looks::loadSheet(kSummonSheet);
    background_ = Sprite::create("anim_summon_star_night.jpg");
    if (!soul_ || !background_) return leave();
    playMerge();
}

void MergeContent::onExit() {
    HomeScene::get()->showNewsBar();
    // With the soul dropped, the layer needs another merge() call before it can play again.
    soul_ = nullptr;
    background_ = nullptr;
    halo_ = nullptr;
    setTouchEnabled(false);
    Utils::cleanTexture(kSummonSheet);
    Utils::cleanTexture(kMergeSheet);
    Layer::onExit();
}

void MergeContent::playMerge() {
    if (!background_->getParent()) ui::add(this, background_.get(), {0, 0}, anchor::kBottomLeft);
    ui::add(background_.get(), soul_->getGreyPortrait(), kPortraitPosition);
    // The sprite starts empty and takes its pictures from the animation; present() runs only after
    // the last frame.
    Sprite* effect = ui::add(background_.get(), ui::scaled(Sprite::create(), kEffectScale), kEffectPosition);
    effect->runAction(act::sequence(act::animate(Utils::createAnimation("anim_merge", kFrameSeconds)),
                                    act::call(this, &MergeContent::present)));
}

void MergeContent::present() {
    // The result layer and its leave button are built once. The card and the flash are new each
    // time, which is why leave() removes them by tag.
    if (!result_) {
        result_ = Layer::create();
        FixedButton* leave =
            FixedButton::createSmall(Configs::getText("ui_summon_leave"), {this, &MergeContent::leave});
        ui::add(result_.get(), ui::named(leave, "leaveMerge"), kLeavePosition, 1, kLeaveTag);
    }
    if (!result_->getParent()) addChild(result_, 0);
    // Takes away the grey portrait and the finished effect, so that only the background image
    // remains behind the card.
    background_->removeAllChildren();

    // The item has an empty handler, so a tap on the card does nothing.
    MenuItemSprite* item = MenuItemSprite::create(createCard(), nullptr, {});
    item->setTag(0);
    Menu* card = ui::menu(item);
    card->setAnchorPoint(anchor::kBottomLeft);
    ui::add(result_.get(), card, kPortraitPosition, 0, kCardTag);

    // The flash covers the whole window, which may be wider than the design area.
    LayerColor* flash = LayerColor::create(color::kWhite);
    ui::add(result_.get(), flash, -ui::designOrigin(), 1, kFlashTag);
    // After 0.2 seconds the flash is transparent, yet it remains a child until leave() removes it.
    flash->runAction(act::fadeOut(kFlashSeconds));
}

// The portrait bounces in while the halo behind it begins to turn.
Node* MergeContent::createCard() {
    UnitModel* unit = soul_->getTarget();
    Sprite* portrait = unit->getPortrait(/*withBackground=*/soul_->getSoulType() != Soul::kHeroSoul);
    Sprite* card = Sprite::create();
    // An empty sprite has no size of its own; taking the portrait's gives the halo and the
    // portrait the same centre.
    card->setContentSize(portrait->getContentSize());

    halo_ = ui::addCentred(card, ui::scaled(ui::sprite("anim_summon_bg_light.png"), kHaloScale));
    halo_->setOpacity(0);
    // The two halo actions run side by side: it turns from the start at 90 degrees a second, and
    // fades in between 0.3 and 0.6 seconds. The portrait grows from 0.5 to 1 second.
    halo_->runAction(act::sequence(act::delay(kHaloDelay), act::fadeIn(kHaloFadeSeconds)));
    halo_->runAction(act::repeatForever(act::rotateBy(kHaloTurnSeconds, 360)));

    ui::addCentred(card, portrait);
    portrait->setScale(kSmallestScale);
    portrait->runAction(act::sequence(act::delay(kGrowDelay), act::easeBounceOut(act::scaleTo(kGrowSeconds, 1.0f))));
    return card;
}

void MergeContent::leave() {
    // There is no result layer yet when onEnter gives up early.
    if (result_) {
        result_->removeChildByTag(kCardTag);
        result_->removeChildByTag(kFlashTag);
        result_->removeFromParent();
    }
    removeFromParent();
}
