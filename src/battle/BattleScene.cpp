/*
 * Runs a stage of the campaign on top of `HeroBattleScene`: the player's board against the waves
 * of an `Enemy`. `initBattle` builds the field, `start` tells a story, plays a guide step or
 * counts down, and `resumeFromCount` sets the battle going. From then on `tick` looks for a win or
 * a loss and moves the attacks, while `updateTime` runs the clock. The one scene serves battle
 * after battle, so `clean` must empty it, and a null `enemy_` marks that no battle is set up.
 */
#include "battle/BattleScene.h"

#include "battle/board/Matrix.h"
#include "battle/common/BattleLayers.h"
#include "battle/common/BattleOverlay.h"
#include "battle/common/BattlePreload.h"
#include "battle/enemy/Enemy.h"
#include "battle/hud/AssistantSlot.h"
#include "battle/hud/ResultLayer.h"
#include "battle/hud/RewardDrops.h"
#include "battle/hud/StageProgress.h"
#include "battle/skills/HeroSkill.h"
#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/Singleton.h"
#include "core/Utils.h"
#include "engine/scene/Preloader.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

using guide::FeatureGuide;
using guide::Phase;

namespace {

// The count-down has the pictures 2 and 1: `resumeFromCount` answers 2 by counting on from 1, and
// 1 by starting the battle.
constexpr int kCountFrom = 2;
/// Levels past the player's own whose rows of the level table are read ahead for the result.
constexpr int kLevelsAVictoryMayBring = 2;

// The scenery falls back twice: a stage without a `scene` gets "senlin", and so does one whose
// picture cannot be loaded. Up to and including the first guided battle, the stage's own scenery
// is ignored.
Sprite* createBackground(const ConfigRow* stage) {
    std::string scenery = stage && stage->contains("scene") ? stage->text("scene") : "senlin";
    if (guide::guiding && guide::phase <= Phase::kFirstBattle) scenery = "wanggongdating";
    Sprite* background = Sprite::create(formatText("background_%s.jpg", scenery));
    return background ? background : Sprite::create("background_senlin.jpg");
}

/// The warning flickers, turns into a roar over the formation, and shakes.
Action* bossWarning() {
    // After the fade-out the banner is invisible, so shrinking to a hundredth and jumping from
    // (160, 240) to (160, 309) go unseen; the last step here grows it back to full size.
    std::vector<Action*> steps{act::fadeIn(0.3f),
                               act::delay(0.1f),
                               act::fadeTo(0.2f, 60),
                               act::fadeIn(0.2f),
                               act::fadeOut(0.3f),
                               act::scaleTo(0.01f, 0.01f),
                               act::moveTo(0.01f, {160, 309}),
                               act::animate(Utils::createAnimation("eb_boss_appear")),
                               act::fadeIn(0.01f),
                               act::scaleTo(0.1f, 1)};
    // Each jolt starts where the last one ended: x goes from 160 to 155, 165, 155, 165 and 155,
    // and y drops from 309 to 299 for the fourth alone.
    for (const Point jolt : {Point{-5, 0}, Point{10, 0}, Point{-10, 0}, Point{10, -10}, Point{-10, 10}}) {
        steps.push_back(act::moveBy(0.1f, jolt));
    }
    steps.push_back(act::fadeOut(0.2f));
    return act::sequence(steps);
}

}  // namespace

BattleScene* BattleScene::getInstance() {
    return singleton<BattleScene>();
}

BattleScene::BattleScene() : HeroBattleScene({}) {
    listenOnStage(events::kDemonDefeated, {this, &BattleScene::dropGain});
    listenOnStage(events::kBossIscoming, {this, &BattleScene::bossAppear});
    onReply(commands::kBattleEnd, this, [this](const Reply& reply) {
        // A reply that arrives after `clean` finds no enemy and is ignored.
        if (enemy_) onBattleEnd(reply.fields());
    });
}

BattleScene::~BattleScene() = default;

// Setting up and cleaning up

void BattleScene::setAssistant(const struct_assist* assistant) {
    // Copies the assistant, so the caller's struct need not outlive the call; null removes the one
    // of the last battle. This has to come before `initBattle`, which builds the slot from it.
    assistant_ = assistant ? std::optional(*assistant) : std::nullopt;
}

// The order matters: the drops need the enemy's number of demons and the HUD its waves, so both
// come after it. A pause mask or result left by an earlier battle goes first.
bool BattleScene::initBattle(int dungeonType, int chapter, int stage) {
    dungeonType_ = dungeonType;
    chapter_ = chapter;
    stage_ = stage;
    addPauseMask(false);
    removeChildByTag(ResultLayer::kTag);

    const ConfigRow* row = configs()->getStage(dungeonType, chapter, stage);
    openField(createBackground(row), {"spine_effect.plist"});
    setMatrix(Matrix::create());
    enemy_ = Enemy::create(dungeonType, chapter, stage);
    layers_->getField()->addChild(enemy_);
    setClock(row);
    drops_ = std::make_unique<RewardDrops>(gains_, enemy_->getDemonNum());
    initBattleUI();
    preloadBattle();
    return true;
}

void BattleScene::preloadOpponent(Preloader& preloader, Preloader& afterMoves) {
    // The stars of the result are the campaign's alone.
    preloader.addSheet("spine_effect.plist");
    afterMoves.addSheet("anim_battle_result_star.plist");
    for (const char* music : {"battle_bg1.mp3", "battle_bg_boss.mp3"}) preloader.addMusic(music);
    for (const char* sound : {"battle_boss_appear.mp3", "battle_end_levelup.mp3"}) preloader.addSound(sound);
    for (const char* picture : {"eb_boss_appear.png", "ui_battle_result_mid_title_bg.png", "ui_main_diamond.png"}) {
        battle_preload::picture(preloader, picture);
    }
    for (const char* layout : {"template_battle_end.plist", "template_battleend_levelup_popup.plist"}) {
        battle_preload::layout(afterMoves, layout);
    }
    if (enemy_) enemy_->preload(preloader);
    // The result counts up the experience of the levels that the victory may bring, from the table.
    preloader.addStep([level = Player::getInstance()->getLevel()] {
        // For a player at level 7 this reads rows 7, 8 and 9. The level is captured when the step
        // is added, not when it runs.
        for (int line = level; line <= level + kLevelsAVictoryMayBring; ++line) configs()->getUserConfig(line);
    });
}

// A null row or an empty `time` means no limit and hides the clock.
void BattleScene::setClock(const Dictionary* stageRow) {
    const bool limited = stageRow && !stageRow->text("time").empty();
    secondsLeft_ = limited ? stageRow->integer("time") : kNoTimeLimit;
    layers_->setClockVisible(limited);
    if (limited) layers_->showTime(secondsLeft_);
}

void BattleScene::initBattleUI() {
    Layer* hud = layers_->getHud();
    progress_ = make<StageProgress>(enemy_->getNextWaveNum(), enemy_->getWaveNum());
    hud->addChild(progress_);
    // Built before the HUD, because the second callback below reads it. Without an assistant, the
    // null also drops the last battle's slot.
    assistantSlot_ = assistant_ ? make<AssistantSlot>(*assistant_) : nullptr;
    skills_ = buildHeroHud([](Hero* hero, int index) { return HeroSkill::forHero(*hero, index); },
                           [this, hud](Menu* skills) {
                               if (!assistantSlot_) return;
                               wireSkill(ui::add(skills, assistantSlot_->getSkill(), {111, 0.5}));
                               hud->addChild(assistantSlot_);
                               assistantSlot_->showTip();
                           });
}

// The enemy cleans up before the base class empties the scene. The pointers are cleared last,
// which turns a later `start`, `resumeFromCount` or delayed boss wave into nothing.
void BattleScene::clean() {
    removeChildByTag(ResultLayer::kTag);
    if (enemy_) enemy_->clean();
    HeroBattleScene::clean();
    Utils::cleanTexture("spine_effect");
    enemy_ = nullptr;
    assistantSlot_ = nullptr;
    skills_ = nullptr;
}

void BattleScene::onExit() {
    HeroBattleScene::onExit();
    stopReplies(commands::kTrialRelive, this);
}

// Starting

void BattleScene::start() {
    if (!enemy_) return;
    paused_ = true;
    if (guide::guiding) layers_->setClockVisible(false);
    layers_->setPauseButtonVisible(!guide::guiding && !guide::featureGuiding);

    if (tellStory()) return;
    if (guide::inPhase(Phase::kFirstBattle)) {
        matrix_->set2x3();
        enemy_->check();
        enemy_->pause();
    } else if (guide::inPhase(Phase::kThirdStage)) {
        guide::playStep(guide::thirdStage::kBattleStarts);
    } else {
        countBack(kCountFrom);
    }
}

// False lets `start` go on to the guide steps or the count-down: for other dungeon types, and for
// a stage whose story is already recorded.
bool BattleScene::tellStory() {
    if (dungeonType_ != kDungeonNormal || guide::checkStageRecorded(chapter_, stage_, guide::kStoryBeforeBattle)) {
        return false;
    }
    return guide::tellStoryBeforeBattle(chapter_, stage_);
}

void BattleScene::resumeFromCount(int count) {
    if (!enemy_) return;
    overlay_->removeAllChildren();
    if (count > 1) {
        countBack(count - 1);
        return;
    }
    // The first stage stops here, with the board checked and the enemy paused, for the guide to
    // speak. A later call, when the guide has left this step, resumes the enemy and runs the
    // battle.
    if (guide::atStep(Phase::kFirstStage, guide::campaign::kStageList)) {
        enemy_->check();
        enemy_->pause();
        matrix_->check();
        guide::playStep(guide::firstStage::kBattleBegins);
        return;
    }
    if (guide::inPhase(Phase::kFirstStage)) enemy_->resume();
    if (guide::atFeatureStep(FeatureGuide::kFriends, guide::friendsGuide::kAssistantChosen)) {
        guide::playFeatureStep(guide::friendsGuide::kBattleResumed);
    }

    run();
    if (guide::inPhase(Phase::kFirstBattle)) enemy_->resume();
    // The clock does not count down in a guided battle, so its time cannot run out.
    if (!guide::guiding) schedule(&BattleScene::updateTime, 1);
}

// Running

void BattleScene::tick(float) {
    AudioUtils::clearPool();
    if (enemy_->isCompleted()) {
        // Attacks still in flight are stepped until none is left; only then is the battle won. A
        // completed enemy also skips `checkLoss`, so a clock that runs out in the meantime no
        // longer loses it.
        stopMatrix();
        if (!hasAttacksInFlight()) return winBattle();
    } else {
        checkLoss();
        // Whatever started during the offer of a revive would not be paused.
        if (isNodePaused()) return;
    }
    progress_->showWave(enemy_->getNextWaveNum());
    stepAttacks();
}

HeroBattleScene::Targets BattleScene::checkOpponent() {
    // Braces evaluate their items from left to right, so `check` has run before the boss is looked
    // up.
    return {enemy_->check(), enemy_->bossExists(), enemy_->getBossIndex()};
}

// The clock stops at -1, a second after it has shown zero, and the next tick loses the battle.
void BattleScene::updateTime() {
    // From 1 the clock goes to 0, which is still shown, then to -1, which is not. A value already
    // negative ends the schedule without being lowered further.
    if (secondsLeft_ < 0 || --secondsLeft_ < 0) {
        unschedule(&BattleScene::updateTime);
        return;
    }
    progress_->showStars(StageProgress::starsFor(secondsLeft_));
    layers_->showTime(secondsLeft_);
}

void BattleScene::bossAppear() {
    AudioUtils::setBossStage(true);
    AudioUtils::playBattleBG();
    AudioUtils::playEffect("battle_boss_appear.mp3");
    Sprite* banner = ui::add(layers_->getTopEffects(), ui::sprite("eb_boss_appear.png"), {160, 240});
    banner->setOpacity(0);
    banner->runAction(act::sequence(bossWarning(), act::call([this] { sendBossWhenRunning(); }), act::removeSelf()));
}

// The warning plays on through a pause, but the scene's own actions wait, and so does the boss.
void BattleScene::sendBossWhenRunning() {
    if (isNodePaused()) {
        runAction(act::call(this, &BattleScene::sendBossWhenRunning));
    } else if (enemy_) {
        enemy_->sendBossWave();
    }
}

void BattleScene::dropGain(Event* event) {
    if (const Node* demon = event->getObject<Node>()) {
        // A demon's position does not include the enemy's origin, which has to be added for the
        // effect layer.
        drops_->onDefeat(demon->getPosition() + Enemy::kOrigin, getEffectLayer());
    }
}

// Pausing

void BattleScene::pause(bool paused) {
    if (!paused) addPauseMask(false);
    HeroBattleScene::pause(paused);
    // The cooldowns wait with the battle.
    if (!skills_) return;
    for (Node* child : skills_->getChildren()) {
        // The menu may hold children that are not hero skills; the cast skips them.
        if (auto* skill = dynamic_cast<HeroSkill*>(child)) paused ? skill->pauseCD() : skill->resumeCD();
    }
}

void BattleScene::pauseOpponent(bool paused) {
    paused ? enemy_->pause() : enemy_->resume();
}

void BattleScene::addPauseMask(bool shown) {
    if (pauseMask_) pauseMask_->removeFromParent();
    pauseMask_ = shown ? MaskLayer::create(0) : nullptr;
    addChild(pauseMask_);
}

// Skills

bool BattleScene::isOpponentAimedAt() const {
    return enemy_->isCrosshairEnabled();
}

void BattleScene::aimAtOpponent(bool aiming) {
    aiming ? enemy_->enableCrosshairs() : enemy_->disableCrosshairs();
}

void BattleScene::addCrosshairs() {
    if (enemy_) aimAtOpponent(true);
}

// A guided skill cannot be called off.
void BattleScene::handleHeroSkill(HeroSkill* skill) {
    // Without a target the tap is ignored, and no guide step is played for it.
    if (!hasTargets()) return;
    const bool lesson = guide::atStep(Phase::kSecondStage, guide::secondStage::kSkillReady);
    if (lesson) {
        // A second tap while aiming could call the skill off, so the lesson ignores it.
        if (isAiming()) return;
        guide::playStep(guide::secondStage::kSkillUsed);
    }
    if (guide::inFeatureGuide(FeatureGuide::kFriends) && guide::featureStep() < guide::friendsGuide::kSkillNamed) {
        if (isAiming()) return;
        guide::playFeatureStep(guide::friendsGuide::kSkillUsed);
    }
    HeroBattleScene::handleHeroSkill(skill);
    // The lesson's skill waits for its target, whatever else is tapped.
    if (lesson && skill) skill->stopListening(events::kHeroSkillCanceled);
}

int BattleScene::specialRemove(Soldier* soldier, int mode, int buffKind, int value, int count) {
    if (guide::atStep(Phase::kSecondStage, guide::secondStage::kSkillReady)) {
        guide::playStep(guide::secondStage::kSkillRemoval);
    }
    return HeroBattleScene::specialRemove(soldier, mode, buffKind, value, count);
}
