/*
 * Takes a hero's skill from the tap to its effect, and leaves the effect itself to a Lua script.
 * start goes straight to showText or first listens for a picked target; showText disables the
 * button and shows a banner, whose animation calls play, and play reports the mana cost, starts
 * the cooldown and calls the script. When the cooldown ends, the button comes back if there is
 * mana enough or the skill is a friend's. Lock, assist, cooling and mana flags carry the state
 * between these steps.
 */
#include "battle/skills/HeroSkill.h"

#include <map>

#include "battle/BattleScene.h"
#include "battle/TargetUnit.h"
#include "battle/board/BoardArt.h"
#include "battle/enemy/Enemy.h"
#include "core/AudioUtils.h"
#include "core/LuaDelegate.h"
#include "core/TextConfigs.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/base/Random.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Preloader.h"
#include "engine/values/Values.h"
#include "model/units/Hero.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr char kFileKey[] = "luafile";
constexpr char kCooldownImage[] = "hero_skill_cooldown.png";
enum ChildTag { kTimerTag = 20, kCoverTag = 21 };

constexpr Point kAssistOrigin{295, 35};
constexpr Point kBannerPosition{160, 270};
/// Mana is what limits the hero's own skills, so they share one short cooldown.
constexpr float kOwnSkillCoolDown = 2.1f;
constexpr int kHeroWithoutCoolDown = 6;

constexpr float kSkillGuideDelay = 1.5f;

/// How many live skills use each hero's sheets. The skills of one battle may outlive the start of the next.
std::map<int, int> sheetUsers;

std::array<std::string, 2> sheetsOf(int heroMid) {
    return {formatText("hero_skill_%d.plist", heroMid), formatText("hero%d_anim.plist", heroMid)};
}

// Takes the old sprite off its parent first, because dropping the reference alone would leave it
// on display there. Passing the sprite already held changes nothing; null just clears.
void replaceSprite(RefPtr<Sprite>& held, Sprite* sprite) {
    if (held && held != sprite) held->removeFromParent();
    held = sprite;
}

}  // namespace

HeroSkill* HeroSkill::create(int heroMid, int level, int index, int damageType) {
    auto* skill = construct<HeroSkill>(heroMid, level, index);
    // Runs after construction because it hands the skill to Lua, and virtual methods such as
    // getScene reach a derived class only once the object is complete.
    skill->setUp("getHeroSkillLua", damageType);
    return skill;
}

HeroSkill* HeroSkill::forHero(const Hero& hero, int index) {
    return create(hero.getMid(), hero.getBattleSkillLevel(index), index, hero.getAttackType());
}

HeroSkill::HeroSkill(int heroMid, int level, int index) : heroMid_(heroMid), skillLevel_(level), skillIdx_(index) {
    ++sheetUsers[heroMid];
    for (const std::string& sheet : sheetsOf(heroMid)) SpriteFrameCache::getInstance()->addSheet(sheet);

    // The level part of the name is fixed at 1, whatever the skill's level: hero 3 with index 0
    // gives "hero3_l1_skill0_icon.png".
    const std::string iconName = formatText("hero%d_l%d_skill%d_icon.png", heroMid, 1, index);
    icon_ = TextureUtils::getSprite(iconName);
    buffIcon_ = TextureUtils::getSprite(iconName);
    data_ = Dictionary::create();
    skillName_ = TextConfigs::getHeroSkillName(heroMid, index + 1);
    addCooldownDisplay();
    readSkillDetail();
}

HeroSkill::~HeroSkill() {
    replaceSprite(buffIcon_, nullptr);
    replaceSprite(sprite_, nullptr);
    for (Node* node : data_->items<Node>()) node->removeFromParent();
    // The sheets go only with the last skill that uses them. With three skills of one hero alive
    // the count falls to 2, then 1, and the textures are cleaned at 0.
    if (--sheetUsers[heroMid_] > 0) return;
    for (const std::string& sheet : sheetsOf(heroMid_)) Utils::cleanTexture(sheet);
}

void HeroSkill::addCooldownDisplay() {
    cover_ = ui::add(this, ui::hidden(ui::sprite(kCooldownImage)), {2, 2}, anchor::kBottomLeft, 101, kCoverTag);
    cooldownTimer_ = ProgressTimer::create(ui::sprite(kCooldownImage));
    cooldownTimer_->setReverseDirection(true);
    ui::add(this, ui::hidden(cooldownTimer_.get()), {2, 2}, anchor::kBottomLeft, 100, kTimerTag);
}

void HeroSkill::readSkillDetail() {
    // The table counts skills from 1, the index from 0.
    skillDetail_ = configs()->getSkillDetailConfig(heroMid_, skillIdx_ + 1);
    if (!skillDetail_) return;
    const auto atLevel = [this](const char* base, const char* perLevel) {
        // Level 1 gives the base, and each further level adds the difference once: a base of 100
        // with a difference of 20 gives 140 at level 3. Level 0 would give 80, but setUp locks
        // such a skill.
        return skillDetail_->number(base) + (static_cast<float>(skillLevel_) - 1) * skillDetail_->number(perLevel);
    };
    setCoolDown(static_cast<float>(skillDetail_->integer("cd")));
    value_ = atLevel("value", "valuediff");
    valueDev_ = skillDetail_->point("floatValue");
    buffTime_ = static_cast<int>(atLevel("buffTime", "buffTimediff"));
}

void HeroSkill::setUp(const char* factoryFunction, int damageType) {
    const Dictionary* answer =
        LuaDelegate::lua_direct_call_ret_dict_func("HeroSkillFactory.lua", factoryFunction, {this});
    // Without an answer no file name is stored, and callScript then does nothing for this skill.
    if (answer) initWithLua(answer->text("filename"));
    damageType_ = damageType;
    if (skillLevel_ == 0) addLock();
}

BasicBattleScene* HeroSkill::getScene() const {
    return BattleScene::getInstance();
}

Point HeroSkill::getTargetPosAt(int cell) const {
    return Enemy::getDemonPosAt(cell, -1);
}

// The script

void HeroSkill::initWithLua(const std::string& file) {
    data_->setText(kFileKey, file);
    callScript("initHeroSkill", {this});
}

void HeroSkill::callScript(const char* function, const std::vector<LuaArg>& arguments) {
    const std::string file = data_->text(kFileKey);
    if (!file.empty()) LuaDelegate::lua_direct_call_noret_func(file, function, arguments);
}

void HeroSkill::addBuff() {
    callScript("addBuffByHeroSkill", {this});
}

void HeroSkill::effectOnTime() {
    callScript("effectOnTimeByHeroSkill", {this});
}

void HeroSkill::cancelBuff() {
    callScript("cancelBuffByHeroSkill", {this});
}

int HeroSkill::getFloatValue() const {
    // The range holds fractions and the result is a whole percentage, cut towards zero: 0.957
    // becomes 95.
    return static_cast<int>(Random::between(valueDev_.x, valueDev_.y) * 100);
}

void HeroSkill::preload(Preloader& preloader) const {
    for (const std::string& sheet : sheetsOf(heroMid_)) preloader.addSheet(sheet);
    for (const std::string& sound : AudioUtils::heroSkillSounds(heroMid_)) preloader.addSound(sound);
}

void HeroSkill::playAudio(int variant) {
    audioId_ = AudioUtils::playHeroSkillEffect(heroMid_, skillIdx_, variant);
}

void HeroSkill::setIcon(Sprite* icon) {
    replaceSprite(icon_, icon);
}

void HeroSkill::setBuffIcon(Sprite* icon) {
    replaceSprite(buffIcon_, icon);
}

// Firing

void HeroSkill::setTargetRequire(bool needed, int type) {
    needsTarget_ = needed;
    targetType_ = type;
}

void HeroSkill::start(Array* targets, bool bossExists, int bossIndex) {
    targets_ = targets;
    bossExists_ = bossExists;
    bossIndex_ = bossIndex;
    if (!needsTarget_) return showText(nullptr);

    // Drops the listeners of an earlier start that is still waiting, so a second tap does not
    // leave two pairs behind.
    cancel();
    listenAlways(events::kDemonSelected, &HeroSkill::showText);
    listenAlways(events::kHeroSkillCanceled, &HeroSkill::cancel);
}

void HeroSkill::cancel(Event* /*event*/) {
    stopListening(events::kDemonSelected);
    stopListening(events::kHeroSkillCanceled);
}

void HeroSkill::showText(Event* event) {
    cancel();
    if (assist_) dispatch(events::kSkillUse);
    if (locked_) return;

    // The button stays off from here until the cooldown ends. The timer starts only in play, after
    // the banner has popped up, and cooling_ keeps adequateOfMana from enabling the button in
    // between.
    setEnabled(false);
    cooling_ = true;
    showBanner(resolveTarget(event));

    if (guide::atFeatureStep(guide::FeatureGuide::kFriends, guide::friendsGuide::kSkillUsed)) {
        runAction(act::after(kSkillGuideDelay, [] { guide::playFeatureStep(guide::friendsGuide::kSkillNamed); }));
    }
}

// A tap on the placeholders of a boss's body means the boss.
Ref* HeroSkill::resolveTarget(Event* event) const {
    Ref* target = event ? event->getObject() : nullptr;
    // The cast gives null for no target and for one of another type; both are then returned
    // unchanged.
    const auto* unit = dynamic_cast<TargetUnit*>(target);
    if (targetType_ != kTargetEnemy || !unit || !unit->isFakeBoss()) return target;
    return targets_ ? targets_->at(bossIndex_) : nullptr;
}

void HeroSkill::showBanner(Ref* target) {
    Sprite* banner = ui::sprite("ub_heroskill_text_bg.png");
    ui::addCentred(banner, ui::label(skillName_, 17, color::kWhite));
    banner->setPosition(kBannerPosition);
    banner->setScale(0.8f);
    getScene()->addEffectNode(banner);

    // The banner belongs to the scene and can outlive the skill, so it refers to the skill weakly
    // and fires only if it is still there. The target is held strongly, since it might otherwise
    // be released before play gets it.
    const auto fire = [skill = WeakPtr<HeroSkill>(this), held = RefPtr<Ref>(target)] {
        if (const RefPtr<HeroSkill> alive = skill.lock()) alive->play(held);
    };
    banner->runAction(act::sequence(act::easeBackOut(act::scaleTo(0.1f, 1)), act::call(fire), act::delay(0.6f),
                                    act::scaleTo(0.1f, 0.6f), act::removeSelf()));
}

void HeroSkill::play(Ref* target) {
    if (locked_) return;
    sprite_ = Sprite::create();
    cancel();
    if (!assist_) {
        dispatch(events::kHeroMpDecrease, getMp());
        // This hero's cooldown ends on the spot: the callback clears cooling_, so startCooldown is
        // skipped below. Other heroes get the shared 2.1 seconds in place of the table's value,
        // while a friend's skill keeps the cooldown it was set with.
        if (heroMid_ == kHeroWithoutCoolDown) {
            cooldownCallBack();
        } else {
            coolDown_ = kOwnSkillCoolDown;
        }
    }
    if (cooling_) startCooldown();
    callScript("playHeroSkill", {this, target});
}

// Cooldown

void HeroSkill::setCoolDown(float seconds) {
    if (seconds > 0) coolDown_ = seconds;
}

void HeroSkill::startCooldown() {
    cooldownTimer_->setVisible(true);
    cooldownTimer_->setPercentage(99.9f);
    // Ends a countdown still under way, whose last step would otherwise call cooldownCallBack too
    // early.
    cooldownTimer_->stopAllActions();
    cooldownTimer_->runAction(
        act::sequence(act::progressTo(coolDown_, 0), act::call(this, &HeroSkill::cooldownCallBack)));
}

void HeroSkill::cooldownCallBack() {
    if (assist_) dispatch(events::kSkillCdFinish);
    cooling_ = false;
    cooldownTimer_->setVisible(false);
    // A friend's skill costs no mana: it is ready again whenever it has cooled down.
    if (manaAdequate_ || assist_) setEnabled(true);
}

void HeroSkill::pauseCD() {
    // This holds back cooldownCallBack as well, because it is the last step of the timer's own
    // action.
    cooldownTimer_->pauseNode();
}

void HeroSkill::resumeCD() {
    cooldownTimer_->resumeNode();
}

// Mana and lock

void HeroSkill::checkMana(Event* event) {
    if (locked_ || assist_ || !event) return;
    // The skill at index 2 needs 3 segments: 3 full ones make it ready, 2 do not.
    if (event->getInteger() >= getMp()) {
        adequateOfMana();
    } else {
        outOfMana();
    }
}

void HeroSkill::adequateOfMana() {
    manaAdequate_ = true;
    cover_->setVisible(false);
    // During a cooldown only the flag is kept, and cooldownCallBack enables the button later.
    if (!cooling_) setEnabled(true);
    if (!readyAnimation_) {
        SpriteFrameCache::getInstance()->addSheet("anim_heroskill_available.plist");
        readyAnimation_ = board::loopingSprite("anim_heroskill_available", anchor::kCenter, {20, 21});
        addChild(readyAnimation_, -1);
    }
    readyAnimation_->setVisible(true);
}

void HeroSkill::outOfMana() {
    manaAdequate_ = false;
    setEnabled(false);
    cover_->setVisible(true);
    if (readyAnimation_) readyAnimation_->setVisible(false);
}

void HeroSkill::addLock() {
    // The exchange returns the old flag, so a repeated call adds no second lock picture. Nothing
    // in the class unlocks a skill again.
    if (std::exchange(locked_, true)) return;
    ui::add(this, ui::sprite("ua_skill_lock.png"), {2, 3}, anchor::kBottomLeft, 100);
}

void HeroSkill::setAssist() {
    // From now on getMp gives 0 and checkMana leaves the button alone, so mana no longer decides
    // whether it is ready.
    assist_ = true;
    originPos_ = kAssistOrigin;
}
