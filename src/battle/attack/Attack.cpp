/*
 * Carries one soldier's attack from choosing a target to dealing damage. Whether `data_` exists
 * decides the path: with it, the Lua file named in it plays the attack and deals the damage;
 * without it, the built-in casting and damage are used. `attack` settles the target,
 * `playAtTarget` tells the caster and `play` starts the show. The artwork names come from the type
 * and star copied from the caster.
 */
#include "battle/attack/Attack.h"

#include "battle/BattleScene.h"
#include "battle/attack/BuiltInDamage.h"
#include "battle/board/Matrix.h"
#include "core/AudioUtils.h"
#include "core/LuaDelegate.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/values/Values.h"

namespace {

constexpr char kFileKey[] = "luafile";
constexpr char kSkeletonKey[] = "skeleton";

/// From a tile's corner to its figure's feet.
constexpr Point kFigureOffset{20.5f, 6};
constexpr float kHitFrameSeconds = 0.067f;
constexpr float kUltimateSkeletonSpeed = 1.4925f;

}  // namespace

// Copies what it needs from the caster, so later changes to the soldier's star or place do not
// alter an attack already made. The sprite is created even without a caster, because the
// destructor and `pause` use it unchecked.
Attack::Attack(Soldier* caster, bool /*unused*/) {
    sprite_ = Sprite::create();
    if (!caster) return;
    caster_ = caster;
    type_ = caster->getMid();
    star_ = caster->getStar();
    casterIndex_ = caster->getIndex();
    attackType_ = caster->getAttackType();
    damageFactor_ = caster->getDamageFactor();
    originPos_ = caster->getPosition();
    sprite_->setPosition(originPos_ + Matrix::kOrigin + kFigureOffset);
}

Attack::~Attack() {
    sprite_->removeFromParent();
    sprite_->cleanup();
    if (shadow_) shadow_->removeFromParent();
    if (!data_) return;
    // Nodes that were stored in the dictionary may hang anywhere in the scene, so each is taken
    // off its parent here.
    for (Node* node : data_->items<Node>()) node->removeFromParent();
}

BasicBattleScene* Attack::getScene() const {
    return BattleScene::getInstance();
}

// The script

Dictionary* Attack::getData() {
    if (!data_) data_ = Dictionary::create();
    return data_;
}

// The file name is stored first because `callScript` reads it. The effects come after
// "initAttack", which may have set its own effect or stored a skeleton, and both change what is
// built.
void Attack::initWithLua(const std::string& file) {
    getData()->setText(kFileKey, file);
    callScript("initAttack");
    if (!effect_) initEffects();
}

// Needs `data_` to exist, so callers check it or create it first. The result tells whether the
// call worked.
bool Attack::callScript(const char* function) {
    const std::string file = data_->text(kFileKey);
    return LuaDelegate::lua_direct_call_noret_func(file, function, {this});
}

void Attack::play() {
    if (!data_) {
        setCasting();
    } else if (!callScript("playAttack")) {
        // Only the script ends an attack, so a broken one would hold up the victory for ever.
        hits_ = 0;
        stopCasting();
    }
}

void Attack::proc_Damage() {
    if (data_) {
        callScript("proc_damage_by_Attack");
    } else {
        dealBuiltInDamage(*this);
    }
}

// The drive

void Attack::attack(Array* enemies, bool hasBoss, int bossIndex) {
    // The new target list is kept even when no hits are left and nothing is played.
    targets_ = enemies;
    targetHasBoss_ = hasBoss;
    targetBossIndex_ = bossIndex;
    if (hits_ <= 0) return;

    const bool aimed = hasValidTarget();
    // A shot whose target is lost may take another one even while casting. The two excluded rules
    // skip this and wait for the cast to end.
    if (!aimed && chooseRule_ != kChooseLiving && chooseRule_ != kChooseAnyCell) {
        chooseTarget();
        if (target_) {
            // A shot that has lost its target flies on from where it is.
            originPos_ = sprite_->getPosition();
            playAtTarget();
            return;
        }
    }
    // Also reached when the search above found nothing; a running cast is then left alone.
    if (casting_) return;
    if (!aimed) chooseFreshTarget();
    playAtTarget();
}

void Attack::playAtTarget() {
    // The target may still be null here, and the attack is played all the same.
    if (target_ && caster_) caster_->addTarget(target_);
    play();
}

void Attack::pause(bool paused) {
    if (paused) {
        sprite_->pauseNode();
    } else {
        sprite_->resumeNode();
    }
}

// Looks and sound

void Attack::playHitAudio() {
    audioId_ = static_cast<int>(AudioUtils::playSoldierAttackEffect(type_));
}

bool Attack::drawsSkeleton() const {
    return data_ && data_->contains(kSkeletonKey);
}

std::string Attack::artName(const char* suffix) const {
    // Art exists per star group: type 12 with 4 stars and the suffix "_b_e" gives
    // "soldier12_l3_b_e".
    return formatText("soldier%d_l%d%s", type_, Unit::starGroup(star_), suffix);
}

void Attack::initEffects() {
    // An attack with a skeleton gets a shadow in place of the looping frames, and its `effect_`
    // stays as it was.
    if (!drawsSkeleton()) {
        effect_ = act::repeatForever(act::animate(Utils::createAnimation(artName("_b_e"))));
        loadHitEffect();
        return;
    }
    // A second call replaces the shadow instead of leaving two.
    if (shadow_) shadow_->removeFromParent();
    shadow_ = TextureUtils::getSprite("eb_shadow.png");
    shadow_->setPosition(0, -3);
}

void Attack::loadHitEffect() {
    // Missing frames leave the previous hit effect in place.
    if (Animation* frames = Utils::createAnimation(artName("_b_a"), kHitFrameSeconds))
        hitEffect_ = act::animate(frames);
}

// Depends on the same skeleton test as `initEffects`: frame art reloads its hit effect, while a
// skeleton is only sped up.
void Attack::reInitHitEffects() {
    if (!drawsSkeleton()) {
        loadHitEffect();
    } else if (auto* skeleton = data_->at<Skeleton>(kSkeletonKey)) {
        skeleton->setTimeScale(kUltimateSkeletonSpeed);
    }
}

void Attack::runSEffect() {
    Animation* frames = Utils::createAnimation(artName("_b_se"));
    if (!frames) return;

    Sprite* effect = Sprite::create();
    if (!drawsSkeleton()) {
        // The figure is never shown; it only gives the size by which the effect is centred. The
        // first walking frame is tried, then the still picture, and without either there is no
        // effect.
        const Sprite* figure = Sprite::createWithFrameName(artName("_b_w0.png"));
        if (!figure) figure = Sprite::createWithFrameName(artName("_b.png"));
        if (!figure) return;
        effect->setPosition(figure->getWidth() / 2, figure->getHeight() / 2);
    }
    effect->setScale(2);
    // The negative order draws the effect behind the attack's own sprite, and the sequence removes
    // it when it has played.
    sprite_->addChild(effect, -1);
    effect->runAction(act::sequence(act::animate(frames), act::fadeOut(0.01f), act::removeSelf()));
}
