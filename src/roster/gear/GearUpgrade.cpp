/*
 * Raises one piece of gear by one level or by as many as the gold allows, and compares its current
 * level with the next. A click has to pass canUpgrade and then sends the command with a power for
 * the level aimed at. The piece changes only on the reply: onUpgradeGear books the new level,
 * plays the effect, redraws the panel and tells the other screens. showNextLevel switches between
 * the comparison and the notice for a piece at its highest level.
 */
#include "roster/gear/GearUpgrade.h"

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/Utils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/Analytics.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/PowerPreview.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "model/replies/GearReplies.h"
#include "roster/detail/HeroDetail.h"
#include "roster/gear/GearRules.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr float kContentHeight = 395;
constexpr char kEffectSheet[] = "anim_gear_upgrade.plist";
constexpr Point kEffectPosition{160, 350};
constexpr float kEffectScale = 2;
constexpr char kUpArrow[] = "ui_main_up_to.png";

// Does nothing outside the gear guide, so callers need not check.
void reportToGuide(GUIDE_STEP step) {
    if (guide::inFeatureGuide(guide::FeatureGuide::kGear)) guide::playFeatureStep(step);
}

}  // namespace

GearUpgrade* GearUpgrade::create(Gear* gear) {
    return make<GearUpgrade>(gear);
}

bool GearUpgrade::init(Gear* gear) {
    if (!InfoContainer::init(kContentHeight)) return false;
    setTitle("装备强化");
    gear_ = gear;
    view_ = ui::add(getContentLayer(), VLUIView::load("template_gear_upgrade.plist"));
    ui::addFooter(this);
    // showNextLevel finds both buttons by their tags, so they must be added before updateUI runs.
    ui::add(this, FixedButton::createSmall(Configs::getText("ui_button_upgrade"), {this, &GearUpgrade::upgradeGear}),
            {100, 17}, 0, kUpgradeTag);
    ui::add(this,
            FixedButton::createSmall(Configs::getText("ui_button_upgrade_max"), {this, &GearUpgrade::upgradeGearMax}),
            {220, 17}, 0, kUpgradeMaxTag);
    // One handler serves both commands, since it reads the level reached from either reply.
    onReply(commands::kUpgradeGearMax, this, &GearUpgrade::onUpgradeGear);
    onReply(commands::kUpgradeGear, this, &GearUpgrade::onUpgradeGear);
    updateUI();
    return true;
}

GearUpgrade::~GearUpgrade() {
    // playEffect adds the sheet; it is dropped only here, so that it stays loaded between
    // upgrades.
    SpriteFrameCache::getInstance()->removeSheet(kEffectSheet);
}

void GearUpgrade::close() {
    reportToGuide(guide::gearGuide::kUpgradeClosed);
    InfoContainer::close();
}

// A piece may reach the player's level but not pass it: with player level 20, a piece at 19 may go
// on and one at 20 gets the tip. The highest gear level is handled by showNextLevel, which hides
// both buttons there.
bool GearUpgrade::canUpgrade() {
    const Player* player = Player::getInstance();
    if (gear_->getLevel() >= player->getLevel()) {
        showTip("ui_gear_level_limit");
        return false;
    }
    if (player->getGold() < gear_rules::upgradeCost(*gear_, gear_->getLevel() + 1)) {
        showTip("ui_gold_insufficient");
        return false;
    }
    return true;
}

void GearUpgrade::upgradeGear() {
    if (!canUpgrade()) return;
    sendCommand(commands::kUpgradeGear, gear_->getId(), powerAtLevel(gear_.get(), gear_->getLevel() + 1));
}

void GearUpgrade::upgradeGearMax() {
    if (!canUpgrade()) return;
    const Player* player = Player::getInstance();
    // The target serves only to work out the power; the level that counts is the one in the reply.
    const int target =
        gear_rules::affordableLevel(gear_->getLevel(), player->getLevel(), player->getGold(),
                                    [this](int level) { return gear_rules::upgradeCost(*gear_, level); });
    sendCommand(commands::kUpgradeGearMax, gear_->getId(), powerAtLevel(gear_.get(), target));
}

void GearUpgrade::onUpgradeGear(const Reply& reply) {
    const UpgradeGearReply upgrade = UpgradeGearReply::read(reply);
    const int code = upgrade.code;
    if (outcome::settleUnknown(code, {}, Stake::kGear)) return;

    Player* player = Player::getInstance();
    // Taken before account::upgradeGear receives the new level, as the old one is needed: from 12
    // to 15 gives 3, reported as "20_3" for a player of level 20.
    const int gained = upgrade.level - gear_->getLevel();
    const std::string level = std::to_string(player->getLevel());
    engine::analytics::event("upgradeGear", {{"upgradeGearTimes", std::to_string(gained)},
                                             {"userLevel", level},
                                             {"userID", player->getUid()},
                                             {"levelUpgrade", formatText("%s_%d", level, gained)}});
    account::upgradeGear(gear_.get(), upgrade.level, {.gold = upgrade.gold, .diamonds = upgrade.diamonds});
    playEffect();

    // The events follow the account update, so that listeners read the new statistics.
    // kGearUpdated makes the gear cells with this id redraw their texts.
    dispatch(events::kUpdateGearWithLevel);
    updateUI();
    dispatch(events::kGearUpdated, gear_);
    reportToGuide(guide::gearGuide::kUpgraded);
}

void GearUpgrade::playEffect() {
    // The sheet goes into the cache before the animation is built, so that its frames can be
    // found.
    SpriteFrameCache::getInstance()->addSheet(kEffectSheet);
    AudioUtils::playUpgradeItem();
    Animation* animation = Utils::createAnimation("anim_gear_upgrade", 0.1f);
    // Without an animation only the picture effect is lost; onUpgradeGear redraws the panel
    // itself.
    if (!animation) return;
    Sprite* effect = ui::add(this, ui::scaled(Sprite::create(), kEffectScale), kEffectPosition);
    effect->runAction(
        act::sequence(act::animate(animation), act::call(this, &GearUpgrade::updateUI), act::removeSelf()));
}

void GearUpgrade::updateUI() {
    const int level = gear_->getLevel();
    const int playerLevel = Player::getInstance()->getLevel();
    view_->setNode("gearNameText", gear_->getNameLabel(15, true));
    view_->setNode("portrait", gear_->getAvatar(false));
    view_->setNumber("levelText1", level);
    view_->setText("levelLimitText1", formatText("%d/%d", level, playerLevel));
    view_->setText("prop1Label1", gear_->getPropertyName(0, false));
    view_->setNumber("prop1Text1", gear_->getPropertyValue(0, false));
    const bool hasSecond = gear_->getPropertyValue(1, false) != 0;
    view_->setPartVisible("prop2Layer", hasSecond);
    if (hasSecond) {
        view_->setText("prop2Label1", gear_->getPropertyName(1, false));
        view_->setNumber("prop2Text1", gear_->getPropertyValue(1, false));
    }
    showNextLevel(gear_rules::upgradeCost(*gear_, level + 1));
}

void GearUpgrade::showNextLevel(int cost) {
    // A negative cost is how upgradeCost says that there is no level above. The whole comparison
    // is then hidden, the buttons included, and capLayer shown.
    const bool capped = cost < 0;
    for (const char* part : {"levelLabel2", "levelText2", "prop1Label2", "prop1Text2", "levelArrow", "prop1Arrow",
                             "prop2Label2", "prop2Text2", "prop2Arrow", "costLayer"}) {
        view_->setPartVisible(part, !capped);
    }
    view_->setPartVisible("capLayer", capped);
    getChildByTag(kUpgradeTag)->setVisible(!capped);
    getChildByTag(kUpgradeMaxTag)->setVisible(!capped);
    if (capped) return;

    // A throwaway piece one level up, with id 0 and not added to the bag, so that the next
    // statistics come from the same getters as the current ones.
    const Gear* next = Gear::create(gear_->getMid(), gear_->getLevel() + 1, 0, 0);
    view_->setNumber("costText", cost);
    view_->setNumber("goldText", Player::getInstance()->getGold());
    view_->setNumber("levelText2", next->getLevel());
    view_->setNode("levelArrow", ui::sprite(kUpArrow));
    view_->setText("prop1Label2", next->getPropertyName(0, false));
    view_->setNumber("prop1Text2", next->getPropertyValue(0, false));
    if (next->getPropertyValue(0, false) != gear_->getPropertyValue(0, false)) {
        view_->setNode("prop1Arrow", ui::sprite(kUpArrow));
    }
    if (next->getPropertyValue(1, false) != 0) {
        view_->setText("prop2Label2", next->getPropertyName(1, false));
        view_->setNumber("prop2Text2", next->getPropertyValue(1, false));
        if (next->getPropertyValue(1, false) != gear_->getPropertyValue(1, false)) {
            view_->setNode("prop2Arrow", ui::sprite(kUpArrow));
        }
    }
}
