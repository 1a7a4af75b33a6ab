/*
 * Carries a unit's hit points from its table row to its death. Both hit and kill lower curHp_ and
 * pass to suffer, which updates the bar and the numbers and calls playHit, where the unit either
 * flinches and returns to its resting look or begins to die. Two flags mark the end: alive_ drops
 * with the last hit point, active_ only when playDeath has led to Die, and until then the
 * formation keeps the unit.
 */
#include "battle/enemy/Foe.h"

#include <algorithm>

#include "battle/enemy/FoeEffects.h"
#include "battle/enemy/Formation.h"
#include "core/Events.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/values/Dictionary.h"
#include "ui/Build.h"

using namespace foe_rules;

namespace {

// Lets a new blow find and stop the flinch that is still running.
constexpr int kFlinchTag = 222;
constexpr int kImpactZOrder = 10;
constexpr int kHealPercentage = 0;
constexpr int kBossBodyHitPoints = 999;
constexpr float kCastSeconds = 2;

enum ImpactKind : int { kExplosion = 1, kHeavySlash = 2 };

}  // namespace

// Leaves alive_ false, so blows and kills pass a placeholder by, while active_ keeps check from
// treating it as dead.
void Foe::becomePlaceholder(bool underBoss) {
    setType(underBoss ? kFakeBossType : kEmptyType);
    star_ = underBoss ? 1 : 4;
    if (underBoss) hp_ = curHp_ = kBossBodyHitPoints;
    active_ = true;
}

void Foe::setFakeAlive(bool alive) {
    if (type_ == kFakeBossType) alive_ = alive;
}

void Foe::readCombatValues(const Dictionary& row) {
    hp_ = curHp_ = row.integer("hp");
    attackType_ = row.integer("attackType");
    damage_ = row.integer("damage");
    range_ = row.integer("range");
    defence_ = row.integer("defence");
    magicDefence_ = row.integer("magic_defence");
    combo_ = row.integer("combo");
    crit_ = row.integer("crit");
    castCd_ = row.point("castCD");

    alive_ = false;
    active_ = true;
    // One roll serves as both the first delay and the later interval; attackAtOnce then replaces
    // only the first.
    castInterval_ = firstCastDelay_ = Random::between(castCd_.x, castCd_.y);
    castTime_ = kCastSeconds;
}

void Foe::readEvasionValues(const Dictionary& row) {
    hitRate_ = row.integer("hit");
    dodge_ = row.integer("dodge");
    antiCrit_ = row.integer("antiCrit");
}

void Foe::readSkillValues(const Dictionary* row) {
    if (row) {
        skillCd_ = row->integer("skillCD");
        skillCastTime_ = row->integer("casttime");
        interruptable_ = row->integer("interruptable") == 1;
        delayable_ = row->integer("delayable") == 1;
    }
    // Also runs for a null row, so the initial 3 and -1 seconds give way to the properties, which
    // are 0 unless set.
    skillCastSeconds_ = static_cast<float>(skillCastTime_);
    skillCooldownSeconds_ = static_cast<float>(skillCd_);
}

// Call it while the sprite is at rest; a place or colour noted in the middle of a flinch would
// become the one it returns to.
void Foe::rememberRestingLook() {
    if (!sprite_) return;
    homePosition_ = sprite_->getPosition();
    baseColour_ = sprite_->getColor();
}

void Foe::pause() {
    paused_ = true;
    if (!sprite_) return;
    sprite_->pauseNode();
    // The flash is looked up through its host, because a DemonSpine hangs it on itself and not on
    // the sprite.
    if (Node* flash = getFlashHost()->getChildByTag(kFlashTag)) flash->pauseNode();
}

void Foe::resume() {
    paused_ = false;
    if (!sprite_) return;
    sprite_->resumeNode();
    if (Node* flash = getFlashHost()->getChildByTag(kFlashTag)) flash->resumeNode();
}

void Foe::removeFlash() {
    if (Node* host = getFlashHost()) host->removeChildByTag(kFlashTag);
}

void Foe::hit(int damage, int attackType, int hitRate, int critRate, float factor) {
    // A boss's body can be marked alive by setFakeAlive, so alive_ alone would not keep blows off
    // it.
    if (!alive_ || isFakeBoss()) return;
    const auto* formation = dynamic_cast<const Formation*>(getParent());
    const Guard guard{
        .defence = attackType == kPhysicalAttack ? defence_ : magicDefence_,
        .dodge = dodge_,
        .antiCrit = antiCrit_,
        .reductionPercent = formation ? formation->getDamageDef() : 0,
        .absolute = absoluteDefence_,
    };
    // Both numbers are drawn for every blow, and rollsHitFirst only decides which one is the hit
    // roll.
    const float firstRoll = Random::percent();
    const float secondRoll = Random::percent();
    const float critRoll = rollsHitFirst() ? secondRoll : firstRoll;
    const float hitRoll = rollsHitFirst() ? firstRoll : secondRoll;
    const Wound wound = resolveBlow({damage, hitRate, critRate, factor}, guard, critRoll, hitRoll);
    // The loss must come off first, since suffer judges death by what is left.
    loseHitPoints(wound.loss);
    suffer(static_cast<int>(wound.loss), wound.style);
}

void Foe::loseHitPoints(float loss) {
    // The fraction is cut off: 100 less 12.5 leaves 87, and a remainder of 0.5 becomes 0, which is
    // death. The result may be negative.
    curHp_ = static_cast<int>(static_cast<float>(curHp_) - loss);
}

void Foe::kill(int /*cause*/) {
    // The exchange empties the hit points before suffer runs and shows what was left as the
    // damage.
    if (alive_ && !isFakeBoss()) suffer(std::exchange(curHp_, 0), kPlain);
}

void Foe::shrugOffKill() {
    if (alive_ && !isFakeBoss()) showDamage(0, kPlain);
}

void Foe::heal(int mode, int amount) {
    if (curHp_ <= 0) return;
    // Widened so that the product cannot overflow. With 250 full and 240 left, 10 percent is 25;
    // the hit points stop at 250, but the number shown is 25.
    if (mode == kHealPercentage) amount = static_cast<int>(int64_t{hp_} * amount / 100);
    curHp_ = static_cast<int>(std::min<int64_t>(hp_, int64_t{curHp_} + amount));
    if (!healthBar_.isBuilt()) return;
    refreshHealthBar();
    showHealing(amount);
}

void Foe::suffer(int amount, int style) {
    if (curHp_ <= 0) alive_ = false;
    if (!healthBar_.isBuilt()) return;
    refreshHealthBar();
    showDamage(amount, style);
    // Hits during an attack are counted too, but castSkill resets the count as its bar starts, so
    // they neither break off nor delay the skill.
    if (busy_) ++skillHits_;
    playHit();
}

void Foe::refreshHealthBar() {
    healthBar_.setFraction(hp_ > 0 ? static_cast<float>(curHp_) / static_cast<float>(hp_) : 0);
    showHP();
}

void Foe::hitedAnim(int kind) {
    showImpact(kind, "eb_demon_attacked_effect", 10);
}

// A special animation without frames falls back to the plain one at the usual speed. The position
// still goes by kind: a heavy slash with lift 10 shows at 15, 25, and the others at 25, 15
// whatever the lift.
void Foe::showImpact(int kind, const std::string& plain, float lift) {
    const char* special = kind == kExplosion ? "eb_demon_bombed_effect" : "eb_demon_attacked2_effect";
    const bool isSpecial = (kind == kExplosion || kind == kHeavySlash) && foe_effects::exists(special);
    const float frameSeconds = isSpecial && kind == kHeavySlash ? 0.06f : foe_effects::kFrameSeconds;
    const Point position = kind == kHeavySlash ? Point{15, 15 + lift} : Point{25, 15};
    ui::add(this, foe_effects::playedOnce(isSpecial ? special : plain, frameSeconds), position, kImpactZOrder);
}

void Foe::playHit() {
    if (!sprite_ || deathBegun_) return;
    // Stopping the old flinch also cancels its pending hitOver.
    sprite_->stopActionByTag(kFlinchTag);
    if (curHp_ <= 0) return beginDeath();

    // The stopped shudder may have left the sprite off its place, and the new one moves relative
    // to where it starts.
    sprite_->setPosition(homePosition_);
    Action* flinch = act::spawn(flinchesRed() ? act::tintTo(0.2f, {255, 0, 0}) : nullptr, foe_effects::shudder(5));
    sprite_->runAction(act::sequence(flinch, act::call(this, &Foe::hitOver))->setTag(kFlinchTag));
}

void Foe::hitOver() {
    if (!sprite_) return;
    sprite_->runAction(act::spawn(act::moveTo(0.1f, homePosition_), act::tintTo(0.1f, baseColour_)));
}

void Foe::beginDeath() {
    // Set first, so that a later blow cannot start a second death and takesStatus refuses new
    // statuses.
    deathBegun_ = true;
    if (!boss_) revert();
    healthBar_.discard();
    castBar_.discard();
    skillBar_.discard();
    removeFlash();
    sprite_->stopAllActions();
    if (recolours()) sprite_->setColor(baseColour_);
    // A boss takes no status, so nothing puts it back first: it dies from wherever its flinch has shaken it.
    if (!boss_) sprite_->setPosition(homePosition_);
    playDeath();
}

void Foe::Die() {
    // From here on Enemy::check takes the unit off the field and refills its cell.
    active_ = false;
    if (boss_) dispatch(events::kBossDie);
}
