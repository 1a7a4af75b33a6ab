/*
 * Runs a castle battle from the server's opening reply to the result popup. `initBattle` builds
 * the field, the base and the hero's display; `start` counts down, and `resumeFromCount` then sets
 * the battle and its one-second clock going. Each `tick` lets `pvp_rules::decide` judge the state,
 * and any outcome but a running battle ends in `finish`, which sends the result; the server's
 * answer comes back to `onBattleEnd`. `enemy_` doubles as the mark that a battle is set up:
 * `start`, `tick` and the reply handler do nothing while it is null.
 */
#include "pvp/battle/PvPBattleScene.h"

#include "battle/board/Matrix.h"
#include "battle/common/BattleLayers.h"
#include "battle/common/BattleOverlay.h"
#include "battle/common/BattlePreload.h"
#include "battle/hud/HeroPanel.h"
#include "battle/hud/ManaBar.h"
#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/PlatformManager.h"
#include "core/Reply.h"
#include "core/ResultCodes.h"
#include "core/Singleton.h"
#include "core/Utils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Preloader.h"
#include "engine/widgets/MessageBox.h"
#include "model/Player.h"
#include "model/replies/Defender.h"
#include "model/replies/PvPReplies.h"
#include "model/units/Hero.h"
#include "pvp/battle/Castle.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/HeroPvPSkill.h"
#include "pvp/battle/PvPBattleEndPopup.h"
#include "pvp/battle/PvPBattleRules.h"
#include "pvp/battle/PvPMatrix.h"
#include "pvp/battle/Tower.h"
#include "pvp/battle/TowerSkill.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

// `start` asks for count 2; `resumeFromCount(2)` asks for count 1, and `resumeFromCount(1)` lets
// the battle run.
constexpr int kCountFrom = 2;
constexpr Point kNamePlace{160, 470};

}  // namespace

// Static, because the constructor passes the result to the base class before this object's own
// members exist.
HeroBattleScene::Style PvPBattleScene::style() {
    return {.hudAboveTopEffects = true,
            .borderZOrder = 1,
            .trailImage = "ub_herohpbar_under.png",
            .blinksWhenLow = false,
            .orbTexture = "anim_manaorb_flying.png",
            .orbParticles = 150,
            .orbSize = 55,
            .secondTapCancelsAim = false,
            .pvp = true};
}

PvPBattleScene* PvPBattleScene::getInstance() {
    return singleton<PvPBattleScene>();
}

PvPBattleScene::PvPBattleScene() : HeroBattleScene(style()) {
    SpriteFrameCache::getInstance()->addSheet("effect_pvp_battle.plist");
    listenOnStage(events::kHomePressed, [this](Event*) { pausePop(this); });
    // Registered once for the scene, which serves many battles, so a reply that arrives after
    // `clean` finds `enemy_` null and is dropped.
    onReply(commands::kPvpBattleEnd, this, [this](const Reply& reply) {
        if (enemy_) onBattleEnd(reply);
    });
}

PvPBattleScene::~PvPBattleScene() = default;

// Setting up and cleaning up

bool PvPBattleScene::initBattle(const Reply& reply) {
    // The reply is read in full before anything is built, so a failure here leaves no half-made
    // battle behind.
    const std::optional<Defender> defender = Defender::read(reply);
    if (!defender) return false;

    openField(Sprite::create("background_pvp.jpg"));
    SpriteFrameCache::getInstance()->addSheet("effect_pvp_battle.plist");
    setMatrix(PvPMatrix::create());
    enemy_ = EnemyBase::create(*defender);
    layers_->getField()->addChild(enemy_);

    buildHeroHud([](Hero* hero, int index) { return HeroPvPSkill::forHero(*hero, index); });
    // The scene is reused, so the clock still holds what the last battle left, such as -1, until
    // it is set here.
    secondsLeft_ = pvp_rules::kBattleSeconds;
    layers_->setClockVisible(true);
    layers_->showTime(secondsLeft_);
    showOpponentName(defender->nickname);
    preloadBattle();
    return true;
}

// The first queue takes what the towers need to shoot and cast. `afterMoves` takes what can only
// show later: the pictures and layouts of the result, and the castle's fall.
void PvPBattleScene::preloadOpponent(Preloader& preloader, Preloader& afterMoves) {
    preloader.addSheet("effect_pvp_battle.plist");
    for (const char* picture : {"ui_pvp_lottery_back0.png", "ui_pvp_lottery_back1.png"}) {
        battle_preload::picture(afterMoves, picture);
    }
    for (const char* layout :
         {"template_pvpbattle_end.plist", "template_lootbattle_end.plist", "template_pvpbattle_lose.plist"}) {
        battle_preload::layout(afterMoves, layout);
    }
    if (!enemy_) return;
    // The castle is one of the buildings; it falls only after moves.
    for (const Tower* building : enemy_->getTowerGrid()->items<Tower>()) {
        // Placeholders have a type of 0 or -1 and therefore no attack sound to load.
        if (building->getType() > 0) preloader.addSound(formatText("tower%d_attack_effect.mp3", building->getType()));
        // The step copies the gem and the level instead of keeping the pointer, so it does not
        // depend on the building still being there when it runs.
        preloader.addStep(
            [gem = building->getGem(), level = building->getLevel()] { TowerSkill::preload(gem, level); });
        if (const auto* castle = dynamic_cast<const Castle*>(building)) afterMoves.addSheet(castle->fallSheet());
    }
}

void PvPBattleScene::showOpponentName(const std::string& name) {
    Layer* hud = layers_->getHud();
    ui::add(hud, ui::sprite("uc_name_bg.png"), kNamePlace);
    ui::add(hud, ui::named(ui::label(name, 12, {255, 242, 28}), "opponentName"), kNamePlace);
}

void PvPBattleScene::clean() {
    // The base cleans itself up first, while the scene around it still stands. The pointer is
    // dropped last, and from then on the scene counts as having no battle.
    if (enemy_) enemy_->clean();
    HeroBattleScene::clean();
    Utils::cleanTexture("items");
    enemy_ = nullptr;
}

void PvPBattleScene::onEnter() {
    HeroBattleScene::onEnter();
    PlatformManager::getInstance()->hideToolbar();
}

void PvPBattleScene::updateMP(Event* event) {
    // `BurnMP(30)` sends 300, which is read as tenths and takes 30 points; a value of 2 takes two
    // whole segments, which is why the segment size is passed along.
    if (event) loseMana(pvp_rules::manaLoss(event->getInteger(), manaBar_->getSegmentSize()));
}

// The flow

void PvPBattleScene::start() {
    if (!enemy_) return;
    paused_ = true;
    // Either kind of guide hides the clock and the pause button, but only `guide::guiding` keeps
    // the clock from being started in `resumeFromCount`.
    const bool guided = guide::guiding || guide::featureGuiding;
    layers_->setClockVisible(!guided);
    layers_->setPauseButtonVisible(!guided);
    countBack(kCountFrom);
}

void PvPBattleScene::resumeFromCount(int count) {
    if (!enemy_) return;
    // The finished count is cleared away before the next one is added or the battle starts.
    overlay_->removeAllChildren();
    if (count > 1) {
        countBack(count - 1);
        return;
    }
    run();
    if (guide::inPhase(guide::Phase::kFirstBattle)) enemy_->resume();
    // Without this timer `secondsLeft_` stays at its full 180, so a guided battle cannot be lost
    // on time.
    if (!guide::guiding) schedule(&PvPBattleScene::updateTime, 1);
}

void PvPBattleScene::tick(float) {
    if (!enemy_) return;  // No battle has been set up.
    AudioUtils::clearPool();
    // A beaten base stops the board at once, yet the battle may go on for some frames: `decide`
    // reports the win only when no attack is in flight, and `stepAttacks` below keeps moving those
    // that are.
    if (enemy_->isCompleted()) stopMatrix();
    // Every outcome but `kRunning` returns from here, so attacks are not stepped again once the
    // result is on its way.
    switch (pvp_rules::decide(enemy_->isCompleted(), hasAttacksInFlight(), secondsLeft_, heroPanel_->hasFallen())) {
        case pvp_rules::Outcome::kWon: return finish(true);
        case pvp_rules::Outcome::kOutOfTime: return finish(false);
        case pvp_rules::Outcome::kHeroFell: return loseBattle();
        case pvp_rules::Outcome::kRunning: break;
    }
    stepAttacks();
}

// The clock shows zero for a second, then stops at -1, and the next tick loses the battle.
void PvPBattleScene::updateTime() {
    // The test sees the value before it is lowered: 1 passes and 0 is shown; a second later 0
    // fails, -1 is stored and the timer ends, so the display never gets a negative number.
    if (secondsLeft_-- < 1) {
        unschedule(&PvPBattleScene::updateTime);
        return;
    }
    layers_->showTime(secondsLeft_);
}

HeroBattleScene::Targets PvPBattleScene::checkOpponent() {
    // Without a base the empty `Targets` tells the shared battle code that there is nothing to
    // hit.
    if (!enemy_) return {};
    return {enemy_->check(), enemy_->bossExists(), enemy_->getBossIndex()};
}

void PvPBattleScene::pauseOpponent(bool paused) {
    if (!enemy_) return;
    paused ? enemy_->pause() : enemy_->resume();
}

bool PvPBattleScene::isOpponentAimedAt() const {
    return enemy_ && enemy_->isCrosshairEnabled();
}

void PvPBattleScene::aimAtOpponent(bool aiming) {
    if (!enemy_) return;
    aiming ? enemy_->enableCrosshairs() : enemy_->disableCrosshairs();
}

// The end

void PvPBattleScene::loseBattle() {
    pause(false);
    finish(false);
}

// Every way to the end stops all timers at once, so the result is sent once; only a retry sends it again.
void PvPBattleScene::finish(bool won) {
    // Kept in a member because both a retry and `showResult` need it after this call has returned.
    won_ = won;
    haltAtEnd();
    resendBattleEndCmd();
}

void PvPBattleScene::resendBattleEndCmd() {
    // Built from members alone, so a retry repeats exactly the first request: 1 for a win or 0 for
    // a loss, then the battle type.
    sendCommand(commands::kPvpBattleEnd, won_ ? 1 : 0, battleType_);
}

void PvPBattleScene::onBattleEnd(const Reply& reply) {
    paused_ = true;
    const PvPBattleEndReply result = PvPBattleEndReply::read(reply);
    const int code = result.code;
    // The server refuses the battle, so there is no result to show: the player gets a message that
    // fits the battle type, and the event closes the scene.
    if (code == results::kNoBattlesLeft) {
        engine::MessageBox::show(
            Configs::getText(battleType_ == 0 ? "msg_run_out_of_ladder_times" : "msg_run_out_of_loot_times"));
        dispatch(events::kClosePvpBattle);
        return;
    }
    // Must be tested before the general failure below, which gives the battle up; here the same
    // result can still be sent again.
    if (code == Reply::kNetworkFailure)
        return offerRetry(Stake::kRewards | Stake::kCastle, [this] { resendBattleEndCmd(); });
    // The honour, the resources and the ranking ride on the result, which the server may have counted.
    if (code != Reply::kSuccess) return abandonUnknownBattle(Stake::kRewards | Stake::kCastle);
    showResult(result);
}

void PvPBattleScene::showResult(const PvPBattleEndReply& reply) {
    pauseNode();
    if (enemy_) enemy_->pause();
    AudioUtils::stopBG(true);
    AudioUtils::playEffect(won_ ? "battle_win.mp3" : "battle_lose.mp3");
    overlay_->dismiss();

    // Read before `storeTotals` overwrites the account's rank; after it the popup would get the
    // new rank as the old one.
    const int originRank = Player::getInstance()->getPvPRanking();
    pvp_rules::storeTotals(reply);

    PvPBattleEndPopup* popup = PvPBattleEndPopup::create();
    popup->setData(pvp_rules::endData(reply, won_, battleType_, originRank));
    // The clock tells the two defeats apart: it stands at -1 when time ran out, while a hero who
    // falls with 40 seconds left leaves it at 40.
    if (!won_) popup->setLoseType(pvp_rules::loseType(secondsLeft_));
    ask(popup);
    halt();
}
