/*
 * Presents one piece of gear over a turning glow and leads on through its avatar and two buttons.
 * The avatar and the upgrade button close the popup first and raise their event afterwards,
 * whereas the arm button raises its event and then closes. The summon sheet is added in init and
 * removed in the destructor.
 */
#include "features/bag/GearMergeResultPopup.h"

#include "engine/render/SpriteFrameCache.h"
#include "model/Player.h"
#include "model/bag/Gear.h"
#include "model/units/Hero.h"
#include "ui/Ui.h"

namespace {
constexpr char kSheet[] = "anim_summon.plist";
constexpr float kGlowTurnSeconds = 4;
constexpr float kGlowFadeSeconds = 0.3f;
constexpr float kFullTurn = 360;
}  // namespace

GearMergeResultPopup* GearMergeResultPopup::create(Gear* gear) {
    return make<GearMergeResultPopup>(gear);
}

bool GearMergeResultPopup::init(Gear* gear) {
    gear_ = gear;
    SpriteFrameCache::getInstance()->addSheet(kSheet);

    layout_ = VLUIView::load("template_gear_merge_result.plist");
    const Size box = layout_->node("contentLayer")->getContentSize();
    // Centres the box: 300 x 200 in a window of 480 x 320 starts at (90, 60).
    ui::add(this, layout_.get(), winSize().center() - box.center());

    Sprite* glow = layout_->replace("avatarGlow", ui::sprite("anim_summon_bg_light.png"));
    // One full turn in 4 seconds, then the fade of 0.3.
    glow->runAction(act::sequence(act::rotateBy(kGlowTurnSeconds, kFullTurn), act::fadeOut(kGlowFadeSeconds)));

    // The item takes two avatar nodes, for its normal and its pressed look.
    MenuItem* avatar = MenuItemSprite::create(gear->getAvatar(false), gear->getAvatar(false),
                                              ui::menuCallback({this, &GearMergeResultPopup::onAvatarClicked}));
    layout_->setNode("avatar", ui::menu(ui::named(avatar, "mergedGear")));
    layout_->setNode("gearNameText", gear->getNameLabel(15, false));
    layout_->addButtonHandler("upgradeBtn", {this, &GearMergeResultPopup::onUpgradeBtnClicked});
    layout_->addButtonHandler("armBtn", {this, &GearMergeResultPopup::onArmClicked});
    return true;
}

GearMergeResultPopup::~GearMergeResultPopup() {
    SpriteFrameCache::getInstance()->removeSheet(kSheet);
}

void GearMergeResultPopup::closeThenDispatch(const char* event) {
    // The callback holds its own reference to the gear and not the popup, so it can run once the
    // popup is gone. The event name is kept as a bare pointer and must outlive the closing, as a
    // constant does. It is set before close so that it is there when the closing happens.
    onClose([gear = gear_, event] { dispatch(event, gear); });
    close();
}

void GearMergeResultPopup::onAvatarClicked() {
    closeThenDispatch(events::kShowGearInfo);
}

void GearMergeResultPopup::onUpgradeBtnClicked() {
    closeThenDispatch(events::kShowGearUpgrade);
}

void GearMergeResultPopup::onArmClicked() {
    // Carries the active hero, not the gear.
    dispatch(events::kShowHeroDetail, Player::getInstance()->getActiveHero());
    close();
}
