// The hero's side of a battle: the bottom bar, hit points, mana and skills.

#include "model/units/Hero.h"

#include "battle/board/Matrix.h"
#include "battle/buffs/BuffList.h"
#include "battle/common/BattleLayers.h"
#include "battle/common/Feedback.h"
#include "battle/common/HeroBattleScene.h"
#include "battle/hud/HeroPanel.h"
#include "battle/hud/HeroShield.h"
#include "battle/hud/ManaBar.h"
#include "battle/skills/HeroSkill.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Preloader.h"
#include "model/Player.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

using guide::Phase;

namespace {

// The frame lies over the skill buttons, and the mana bar and the buff row lie over the frame.
constexpr int kSkillMenuZOrder = 10;
constexpr int kBottomFrameZOrder = 50;
constexpr int kGaugeZOrder = 51;

constexpr float kBottomBarHeight = 62;
/// From a tile's place on the board to its middle in the battle.
constexpr Point kOrbOffset{36.5, 96};
// Slash pictures are numbered from 0, so with 3 the names run from eb_attacked0.png to
// eb_attacked2.png.
constexpr int kSlashPictures = 3;

// The node removes itself at the end, and injured() relies on that to know that the flash is over.
Action* flash(float fadeIn, float stay, float fadeOut) {
    return act::sequence(act::fadeIn(fadeIn), act::delay(stay), act::fadeOut(fadeOut), act::removeSelf());
}

}  // namespace

// Without an active hero the menu stays empty, but the panel and the mana bar are still made,
// because the other methods use both without a null check.
Menu* HeroBattleScene::buildHeroHud(const std::function<HeroSkill*(Hero*, int index)>& skillAt,
                                    const std::function<void(Menu* skills)>& beforeFrame) {
    Layer* hud = layers_->getHud();
    Hero* hero = Player::getInstance()->getActiveHero();
    Menu* skills = Menu::create();
    if (hero) {
        // The hero comes from the player's data and not from this battle, so its bonuses, attack
        // and mana are reset before the skills are made from it.
        hero->clearBonus();
        hero->resumeAttack();
        hero->setCurMp(0);
        for (int i = 0; i < Hero::kSkillCount; ++i) {
            HeroSkill* skill = ui::named(skillAt(hero, i), formatText("skill%d", i));
            wireSkill(skill);
            skills->addChild(skill);
        }
        skills->alignItemsHorizontally(8.5f);
    }

    ui::add(hud, ui::sprite("ub_bottom_bg.png"), {0, 0}, anchor::kBottomLeft);
    heroPanel_ = ui::add(hud, make<HeroPanel>(hero, style_.trailImage, style_.blinksWhenLow));
    ui::add(hud, skills, {183.5, 25}, kSkillMenuZOrder);
    if (beforeFrame) beforeFrame(skills);
    ui::add(hud, ui::sprite("ub_bottom.png"), {0, 0}, anchor::kBottomLeft, kBottomFrameZOrder);
    manaBar_ = ui::add(hud, make<ManaBar>(configs()->getSystemConfig("hero_mp_cap")), {0, 0}, kGaugeZOrder);
    // The unlocked skills subscribed to this event in wireSkill, so this gives them their first
    // look at the new bar. It has to follow the making of manaBar_, which it reads.
    announceMana();
    return skills;
}

// Hit points

void HeroBattleScene::updateHP(int damage) {
    // A negative damage raises the hit points, which is how heal() uses it. Callers that have
    // already taken the loss with lose() pass 0.
    heroPanel_->setHp(heroPanel_->getHp() - damage);
    heroPanel_->refresh();
}

// The points count at once; only the number waits for the delay. heal(-30) shows a loss of 30 and
// changes nothing, as the caller has to take such points off itself.
void HeroBattleScene::heal(int amount, float delay) {
    if (amount < 0) {
        dropHeroHp(-amount, false, 0);
    } else if (heroPanel_->getHp() > 0) {
        addTopEffectNode(feedback::healingNumber({66, 34}, amount, delay));
        updateHP(-amount);
    }
}

HeroBattleScene::Blow HeroBattleScene::takeStrike(const Strike& strike, bool byBoss) {
    // Drawn in its own statement because C++ leaves the order in which arguments are evaluated
    // open; as two arguments, the two rolls could change places between compilers.
    const float critRoll = Random::percent();
    const StrikeOutcome outcome = resolveStrike(strike, heroPanel_->getGuard(), critRoll, Random::percent());
    // The shield is asked even when the strike misses, since a miss still deals 1. A strike of 50
    // against a defence of 20 leaves 30, or 60 when critical; an absorbed one shows 0 but keeps
    // its critical flag.
    const float damage = useShield(byBoss) ? 0 : outcome.damage;
    const float doubled = outcome.critical ? 2 * damage : damage;
    // The tutorial shows critical strikes, but does not let them hurt more.
    heroPanel_->lose(guide::guiding ? damage : doubled);
    return {static_cast<int>(doubled), outcome.critical};
}

// The loss is taken from the panel at once, but with a ball the ring follows only when landing()
// calls shake(). Without a ball the ring follows immediately and no number is shown. The shield is
// not consulted.
int HeroBattleScene::SpecialDamage(int damage, int damageType, Sprite* ball) {
    // Only a boss's own skill can take a share of the full hit points; here that type is plain damage.
    const float dealt = skillDamage(damage, damageType == kDamageShareOfFull ? 0 : damageType, heroPanel_->getGuard());
    heroPanel_->lose(dealt);
    if (ball) {
        const auto flight = feedback::Flight::toHero(ball->getPosition(), ball->getHeight());
        ball->setRotation(flight.angle);
        ball->runAction(act::sequence(act::moveTo(flight.seconds, flight.target), landing()));
        dropHeroHp(static_cast<int>(dealt), false, 0);
    } else {
        updateHP(0);
    }
    return static_cast<int>(dealt);
}

// Nothing is taken off here: takeStrike has already done that. The number is held back for the
// time of the flight, so that it appears as the projectile lands.
void HeroBattleScene::showBlow(Blow blow, Animation* projectile, Point from, float scale, float speed) {
    float delay = 0;
    if (projectile) {
        const auto flight = feedback::Flight::toHero(from, *projectile, speed);
        Sprite* sprite = ui::add(getEffectLayer(), ui::scaled(feedback::looping(projectile), scale), from);
        sprite->setRotation(flight.angle);
        sprite->runAction(act::sequence(act::moveTo(flight.seconds, flight.target), landing()));
        delay = flight.seconds;
    } else {
        slash();
    }
    dropHeroHp(blow.damage, blow.critical, delay);
}

void HeroBattleScene::slash() {
    Sprite* mark = TextureUtils::getSprite("eb_attacked%d.png", Random::modulo(kSlashPictures));
    ui::add(getEffectLayer(), mark, {110 + 100 * Random::unit(), 190 + 100 * Random::unit()});
    injured();
    // The slash mark stands in for a projectile: shake() removes it after this short moment and
    // brings the ring up to date.
    mark->runAction(act::after(0.03f, [this](Node* self) { shake(self); }));
}

// The callback receives the node that runs the action and removes it, so this belongs at the end
// of a sequence; steps after it would have no node left.
Action* HeroBattleScene::landing() {
    return act::call([this](Node* projectile) {
        injured();
        shake(projectile);
    });
}

void HeroBattleScene::dropHeroHp(int amount, bool critical, float delay) {
    addTopEffectNode(feedback::heroDamageNumber(amount, critical, delay));
}

void HeroBattleScene::injured() {
    // Hits in quick succession share one edge. A new one is made only after flash() has taken the
    // last one off the field.
    if (redEdge_ && redEdge_->getParent()) return;
    Sprite* edge = ui::sprite("eb_injured_red_edge.png");
    redEdge_ = ui::add(getEffectLayer(), edge, {0, ui::kDesignSize.height}, anchor::kTopLeft);
    // Hung from the top left corner, the picture is stretched to end where the bottom bar begins.
    edge->setScaleY((ui::kDesignSize.height - kBottomBarHeight) / edge->getHeight());
    edge->setOpacity(0);
    edge->runAction(feedback::isSlowMotion() ? flash(2.15f, 4.15f, 2.15f) : flash(0.05f, 0.15f, 0.15f));
}

void HeroBattleScene::shake(Node* projectile) {
    if (guide::inPhase(Phase::kFirstBattle)) guide::playStep(guide::firstBattle::kHeroHit);
    heroPanel_->shakeAvatar();
    if (projectile) projectile->removeFromParent();
    updateHP(0);
}

// Buffs, defence and shield

void HeroBattleScene::addBufftoList(int type, Sprite* icon, Ref* skill, int seconds) {
    // The row is made with the first buff and held weakly, so it is made again if it has gone.
    if (!buffs_) {
        buffs_ = ui::add(layers_->getHud(), BuffList::create(), {92, 58}, anchor::kBottomLeft, kGaugeZOrder);
        // A buff can arrive while the scene is paused; without this the new row would run on its
        // own during the pause.
        buffs_->setPaused(isNodePaused());
    }
    buffs_->addBuff(type, icon, dynamic_cast<HeroSkill*>(skill), seconds);
}

// Each factor replaces the one before; they do not add up.
void HeroBattleScene::reduceHeroDef(float percent) {
    // Reducing by 30 sets the factor to 0.7; raising by 20 after that sets it to 1.2, not to 0.84.
    heroPanel_->setDefenceFactor(static_cast<float>((100.0 - percent) / 100.0));
}

void HeroBattleScene::addHeroDef(float percent) {
    heroPanel_->setDefenceFactor(static_cast<float>((100.0 + percent) / 100.0));
}

void HeroBattleScene::resumeHeroDef() {
    heroPanel_->setDefenceFactor(1);
}

void HeroBattleScene::addShield(int value, int charges, Sprite* icon) {
    shield_->raise(value, charges, icon, layers_->getTopEffects());
}

bool HeroBattleScene::useShield(bool struckByBoss) {
    return shield_->absorb(struckByBoss);
}

void HeroBattleScene::clearShield() {
    shield_->clear();
}

// Mana

int HeroBattleScene::getMana() const {
    return manaBar_->getMana();
}

void HeroBattleScene::announceMana() {
    // Each change of the bar has to be followed by this, as in respawnMP and loseMana, or the
    // skill buttons keep judging by the old amount.
    dispatch(events::kHeroMpCheck, manaBar_->getFullSegments());
}

void HeroBattleScene::manaParticle(Point position, int amount) {
    // Before this phase of the tutorial the mana is lost along with the orb, because only the
    // orb's own action adds it.
    if (guide::guiding && guide::phase < Phase::kHeroSacrifice) return;
    auto* orb =
        ParticleEmitter::createMeteor(style_.orbParticles, TextureCache::getInstance()->addImage(style_.orbTexture));
    engine::ParticleSettings& settings = orb->settings();
    settings.startColor = {0, 255, 255};
    settings.gravity = {};
    settings.life = {0.5f, 0.2f};
    settings.size.mean = style_.orbSize;
    // The mana arrives 0.8 seconds after the start, when the jump ends, and the orb goes 0.3
    // seconds later. An orb that is removed before it arrives adds nothing.
    ui::add(layers_->getTopEffects(), orb, position + kOrbOffset)
        ->runAction(act::sequence(act::delay(0.2f), act::jumpTo(0.6f, manaBar_->getInlet(), 40, 1),
                                  act::call([this, amount] { respawnMP(amount); }), act::delay(0.3f),
                                  act::removeSelf()));
}

void HeroBattleScene::respawnMP(int amount) {
    const int old = getMana();
    manaBar_->setMana(old + amount);
    announceMana();

    if (!guide::inPhase(Phase::kSecondStage)) return;
    if (getMana() > manaBar_->getSegmentSize()) guide::playStep(guide::secondStage::kSkillReady);
    // The first mana of this tutorial step also wounds the hero: full hit points of 400 become
    // 300, and updateHP(0) redraws the ring.
    if (old < 1 && getMana() > 0 && guide::atStep(Phase::kSecondStage, guide::campaign::kStageList)) {
        guide::playStep(guide::secondStage::kManaRises);
        heroPanel_->setHp(heroPanel_->getFullHp() * 3 / 4);
        updateHP(0);
    }
}

void HeroBattleScene::updateMP(Event* event) {
    // The event counts segments and the bar counts points: 2 segments of 50 points cost 100.
    loseMana(event->getInteger() * manaBar_->getSegmentSize());
}

void HeroBattleScene::loseMana(int points) {
    manaBar_->setMana(getMana() - points);
    announceMana();
}

// Skills

void HeroBattleScene::wireSkill(HeroSkill* skill) {
    if (!skill) return;
    skill->setAnchorPoint(anchor::kCenter);
    skill->setNormalImage(skill->getIcon());
    skill->setCallback([this, skill] { handleHeroSkill(skill); });
    // A locked skill does not subscribe to mana, so no announcement can reach its button.
    if (skill->isLocked()) {
        skill->setEnabled(false);
    } else {
        skill->listenAlways(events::kHeroMpCheck, &HeroSkill::checkMana);
    }
}

bool HeroBattleScene::hasTargets() const {
    return targets_.units && targets_.units->count() > 0;
}

bool HeroBattleScene::isAiming() const {
    // The board is tested first, because without one there may be no opponent to ask.
    return matrix_ && (isOpponentAimedAt() || matrix_->isCrosshairEnabled());
}

// Ends both kinds of aim without asking which one was on. It needs the board, which isAiming() has
// checked for its caller.
void HeroBattleScene::cancelAim() {
    aimAtOpponent(false);
    matrix_->disableCrosshairs();
    dispatch(events::kHeroSkillCanceled);
}

void HeroBattleScene::handleHeroSkill(HeroSkill* skill) {
    if (!skill || !hasTargets()) return;
    // A skill may take tiles away or fell an enemy, which brings on runs and drops.
    afterMoves_->deliver();
    // An aim that is on ends before the mana is checked, so tapping a skill that is too dear still
    // calls off the one that was waiting.
    if (isAiming()) {
        cancelAim();
        if (style_.secondTapCancelsAim && skill == aimingSkill_) return;
    }
    if (getMana() < manaBar_->getThreshold(skill->getMp()) || skill->isAnimating()) return;

    if (skill->needToSelectTarget()) {
        aimingSkill_ = skill;
        if (skill->targetTypeNeeded() == HeroSkill::kTargetTile) matrix_->enableCrosshairs();
        if (skill->targetTypeNeeded() == HeroSkill::kTargetEnemy) aimAtOpponent(true);
    }
    // A skill that needs a target is started too, right after its aim is switched on. No mana is
    // taken here; updateMP takes it when an event names the segments.
    skill->start(targets_.units, targets_.bossExists, targets_.bossIndex);
}
