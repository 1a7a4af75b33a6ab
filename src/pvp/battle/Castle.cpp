/*
 * Runs the boss building of a defended base, from its sprite and guns to its attack, skill, hits
 * and fall. Alive arms the first charge; attack then fires and sets a timer for stop(float), which
 * arms the next charge, so the two keep each other going until playDeath cancels both. Damage is
 * not worked out here: the shot and the skill are handed to PvPBattleScene. The setters fill a
 * defence team model, and Merge must run after them to add its bonuses.
 */
#include "pvp/battle/Castle.h"

#include "battle/enemy/FoeEffects.h"
#include "core/AudioUtils.h"
#include "core/Configs.h"
#include "core/Events.h"
#include "core/Format.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/pvp/CastleModel.h"
#include "pvp/battle/PvPBattleScene.h"
#include "tutorial/Guide.h"
#include "ui/Build.h"

using guide::Phase;

namespace {

constexpr float kBodyHeight = 32;
constexpr int kGunZOrder = 3;
constexpr int kGunFireZOrder = 5;
constexpr float kGunFireFadeSeconds = 0.01f;

// The tutorial's first battle stops the boss to explain its cast bar at this tick.
constexpr int kExplainedCastTick = 10;

/// Where the guns stand on the body of a castle of that grade; other grades leave them at the origin.
std::pair<Point, Point> gunPlaces(int star) {
    if (star == 1) return {{60, 85}, {260, 85}};
    if (star == 2 || star == 3) return {{64, 90}, {258, 90}};
    return {{}, {}};
}

}  // namespace

Castle* Castle::create(int mid, int level) {
    auto* castle = construct<Castle>();
    if (mid < 1) return castle;
    castle->type_ = mid;
    castle->applyConfig(level);
    return castle;
}

// Made on first use from type_ and level_ as they stand then, so the castle must be configured
// before any defence team setter runs. A castle that gets no team has no model, and Merge leaves
// it unchanged.
CastleModel& Castle::model() {
    if (!model_) model_ = CastleModel::create(type_, level_);
    return *model_;
}

// The suffix ".png" gives the still picture and an empty one the firing animation: type 1 at grade
// 2 gives "tower1_l2_gun.png" and "tower1_l2_gun".
std::string Castle::gunArt(const char* suffix) const {
    return formatText("tower%d_l%d_gun%s", type_, star_, suffix);
}

void Castle::applyConfig(int level) {
    Tower::applyConfig(level);
    if (sprite_) sprite_->setPositionY(kBodyHeight);
    rememberRestingLook();
    // -1 stands for no skill, since Alive arms one only above 0. Resetting it first keeps an
    // earlier level's cooldown from surviving when the new level has no row.
    skillCooldownSeconds_ = -1;
    if (const Dictionary* row = configs()->getTowerSkillDetailConfig(gem_, level)) readSkillValues(row);
}

std::string Castle::fallSheet() const {
    return formatText("effect_pvp_castle_l%d.plist", star_);
}

Sprite* Castle::createSprite() {
    // The sheet is added before any animation is looked up, and a grade without one skips this.
    if (Utils::isFileExist(fallSheet())) SpriteFrameCache::getInstance()->addSheet(fallSheet());
    attackAction_ = foe_effects::animate(artName("_a"));
    const std::string idle = foe_effects::exists(artName("_c")) ? artName("_c") : artName("");
    // The tag is how the attack, the skill and the return to rest find this endless action and
    // stop it.
    castAction_ = act::repeatForever(foe_effects::animate(idle))->setTag(kIdleActionTag);
    ruinAction_ = foe_effects::animate(foe_effects::exists(artName("_d")) ? artName("_d") : artName(""));
    // Idle and ruin fall back to the plain art, but a missing skill animation stays null, which
    // skill() takes as a sign to strike at once.
    skillAction_ = foe_effects::exists(artName("_s")) ? foe_effects::animate(artName("_s")) : nullptr;
    castBar_.buildLarge("eb_castle_cast_aura", {23, 87}, anchor::kTop, "eb_boss_castbar.png", {-33, 3});
    skillBar_.buildLarge("eb_boss_skill_cast_aura", {23, 19}, anchor::kBottom, "eb_boss_skill_castbar.png", {-33, 21});
    healthBar_.buildLarge({-59, 12});

    Sprite* body = TextureUtils::getSprite(artName(".png"));
    const auto [left, right] = gunPlaces(star_);
    // The guns are children of the body, so they move with it and have to be taken off before the
    // ruin shows.
    leftGun_ = ui::add(body, TextureUtils::getSprite(gunArt(".png")), left, anchor::kCenter, kGunZOrder);
    rightGun_ = ui::add(body, TextureUtils::getSprite(gunArt(".png")), right, anchor::kCenter, kGunZOrder);
    return body;
}

void Castle::Alive() {
    if (type_ == kEmptyType) return;
    alive_ = true;
    busy_ = false;
    if (sprite_) {
        sprite_->stopActionByTag(kIdleActionTag);
        removeFlash();
        sprite_->stopAction(attackAction_);
        // Only the first charge waits firstCastDelay_; later ones wait castInterval_, set in
        // stop(float).
        scheduleCast(firstCastDelay_);
        if (!guide::inPhase(Phase::kFirstBattle) && skillCooldownSeconds_ > 0) scheduleSkill(skillCooldownSeconds_);
        rememberRestingLook();
    }
    dispatch(events::kBossAppear);

    // In the tutorial the castle is paused only after its charge is armed and its appearance
    // announced.
    if (guide::inPhase(Phase::kFirstBattle) && guide::phaseStep() == guide::firstBattle::kFreePlay) {
        pause();
        guide::setPhaseTarget(this);
        guide::playStep(guide::firstBattle::kBossAlive);
    }
}

// The defence team

void Castle::setHero(Hero* hero) {
    model().setHero(hero);
}

void Castle::setGears(const std::vector<Gear*>& gears) {
    model().setGears(gears);
}

void Castle::setSoldier(SoldierModel* soldier, int slot) {
    model().setSoldier(soldier, slot);
}

void Castle::Merge() {
    if (!model_) return;
    // The bonuses are added to the current values, so a second call would add them twice. Health
    // is refilled to the new maximum: 1000 with 200 extra starts at 1200 of 1200.
    hp_ += model_->getExtraHP();
    curHp_ = hp_;
    defence_ += model_->getExtraDef();
    magicDefence_ += model_->getExtraMDef();
    damage_ += model_->getExtraAttack();
}

// The attack: both guns fire, and the shot lands halfway through.

void Castle::attack() {
    castBar_.hide();
    if (!alive_ || !sprite_) return;
    sprite_->stopActionByTag(kIdleActionTag);
    removeFlash();
    sprite_->runAction(attackAction_);
    runSEffect();

    // Both guns play the same art, so the last duration read holds for both. With 1.2 seconds, the
    // shot lands at 0.6 and stop runs at 1.2.
    float seconds = 0;
    for (Sprite* gun : {leftGun_.get(), rightGun_.get()}) {
        Action* firing = foe_effects::animate(gunArt(""));
        seconds = firing->getDuration();
        gun->runAction(firing);
    }
    runAction(act::after(seconds / 2, [this] { PvPBattleScene::getInstance()->handleTowerAttack(this); }));
    // The cast picks the overload that takes a float, because the class also brings in
    // Tower::stop.
    scheduleOnce(static_cast<void (Castle::*)(float)>(&Castle::stop), seconds);
    AudioUtils::playTowerAttackEffect(type_);
}

void Castle::stop(float /*elapsed*/) {
    busy_ = false;
    if (!sprite_) return;
    sprite_->stopActionByTag(kIdleActionTag);
    removeFlash();
    sprite_->stopAction(attackAction_);
    removeOnceBuff();
    scheduleCast(castInterval_);
}

void Castle::runSEffect() {
    if (!foe_effects::exists("castle_gun_fire")) return;
    for (Sprite* gun : {leftGun_.get(), rightGun_.get()}) {
        Sprite* fire = Sprite::create();
        fire->runAction(act::sequence(foe_effects::animate("castle_gun_fire"), act::fadeOut(kGunFireFadeSeconds),
                                      act::removeSelf()));
        fire->setScale(0.5f);
        fire->setAnchorPoint(anchor::kTop);
        // The flame hangs by its top from the middle of the gun's upper edge: on a gun 40 wide and
        // 60 high that is (20, 60).
        const Size size = gun->getContentSize();
        foe_effects::replaceChild(gun, fire, {size.width / 2, size.height}, kGunFireZOrder, kFlashTag);
    }
}

void Castle::onCastTick(int tick) {
    if (tick == kExplainedCastTick && guide::inPhase(Phase::kFirstBattle) &&
        guide::phaseStep() == guide::firstBattle::kBossFights) {
        pause();
        guide::playStep(guide::firstBattle::kBossCasting);
    }
}

// The skill

void Castle::skill() {
    skillBar_.hide();
    if (!alive_ || !sprite_) return;
    sprite_->stopActionByTag(kIdleActionTag);
    removeFlash();
    const auto release = [this] { PvPBattleScene::getInstance()->handleTowerSkill(this); };
    // With an animation the skill strikes when it ends; without one it strikes now, and stopSkill
    // still goes through the timer.
    if (skillAction_) {
        sprite_->runAction(act::sequence(skillAction_.get(), act::call(release)));
        scheduleOnce(&Foe::stopSkill, skillAction_->getDuration());
    } else {
        release();
        scheduleOnce(&Foe::stopSkill, 0);
    }
    runSkillEffect();
}

// Hits

void Castle::kill(int /*cause*/) {
    shrugOffKill();
}

void Castle::hitedAnim(int kind) {
    showImpact(kind, "eb_castle_attacked", 20);
}

void Castle::playHit() {
    const bool unbreakable = guide::inPhase(Phase::kUnbreakableCastle);
    // Hits up to and including kLastHitStep still play; later steps of that phase drop them.
    if (unbreakable && guide::phaseStep() > guide::unbreakableCastle::kLastHitStep) return;
    Foe::playHit();
}

void Castle::playDeath() {
    // Unlike other bosses, the castle falls where it stands, whatever its flinch was doing.
    sprite_->setPosition(homePosition_);
    for (RefPtr<Sprite>* gun : {&leftGun_, &rightGun_}) {
        if (*gun) (*gun)->removeFromParent();
        gun->reset();
    }
    // Drops the timer that would arm another charge and the delayed shot, which runs on the castle
    // itself, so a falling castle no longer fires. Tower::Die follows only once the ruin animation
    // has ended.
    unscheduleAll();
    stopAllActions();
    sprite_->runAction(act::sequence(ruinAction_.get(), act::call(this, &Tower::Die)));
}
