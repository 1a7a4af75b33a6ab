/*
 * Holds what battles against any opponent have in common: the layers, the board, the attacks under
 * way, pausing and leaving. openField() drops the last battle and lays the background, setMatrix()
 * brings the board, and run() starts the tick. From then on matrix_ doubles as the sign that a
 * battle is on, and many methods do nothing without it. stepAttacks() carries launched attacks
 * from the board to the opponent's targets. halt() stops the schedules, while dropBattle() and
 * clean() let go of the battle's parts.
 */
#include "battle/common/HeroBattleScene.h"

#include "battle/attack/Attack.h"
#include "battle/board/Matrix.h"
#include "battle/buffs/BuffList.h"
#include "battle/common/AttacksInFlight.h"
#include "battle/common/BattleLayers.h"
#include "battle/common/BattleOverlay.h"
#include "battle/common/Feedback.h"
#include "battle/hud/HeroPanel.h"
#include "battle/hud/HeroShield.h"
#include "battle/hud/ManaBar.h"
#include "battle/popups/PausePopup.h"
#include "core/AudioUtils.h"
#include "core/PlatformManager.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Preloader.h"
#include "engine/widgets/MessageBox.h"
#include "model/UnknownOutcome.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr int kCritBuff = 1;
/// Long enough to read the toast, which leaves with the scene.
constexpr float kRefusalSeconds = 1.5f;

void loadSheets() {
    for (const char* sheet : {"effect_battle.plist", "items.plist"}) SpriteFrameCache::getInstance()->addSheet(sheet);
}

bool isInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    // The walk ends at the ancestor or at null, so a null node is inside nothing, and a node
    // counts as inside itself.
    return node != nullptr;
}

void leaveTutorial() {
    Director::getInstance()->popScene();
    guide::exit();
}

}  // namespace

HeroBattleScene::HeroBattleScene(const Style& style)
    : style_(style),
      attacks_(std::make_unique<AttacksInFlight>()),
      shield_(std::make_unique<HeroShield>()),
      preloader_(std::make_unique<Preloader>()),
      afterMoves_(std::make_unique<Preloader>(Preloader::Handing::kWhenAsked)) {
    Random::seed(Clock::now());
    loadSheets();
    ui::add(this, TextureUtils::getBattleBorderSprite(), ui::windowCentre(), style.borderZOrder);
    layers_ = make<BattleLayers>(style.hudAboveTopEffects, Handler{this, &HeroBattleScene::pausePop});
    addChild(layers_);
    // The overlay gets no parent here; it attaches itself to the scene when it has something to
    // show.
    overlay_ = make<BattleOverlay>();
    heroPanel_ = make<HeroPanel>();
    manaBar_ = make<ManaBar>(0);

    listenOnStage(events::kHeroMpDecrease, [this](Event* event) { updateMP(event); });
    // Unlike the mana event, this one is heard even when the scene is not running; resume() itself
    // ignores it unless the battle is paused.
    listenAlways(style.pvp ? events::kResumePvpBattle : events::kResumeBattle, [this] { resume(); });
}

// Defaulted here, where the classes held by std::unique_ptr are complete, as their deletion
// requires.
HeroBattleScene::~HeroBattleScene() = default;

void HeroBattleScene::listenOnStage(std::string_view event, Callback<Event*> callback) {
    listenAlways(event, [this, callback = std::move(callback)](Event* heard) {
        // The test is made when the event arrives, not when the listener is added, so one
        // registration serves battle after battle.
        if (isRunning() && matrix_) callback(heard);
    });
}

// Setting up and cleaning up

void HeroBattleScene::openField(Sprite* background, std::initializer_list<const char*> extraSheets) {
    AudioUtils::setBossStage(false);
    loadSheets();
    for (const char* sheet : extraSheets) SpriteFrameCache::getInstance()->addSheet(sheet);
    halt();
    // The old battle must go before the new background comes, since dropBattle() empties the field
    // layer.
    dropBattle();
    // A guide can take the player home from under the result popup, and a shake can be cut short.
    for (PopupManager* queue :
         {PopupManager::getInstance(), static_cast<PopupManager*>(ContentPopupManager::getInstance())}) {
        // A queue is cleared only when its current popup lies within this scene; popups shown
        // elsewhere stay.
        if (isInside(queue->getCurPop(), this)) queue->clear();
    }
    stopAllActions();
    setPosition(0, 0);
    ui::add(layers_->getField(), background, {0, ui::kDesignSize.height}, anchor::kTopLeft);
}

void HeroBattleScene::setMatrix(Matrix* matrix) {
    matrix_ = matrix;
    layers_->getField()->addChild(matrix);
}

// The pointers are reset together with the layers, so that later calls find no battle instead of
// parts of the old one.
void HeroBattleScene::dropBattle() {
    overlay_->dismiss();
    attacks_->clear();
    shield_->clear();
    layers_->clear();
    matrix_ = nullptr;
    targets_ = {};
    buffs_ = nullptr;
    redEdge_ = nullptr;
    aimingSkill_ = nullptr;
}

void HeroBattleScene::clean() {
    // The board is cleaned first, because dropBattle() forgets it.
    if (matrix_) matrix_->clean();
    for (const char* art : {"anim_manaorb_flying.png", "anim_heroskill_available", "effect_battle"}) {
        Utils::cleanTexture(art);
    }
    halt();
    dropBattle();
    preloader_->clear();
    afterMoves_->clear();
}

void HeroBattleScene::onExit() {
    Scene::onExit();
    PlatformManager::getInstance()->showToolbar();
    unschedule(&HeroBattleScene::tick);
    // Whatever the battle still asks would be answered over the home page, by a battle that has been cleaned.
    withdrawQuestions();
}

// The flow

void HeroBattleScene::countBack(int count) {
    overlay_->showCount(this, count, [this, count] { resumeFromCount(count); });
    // The scene stands still while the count is shown; run() is the counterpart that resumes it
    // and removes the overlay.
    pauseNode();
}

void HeroBattleScene::run() {
    overlay_->dismiss();
    resumeNode();
    paused_ = false;
    if (matrix_) schedule(&HeroBattleScene::tick);
}

void HeroBattleScene::halt() {
    paused_ = true;
    unscheduleAll();
}

void HeroBattleScene::haltAtEnd() {
    halt();
    if (matrix_) matrix_->hideHint();
    // A battle lost before any move still shows its result.
    afterMoves_->deliver();
}

void HeroBattleScene::pause(bool paused) {
    // Without a board there is nothing to pause, but a resume is let through, so that paused_ can
    // still be cleared.
    if (paused && !matrix_) return;
    paused ? pauseNode() : resumeNode();
    if (matrix_) {
        pauseOpponent(paused);
        paused ? matrix_->pause() : matrix_->resume();
    }
    // The buff row keeps its schedule and merely skips its ticks while this flag is set.
    if (buffs_) buffs_->setPaused(paused);
    pauseAttack(paused);
    paused_ = paused;
}

void HeroBattleScene::pausePop(Ref* sender) {
    if (guide::guiding) return;
    if (paused_) {
        // During a pause, a call with a sender resumes the battle, and one without a sender leaves
        // it paused. Neither opens a second popup.
        if (sender) pause(false);
        return;
    }
    pause(true);
    PausePopup* popup = PausePopup::create();
    popup->setPvP(style_.pvp);
    ask(popup);
}

void HeroBattleScene::resume(Ref*) {
    if (paused_) pause(false);
}

void HeroBattleScene::offerRetry(Stake stakes, std::function<void()> retry) {
    // Kept for leaveUnanswered(), which the cancel button calls without arguments.
    unanswered_ = stakes;
    NormalPopup* dialog = NormalPopup::create(Configs::getText("ui_time_out"), true, true);
    dialog->addConfirmHandler([retry = std::move(retry)] { retry(); });
    dialog->setConfirmOption(Configs::getText("ui_retry"));
    dialog->setCancelOption(Configs::getText("ui_cancel"));
    dialog->addCancelHandler({this, &HeroBattleScene::leaveUnanswered});
    dialog->setNoClose();
    ask(dialog);
}

void HeroBattleScene::leaveUnanswered() {
    // The server may have carried the command out all the same. Out of the tutorial the battle stays for a moment, for
    // the word of that to be read where it is shown.
    if (!guide::guiding) return abandonUnknownBattle(unanswered_);
    exitBattle();
    outcome::reportUnknown(unanswered_);
}

void HeroBattleScene::exitBattle() {
    if (!guide::guiding) {
        // The battle does not close itself here: it sends the event of its kind and leaves the
        // closing to the listener.
        dispatch(style_.pvp ? events::kClosePvpBattle : events::kCloseBattle);
        return;
    }
    leaveTutorial();
    engine::MessageBox::show(Configs::getText("ui_network_problem"));
}

void HeroBattleScene::showBattleTip(const char* key) {
    showTipIn("battle", key);
}

void HeroBattleScene::abandonUnknownBattle(Stake stakes) {
    if (guide::guiding) {
        leaveTutorial();
    } else {
        // The hold keeps touches away for 1.5 seconds before the exit, while the report below goes
        // out at once. In the tutorial the scene is popped first and the report follows.
        overlay_->hold(this, kRefusalSeconds, [this] { exitBattle(); });
    }
    outcome::reportUnknown(stakes);
}

// Attacks

void HeroBattleScene::addAttack(Attack* attack) {
    attacks_->add(attack, layers_->getEffects());
}

void HeroBattleScene::pauseAttack(bool paused) {
    attacks_->pause(paused);
}

bool HeroBattleScene::hasAttacksInFlight() const {
    return !attacks_->empty();
}

// The order matters: new attacks join the list and the targets are looked up afresh before step(),
// so an attack launched by this call already acts in it, on current targets.
void HeroBattleScene::stepAttacks() {
    if (!matrix_) return;
    if (matrix_->isAstir()) afterMoves_->deliver();
    const Array* launched = matrix_->check();
    if (launched && launched->count() > 0) {
        if (guide::atStep(guide::Phase::kFirstBattle, guide::firstBattle::kSwipe)) {
            // The first launch in the tutorial's swipe step hides the hint, and 1.5 seconds later
            // the next step plays.
            guide::hidePhaseStep();
            runAction(act::after(1.5f, [] { guide::playStep(guide::firstBattle::kFirstMatch); }));
        }
        // Taken from the back: of three launched attacks, number 2 is added first and number 0
        // last, and AttacksInFlight steps them in that order.
        for (int i = launched->count() - 1; i >= 0; --i) addAttack(launched->at<Attack>(i));
    }
    targets_ = checkOpponent();
    attacks_->step(targets_.units, targets_.bossExists, targets_.bossIndex);
}

// The board

int HeroBattleScene::specialRemove(Soldier* soldier, int mode, int buffKind, int value, int count) {
    // Without a board the answer is 0.
    return matrix_ ? matrix_->specialRemove(soldier, mode, buffKind, value, count) : 0;
}

void HeroBattleScene::setBuff(Array* icons, int kind, int value, bool firstFlag, bool secondFlag) {
    // For kinds other than kCritBuff only the part above 100 reaches the board: 130 becomes 30,
    // while a kCritBuff of 130 stays 130.
    if (matrix_) matrix_->setBuff(icons, kind, kind == kCritBuff ? value : value - 100, firstFlag, secondFlag);
}

void HeroBattleScene::removeBuff(int kind) {
    if (matrix_) matrix_->removeBuff(kind);
}

void HeroBattleScene::clearDebuff() {
    if (matrix_) matrix_->clearDebuff();
}

void HeroBattleScene::stopMatrix() {
    if (matrix_) matrix_->stop(true);
}

// Effects

Layer* HeroBattleScene::getEffectLayer() const {
    return layers_->getEffects();
}

void HeroBattleScene::addEffectNode(Node* node) {
    layers_->getEffects()->addChild(node);
}

void HeroBattleScene::clearEffectNode(Node* node) {
    layers_->getEffects()->removeChild(node);
}

void HeroBattleScene::removeEffectNode(Node* node) {
    layers_->getEffects()->removeChild(node, false);
}

void HeroBattleScene::addTopEffectNode(Node* node) {
    layers_->getTopEffects()->addChild(node);
}

void HeroBattleScene::clearTopEffectNode(Node* node) {
    // The null test covers only this call; the removal below is made either way.
    if (node) node->stopAllActions();
    layers_->getTopEffects()->removeChild(node);
}

void HeroBattleScene::removeTopEffectNode(Node* node) {
    layers_->getTopEffects()->removeChild(node, false);
}

void HeroBattleScene::shaking(int times) {
    // The scene itself is moved, with all its layers. One shake takes 0.12 seconds, so three take
    // 0.36, and each brings the scene back to its place.
    runAction(act::repeat(feedback::shake(), times));
}

void HeroBattleScene::playUltAnim(int soldierType) {
    if (guide::inPhase(guide::Phase::kFirstStage)) guide::hidePhaseStep();
    // A soldier without a portrait gets no cut-in and no callback, so resumeFromUltAnim() is not
    // called from here.
    overlay_->showCutIn(this, soldierType, [this] { resumeFromUltAnim(); });
}

void HeroBattleScene::resumeFromUltAnim() {
    // The cut-in leaves its sheet in place when it ends; without this call touches would stay
    // blocked.
    overlay_->dismiss();
}
