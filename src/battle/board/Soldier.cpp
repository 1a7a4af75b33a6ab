/*
 * Gives a board tile its combat values, its figure and its way of firing. A change of type reloads
 * the values from the configuration and rebuilds the figure in place, which lets the board reuse a
 * tile. The figure is either a skeleton inside an empty holder sprite or a plain sprite with frame
 * animations, and whether skeleton_ is set decides how the tile walks, casts and changes its
 * picture. A cast spends a shot and later calls the attack function, from the skeleton's
 * completion event or after a timed delay. The board sets that function before each cast.
 */
#include "battle/board/Soldier.h"

#include <utility>

#include "battle/board/BoardArt.h"
#include "core/Configs.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Preloader.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/values/Values.h"
#include "ui/Build.h"

namespace {

enum ChildTag { kShadowTag = 1, kBuffIconTag = 2, kAuraTag = 16711920, kAuraAnimationTag = 16711921 };
constexpr int kWalkActionTag = 1;

constexpr Point kSpritePosition{20.5f, 6};
constexpr float kSkeletonScale = 0.5f;
constexpr float kRangedUltimateSpeed = 1.8f;
constexpr float kFrameSeconds = 0.1f;
constexpr float kRangedCastFrameSeconds = 1.0f / 18;
constexpr int kSureCrit = 200;

}  // namespace

Soldier* Soldier::create(int type, int level, int star) {
    return make<Soldier>(type, level, star);
}

bool Soldier::init(int type, int level, int star) {
    setAttrib(type, level, star);
    if (type > 0) ui::add(this, ui::sprite("eb_shadow.png"), {8, -2}, anchor::kBottomLeft, 0, kShadowTag);
    return true;
}

void Soldier::setAttrib(int type, int level, int star) {
    // Star and level come first, because setType() picks the table row and the art by star_.
    star_ = star;
    level_ = level;
    setType(type);
}

void Soldier::setType(int type) {
    removeSprite();
    skeleton_.reset();
    type_ = type;
    // Such a tile has no figure, and it keeps the combat values of its former type because the
    // table is not read.
    if (type < 1) return;
    applyConfig();
    rebuildSprite(kSpritePosition);
}

void Soldier::applyConfig() {
    // A soldier that the table lacks reads as a row of zeros, so no value of its former type survives.
    const Dictionary* row = configs()->getSoldierConfig(type_, star_);
    const auto number = [row](const char* column) { return row ? row->integer(column) : 0; };
    race_ = number("race");
    attackType_ = number("atype");
    baseDamage_ = number("damage");
    damageDiff_ = number("damagediff");
    damageDev_ = row ? row->point("damagedev") : Point{};
    range_ = number("isremote");
    hit_ = number("hit");
    crit_ = number("crit");
    manaGain_ = number("manaGain");
    damagePerHit_ = number("damageperhit");
    // A ranged soldier casts once for each hit; a melee one deals all its hits from one cast.
    shots_ = isRanged() ? number("combo") : 1;
    // isRanged() depends on range_, so range_ must be read before these two lines. A "combo" of 3
    // gives a ranged soldier 3 shots of 1 hit and a melee one 1 shot of 3 hits.
    combo_ = isRanged() ? 1 : number("combo");
}

float Soldier::getFloatDamage() const {
    // With base damage 100, 10 more per level, level 4 and a damageDev_ of (0.9, 1.1), getDamage()
    // is 130 and the result lies between 117 and 143. Each call draws anew.
    return static_cast<float>(getDamage()) * Random::between(damageDev_.x, damageDev_.y);
}

float Soldier::getFinalAttack(int heroAttack, int heroRace, int heroAttackType) const {
    const damage::Shares shares{
        .soldier = configs()->getSystemConfig("soldier_damage_effect_factor"),
        .hero = configs()->getSystemConfig("hero_damage_effect_factor"),
        .sameRace = configs()->getSystemConfig("damage_race_addition"),
        .sameRaceAndType = configs()->getSystemConfig("damage_race_attacktype_addition"),
    };
    return damage::finalAttack({getDamage(), race_, attackType_}, {heroAttack, heroRace, heroAttackType}, shares,
                               Random::between(damageDev_.x, damageDev_.y));
}

// The one-shot buff

void Soldier::setOnceUnderBuff(Sprite* icon, int kind, int value) {
    if (kind < 0) return;
    if (buffIcon_) buffIcon_->removeFromParent();
    buffIcon_ = icon;
    if (icon) ui::add(this, icon, {20.5f, 4}, anchor::kCenter, 0, kBuffIconTag);

    // Only the fields of this kind are written. The values of an earlier buff of another kind stay
    // in force, although its icon is gone.
    if (kind == kBuffAttack || kind == kBuffAttackAndSureCrit) attackBonus_ = value;
    // This overwrites the soldier's own value, which removeOnceBuff() does not restore;
    // applyConfig() does at the next change of type.
    if (kind == kBuffAttackAndSureCrit) crit_ = kSureCrit;
    if (kind == kBuffCrit) critBonus_ = value;
    if (kind == kBuffDamageFactor) damageFactor_ = value;
}

void Soldier::removeOnceBuff() {
    if (buffIcon_) buffIcon_->removeFromParent();
    buffIcon_.reset();
    attackBonus_ = 0;
    critBonus_ = 0;
    damageFactor_ = 100;
}

void Soldier::clearDebuff() {
    // One negative value is enough to drop the whole buff, including any helpful part and the
    // icon.
    if (attackBonus_ < 0 || critBonus_ < 0 || damageFactor_ < 100) removeOnceBuff();
}

// Firing

void Soldier::cast() {
    if (shots_ == 0 || type_ < 0) return;
    if (sprite_) sprite_->stopAllActions();
    castAction_.reset();
    // Spent before the attack is made, so Matrix::recycle() sees what is left: of 3 shots, 2
    // remain after the first cast, and it casts again until none do.
    --shots_;

    if (skeleton_) {
        if (isUltimate() && isRanged()) skeleton_->setTimeScale(kRangedUltimateSpeed);
        // If the motion starts, animationStateEvent() makes the attack when it completes. If the
        // skeleton lacks it, the timed path below takes over, so the attack still happens.
        if (skeleton_->setAnimation(0, motionName("cast"), false)) return;
    } else {
        castWithFrames();
    }
    if (!attackFunc_) return;
    stopAllActions();
    // The action holds its own copy of the function, so replacing attackFunc_ during the wait does
    // not alter this attack.
    runAction(act::after(getCastDuration(), [this, attack = attackFunc_] { attack(this); }));
}

void Soldier::castWithFrames() {
    const float frameSeconds = isRanged() ? kRangedCastFrameSeconds : kFrameSeconds;
    Animation* animation = Utils::createAnimation(artName("_b_c"), frameSeconds);
    // Without cast frames the walking frames stand in. If those are missing too, nothing plays.
    if (!animation) animation = Utils::createAnimation(artName("_b_w"), frameSeconds);
    if (animation && sprite_) castAction_ = sprite_->runAction(act::animate(animation));
}

void Soldier::animationStateEvent(Skeleton* skeleton, int track, SkeletonEventType type, const SkeletonEvent*, int) {
    if (type != SkeletonEventType::kComplete || skeleton->getCurrentAnimation(track) != motionName("cast")) return;
    // Taken out before the call, so that another completion cannot repeat the attack and a
    // function set during the call is not wiped out.
    if (const AttackFunc attack = std::exchange(attackFunc_, nullptr)) attack(this);
}

// Matrix::repeatAttack() needs a copy, because it clears the list and then goes through the old
// targets.
Array* Soldier::getTargets() const {
    return Utils::copyArray(targets_);
}

void Soldier::addTarget(Ref* target) {
    if (!targets_) targets_ = Array::create();
    targets_->add(target);
}

bool Soldier::containsTarget(const Ref* target) const {
    return targets_ && targets_->contains(target);
}

void Soldier::clearTargets() {
    if (targets_) targets_->clear();
}

// Looks

void Soldier::preloadArt(Preloader& preloader, int type, int star) {
    const int mid = configs()->getMidExists(type, star, Configs::kArtBack);
    for (const int art : {mid, type}) preloader.addSheet(formatText("soldier%d_l%d.plist", art, starGroup(star)));
    const std::string files = formatText("soldier%d_b", mid);
    // The same test as in createSkeletalSprite(), so a skeleton is preloaded just where one will
    // be used.
    if (Utils::isFileExist(files + ".atlas")) preloader.addSkeleton(files + ".json", files + ".atlas", kSkeletonScale);
    preloader.addSound(formatText("soldier_attack_%d.mp3", type));
}

std::string Soldier::artName(const char* suffix) const {
    return formatText("soldier%d_l%d%s", mid_, getStarGroup(), suffix);
}

std::string Soldier::motionName(const char* motion) const {
    // For "cast", star 2 gives "cast", star 4 "cast2" and star 5 "cast3".
    return std::string(motion) + (star_ < 3 ? "" : star_ < 5 ? "2" : "3");
}

Node* Soldier::getFigure() const {
    // The skeleton goes first, because sprite_ is then only its empty holder.
    return skeleton_ ? static_cast<Node*>(skeleton_) : sprite_;
}

Sprite* Soldier::createSprite() {
    // Set before anything else, since both kinds of art build their file names from mid_.
    mid_ = configs()->getMidExists(type_, star_, Configs::kArtBack);
    if (Sprite* holder = createSkeletalSprite()) return holder;
    SpriteFrameCache::getInstance()->addSheet(artName(".plist"));
    return TextureUtils::getSprite(artName("_b.png"));
}

Sprite* Soldier::createSkeletalSprite() {
    const std::string files = formatText("soldier%d_b", mid_);
    if (!Utils::isFileExist(files + ".atlas")) return nullptr;
    skeleton_ = Skeleton::create(files + ".json", files + ".atlas", kSkeletonScale);
    // Null makes createSprite() fall back to the frame art.
    if (!skeleton_) return nullptr;

    skeleton_->setMix(motionName("walk"), motionName("stand"), 0.01f);
    skeleton_->setListener(this, &Soldier::animationStateEvent);
    skeleton_->setAnimation(0, motionName("stand"), true);
    Sprite* holder = Sprite::create();
    holder->addChild(skeleton_);
    return holder;
}

void Soldier::moveTo(float seconds, Point position) {
    if (skeleton_) {
        skeleton_->setAnimation(0, motionName("walk"), true);
    } else if (sprite_) {
        sprite_->runAction(act::repeatForever(act::animate(Utils::createAnimation(artName("_b_w")))));
    }
    // The end of an earlier walk would cut this one short.
    stopActionByTag(kWalkActionTag);
    // The walk ends in stop(), which returns the figure to its standing look.
    runAction(act::sequence(act::moveTo(seconds, position), act::call(this, &Soldier::stop))->setTag(kWalkActionTag));
}

void Soldier::stop() {
    // Ends every action of the tile, not only the walk; a timed attack still waiting from cast()
    // is lost as well.
    stopAllActions();
    if (!sprite_) return;
    sprite_->stopAllActions();
    if (skeleton_) skeleton_->addAnimation(0, motionName("stand"), true);
    // A halted frame animation would otherwise leave the figure in the middle of a step.
    resumeDisplay();
    sprite_->setAnchorPoint(anchor::kCenter);
    sprite_->setPosition(kSpritePosition);
}

void Soldier::pause() {
    // Actions run on each node separately, so all three are paused; those that are null are
    // skipped.
    for (Node* node : std::initializer_list<Node*>{this, sprite_, skeleton_}) {
        if (node) node->pauseNode();
    }
}

void Soldier::resume() {
    for (Node* node : std::initializer_list<Node*>{this, sprite_, skeleton_}) {
        if (node) node->resumeNode();
    }
}

void Soldier::setOpacity(int opacity) {
    Unit::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
    // The skeleton is a child of the holder sprite and not of the tile, so the loop above does not
    // reach it directly.
    if (skeleton_) skeleton_->setOpacity(opacity);
}

void Soldier::setPetrified(bool petrified) {
    if (petrified) {
        TextureUtils::enableGrayscale(getFigure());
    } else {
        restore();
    }
}

void Soldier::setDisplay(SpriteFrame* frame, float seconds) {
    if (skeleton_ || !sprite_) return;
    if (frame) sprite_->setFrame(frame);
    // A null frame leaves the picture alone, but the return to the standing one is scheduled all
    // the same.
    scheduleOnce(&Soldier::resumeDisplay, seconds);
}

void Soldier::resumeDisplay() {
    if (skeleton_ || !sprite_) return;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getFrame(artName("_b.png"))) sprite_->setFrame(frame);
}

void Soldier::enableUltiElimination() {
    // Both parts of the aura come and go together, so finding one is enough to avoid adding a
    // second aura.
    if (getChildByTag(kAuraAnimationTag)) return;
    ui::add(this, ui::sprite("eb_cast_aura.png"), {1, -6}, anchor::kBottomLeft, 1, kAuraTag);
    addChild(board::loopingSprite("eb_cast_aura", anchor::kBottomLeft, {2, -6}), 50, kAuraAnimationTag);
}

void Soldier::disableUltiElinination() {
    removeChildByTag(kAuraTag);
    removeChildByTag(kAuraAnimationTag);
}
