/*
 * Runs the trial tower's step of the dungeon screen: the current floor with its fight button, the
 * reward and rank popups, and the commands that skip through floors or reset the climb. `show`
 * slides the buttons in and then calls `showTrialContent`, which builds the floor and sets
 * `inUse_`. A skip takes time on the server, so a one-second tick shows the time left and rebuilds
 * the content once the stored floor has changed. Replies can arrive while the step is hidden, so
 * the tick and the rebuild after a reset depend on `inUse_`, which `hide` and `detach` clear.
 */
#include "campaign/trial/TrialStep.h"

#include "campaign/DungeonContent.h"
#include "campaign/Notices.h"
#include "campaign/chapter/ChapterLayer.h"
#include "campaign/chapter/Slides.h"
#include "campaign/trial/TrialLayer.h"
#include "campaign/trial/TrialRankPopup.h"
#include "campaign/trial/TrialRewardPopup.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "model/AccountChanges.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "model/replies/TowerReplies.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr Color kTitleColor{8, 252, 255};
constexpr Color kResetsColor{0, 255, 0};
constexpr Color kWaitColor{255, 0, 0};

int secondsToWait() {
    return HomeScene::get()->getTrialWaitingTime();
}

bool isWaiting() {
    return secondsToWait() > 0;
}

void viewTrialReward(Node* asker) {
    TrialRewardPopup* popup = TrialRewardPopup::create();
    popup->showRewards();
    ContentView::askFrom(asker, popup);
}

void viewTrialRank(Node* asker) {
    TrialRankPopup* popup = TrialRankPopup::create();
    popup->showRank();
    ContentView::askFrom(asker, popup);
}

}  // namespace

TrialStep* TrialStep::create(DungeonContent& screen) {
    TrialStep* step = construct<TrialStep>(screen);
    // A step whose `init` fails is given to the caller as null.
    return step->init() ? step : nullptr;
}

bool TrialStep::init() {
    bottomLayer_ = ui::add(this, ui::group());
    topLayer_ = ui::add(this, ui::group());
    contentLayer_ = ui::add(this, ui::group());

    ui::add(topLayer_, imageButton("ui_circle_button_bonus_preview", [this] { viewTrialReward(this); }), {0, 0});
    ui::add(topLayer_, imageButton("ui_circle_button_rank", [this] { viewTrialRank(this); }), {65, 0});
    ui::add(bottomLayer_, imageButton("ui_circle_button_sweep", {this, &TrialStep::instantTrialPopup}), {123, 85});
    ui::add(bottomLayer_, imageButton("ui_circle_button_reset", {this, &TrialStep::resetTrialPopup}), {197, 85});
    resetLabel_ = ui::add(bottomLayer_, ui::label("", 12, kResetsColor), {175, 40}, anchor::kLeft);
    // Made once and given a parent later: `addFloor` puts it into the content layer on each
    // rebuild, after the layer has been emptied.
    instantLabel_ = ui::label("", 12, kWaitColor);

    onReply(commands::kTrialProgress, this, &TrialStep::onTrialProgress);
    onReply(commands::kInstantTrial, this, &TrialStep::onInstantTrial);
    onReply(commands::kResetTrial, this, &TrialStep::onResetTrial);
    return true;
}

void TrialStep::open() {
    // The portal goes into the chapter layer's picture, not into this step, so `open` adds it once
    // and `show` can be repeated without adding another.
    screen_.getChapterLayer()->getPicture()->addChild(TrialLayer::create());
    show();
}

void TrialStep::show() {
    if (!beginShowing()) return;
    selectStage(Player::getInstance()->getTrialCurrentStage());
    showResetsLeft(Player::getInstance()->getTrialResetTimes());
    // The content follows a third of "stage_in_sec" after the top buttons have slid in, and
    // `inUse_` stays false until then.
    slides::from(topLayer_, {360, 405},
                 act::sequence(slides::stepIn({-100, 0}, {-40, 0}),
                               act::after(slides::seconds("stage_in_sec") / 3, {this, &TrialStep::showTrialContent})));
    slides::from(bottomLayer_, {0, -110}, slides::stepIn({0, 85}, {0, 25}));
}

bool TrialStep::hide() {
    // When hiding is refused nothing changes: the step stays in use and its tick goes on.
    if (!beginHiding()) return false;
    // Cleared before the slide starts, so a reply arriving during it can't start the tick again.
    inUse_ = false;
    unschedule(&TrialStep::updateTrialInstantTime);
    topLayer_->runAction(slides::stepOut({140, 0}));
    bottomLayer_->runAction(slides::stepOut({0, -110}));
    return true;
}

void TrialStep::detach() {
    inUse_ = false;
    // Timers only wait while the step is off the screen, and the tick belongs to the step in use.
    unschedule(&TrialStep::updateTrialInstantTime);
    contentLayer_->removeAllChildren();
    ChallengeStep::detach();
}

void TrialStep::showTrialContent() {
    finishShowing();
    // Must come before `followWait`, because `restartTick` does nothing while the step is not in
    // use.
    inUse_ = true;
    contentLayer_->removeAllChildren();
    // Remembered so that the tick can tell when the player's stored floor has moved on from the
    // one drawn.
    shownFloor_ = Player::getInstance()->getTrialCurrentStage();
    selectStage(shownFloor_);
    // There is no row beyond the top floor.
    const Dictionary* row = configs()->getStage(kDungeonTrial, screen_.chapter, shownFloor_);
    // Past the top floor the content stays empty, with no fight button and no countdown.
    if (!row) return;
    addFloor(row);
    followWait();
}

void TrialStep::addFloor(const Dictionary* row) {
    looks::loadSheet("stage_icon.plist");
    const std::string picture = formatText("stageicon_%s.png", row->text("stageicon"));
    FixedButton* fight =
        FixedButton::createCustom(ui::sprite(picture), ui::sprite(picture), {this, &TrialStep::fightTrial});

    ui::add(contentLayer_, ui::label(Configs::getText("ui_stage_title", shownFloor_), 20, kTitleColor), {160, 337});
    ui::add(contentLayer_, ui::named(fight, "trialFloor"), {160, 217});
    ui::add(contentLayer_, ui::sprite("ui_chapter_arrow.png"), {160, 274}, 100)->runAction(slides::bob());
    ui::add(contentLayer_, ui::paragraph(row->text("monsterInfo"), 12, 110, color::kWhite, HAlign::kCenter), {160, 180},
            anchor::kTop);
    // The text is blanked because the label still holds what it said before the rebuild; a running
    // wait fills it again at the next tick.
    ui::add(contentLayer_, instantLabel_.get(), {115, 118})->setString("");
}

void TrialStep::showResetsLeft(int resets) {
    resetLabel_->setString(Configs::getText("ui_trial_reset_times", resets));
}

void TrialStep::followWait() {
    // Asks the home scene for the time left, so a new wait has to be stored there first.
    if (isWaiting()) restartTick();
}

void TrialStep::restartTick() {
    // A reply may come while the step is hidden; `showTrialContent` picks up a running wait when
    // the step is next shown.
    if (!inUse_) return;
    // Removing the old timer first keeps a single tick running, however many replies restart it.
    unschedule(&TrialStep::updateTrialInstantTime);
    schedule(&TrialStep::updateTrialInstantTime, 1);
}

// The tick outlasts the wait, because the new floor arrives with a reply that comes some time after its end.
void TrialStep::updateTrialInstantTime() {
    if (const int seconds = secondsToWait(); seconds > 0) {
        // 3725 seconds become "01:02:05": 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 5 are
        // left over.
        const std::string time = formatText("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
        instantLabel_->setString(Configs::getText("ui_trial_instant_remaining_time_text", time));
        return;
    }
    instantLabel_->setString("");
    // While the stored floor is still the old one the tick just runs on and compares again a
    // second later.
    if (shownFloor_ != Player::getInstance()->getTrialCurrentStage()) showTrialContent();
}

void TrialStep::fightTrial() {
    // The notice is for a wait on a screen that isn't busy; on a busy one the tap goes on to
    // `challenge`, even during a wait.
    if (!screen_.layerBusy && isWaiting()) return showNotice("tip_trial_instanting_nobattlestart");
    challenge();
}

void TrialStep::instantTrialPopup() {
    if (isWaiting()) return showNotice("tip_trial_instanting");
    // The question names the player's record, while the command sends the current floor, read when
    // the answer's handler runs rather than when the question is put.
    ContentView::askFrom(this, Configs::getText("ui_trial_willu_instant", Player::getInstance()->getTrialRecord()),
                         [] { sendCommand(commands::kInstantTrial, Player::getInstance()->getTrialCurrentStage()); });
}

void TrialStep::resetTrialPopup() {
    if (isWaiting()) return showNotice("tip_trial_instanting");
    // Checked before asking, so a player without resets gets a notice instead of a question.
    if (Player::getInstance()->getTrialResetTimes() < 1) return showNotice("tip_trial_lack_resettime");
    ContentView::askFrom(this, Configs::getText("ui_trial_willu_reset"), [] { sendCommand(commands::kResetTrial, 1); });
}

void TrialStep::onInstantTrial(const Reply& reply) {
    const InstantTrialReply skip = InstantTrialReply::read(reply);
    if (skip.code != Reply::kSuccess) {
        // Refusals with a known reason get their own tip, and `kNothing` says that no goods were
        // at stake.
        return showUncertainRefusal(skip.code,
                                    {{results::kInstantTrialRunning, "tip_trial_instanting"},
                                     {results::kNothingToSkip, "tip_trial_instant_noneed"}},
                                    Stake::kNothing);
    }
    // Has to precede `followWait`, which reads the remaining time back from the home scene and
    // would otherwise find no wait to follow.
    HomeScene::get()->startWaitingTrialReward(skip.seconds);
    followWait();
}

void TrialStep::onResetTrial(const Reply& reply) {
    const ResetTrialReply reset = ResetTrialReply::read(reply);
    if (reset.code != Reply::kSuccess) {
        return showUncertainRefusal(reset.code,
                                    {{results::kNoResetsLeft, "tip_trial_lack_resettime"},
                                     {results::kNothingToReset, "tip_trial_reset_noneed"},
                                     {results::kInstantTrialRunning, "tip_trial_instanting"}},
                                    Stake::kNothing);
    }
    // Stored first, because the label and the rebuilt content below both read their values back
    // from `Player`.
    account::takeTrialProgress(reset.floor, reset.record, reset.resetsLeft);
    showResetsLeft(Player::getInstance()->getTrialResetTimes());
    // Off the screen, a rebuild would end the busy time of the step that took its place.
    if (inUse_) showTrialContent();
}

// The home scene sends this command, and stores the rest of the reply.
void TrialStep::onTrialProgress(const Reply& reply) {
    const TrialProgressReply progress = TrialProgressReply::read(reply);
    // A refusal leaves the floor, the resets and the tick untouched.
    if (progress.code != Reply::kSuccess) return showRefusal(progress.code, {});
    if (screen_.dungeonType == kDungeonTrial) {
        screen_.stage = progress.floor;
    } else {
        account::takeTrialFloor(progress.floor);
    }
    showResetsLeft(progress.resetsLeft);
    // By the reply's own count, whether or not the home scene has taken it yet.
    if (progress.secondsLeft >= 1) restartTick();
}
