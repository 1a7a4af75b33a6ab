/*
 * Runs the hunt for diamond bosses. show only asks the server for the record; the reply slides the
 * step in and fills it. A record goes to the account first and then to the screen, which shows the
 * boss, a cool-down notice or the notice that the day is over. The refresh button's mode decides
 * both its caption and its price, and a timer ends the cool-down. Later calls override earlier
 * ones, so their order in the reply handlers matters.
 */
#include "campaign/diamond/DiamondStep.h"

#include "campaign/DungeonContent.h"
#include "campaign/Notices.h"
#include "campaign/chapter/ChapterLayer.h"
#include "campaign/chapter/Slides.h"
#include "core/NetManager.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/replies/TowerReplies.h"
#include "ui/Ui.h"

namespace {

/// No refresh can bring a better boss than this one.
constexpr int kRichestStage = 3;
constexpr int kChallengesInAFullDay = 3;

/// Only a network failure is told.
bool isAccepted(int code) {
    if (code != Reply::kSuccess) showRefusal(code, {}, nullptr);
    return code == Reply::kSuccess;
}

Node* createNoticePanel() {
    return ui::hidden(ui::panel(ui::Panel::kBox, {180, 80}));
}

}  // namespace

DiamondStep* DiamondStep::create(DungeonContent& screen) {
    DiamondStep* step = construct<DiamondStep>(screen);
    return step->init() ? step : nullptr;
}

bool DiamondStep::init() {
    poster_ = ui::add(this, make<WantedPoster>());
    addBottomLayer();
    addNotices();
    onReply(commands::kLoadDiamondStageRecord, this, &DiamondStep::onLoadDiamond);
    onReply(commands::kFreshDiamondStage, this, &DiamondStep::onRefreshDiamond);
    return true;
}

void DiamondStep::addBottomLayer() {
    bottomLayer_ = ui::add(this, ui::group());
    arrestButton_ =
        ui::add(bottomLayer_, imageButton("ui_circle_button_arrest", {this, &DiamondStep::challenge}), {160, 100});
    ui::addFooter(bottomLayer_);
    attemptsLabel_ = ui::add(bottomLayer_, ui::label("", 13), {10, 13}, anchor::kBottomLeft, 50);
    refreshButton_ =
        ui::named(imageButton("ui_general_button_yellow", {this, &DiamondStep::refreshDiamond}), "refresh");
    ui::add(bottomLayer_, refreshButton_.get(), {270, 0}, anchor::kBottom);
    refreshCaption_ = ui::add(refreshButton_, ui::group(), {}, 100);
}

void DiamondStep::addNotices() {
    // Both notices lie at the same place, so only one may be visible at a time.
    cooldownPanel_ = ui::add(this, createNoticePanel(), {160, 240});
    const Point centre = cooldownPanel_->getContentSize().center();
    ui::add(cooldownPanel_, ui::label(Configs::getText("ui_text_diamond_cd_info"), 16, ui::kBrown),
            centre + Point{0, 10});
    countdownLabel_ = ui::add(cooldownPanel_, ui::label("00:00:00", 16), centre - Point{0, 10}, 1);

    finishedPanel_ = ui::add(this, createNoticePanel(), {160, 240});
    constexpr Size kFinishedTextBox{140, 50};
    Label* finished =
        Label::create(Configs::getText("ui_text_diamond_finished"), ui::kFont, 15, kFinishedTextBox, HAlign::kCenter);
    finished->setColor(ui::kBrown);
    ui::addCentred(finishedPanel_, finished);
}

void DiamondStep::open() {
    // The step itself appears only when the record arrives, so what was open is cleared now.
    screen_.clearLayers();
    show();
}

void DiamondStep::show() {
    sendCommand(commands::kLoadDiamondStageRecord);
}

void DiamondStep::slideIn() {
    // While the screen is busy the slide is left out, but onLoadDiamond still fills in the record.
    if (!beginShowing()) return;
    screen_.setBackHomeVisible(false);
    // -140 + 115 + 25 = 0 is the resting height, and hide moves the layer down by the same 140.
    slides::from(bottomLayer_, {0, -140}, slides::stepIn({0, 115}, {0, 25}));
    poster_->slideIn();
    finishShowing();
}

bool DiamondStep::hide() {
    if (!beginHiding()) return false;
    screen_.setBackHomeVisible(true);
    bottomLayer_->runAction(slides::stepOut({0, -140}));
    poster_->slideOut();
    return true;
}

// Without its record the step never appears, and the player would be left with a bare picture.
void DiamondStep::offerWayBack() {
    // Does what a step's entry does, but without adding the step: the back button comes in and is
    // enabled.
    screen_.confirmBusy = false;
    screen_.clearLayers();
    screen_.getChapterLayer()->slideBackIn();
    finishShowing();
}

void DiamondStep::onLoadDiamond(const Reply& reply) {
    const bool isOpen = screen_.dungeonType == kDungeonDiamond;
    const DiamondHuntReply hunt = DiamondHuntReply::read(reply);
    if (!isAccepted(hunt.code)) {
        if (isOpen) offerWayBack();
        return;
    }
    // A reply that lands after the player went elsewhere still brings the account up to date.
    if (!isOpen) return storeRecord(hunt);
    slideIn();

    const bool coolingDown = hunt.cooldown > 0;
    // A record can be loaded again while the timer runs, so the old timer is stopped before a new
    // one starts.
    unschedule(&DiamondStep::remainingTimer);
    if (coolingDown) schedule(&DiamondStep::remainingTimer, 1);
    // showRecord resets the panels, buttons and refresh mode, so the two exceptions below must
    // follow it. The free mode comes last and wins over both kPaid and kReset.
    showRecord(hunt, coolingDown);
    if (hunt.challengesUsed >= kChallengesInAFullDay) showDayFinished(true);
    if (!hunt.freeRefreshUsed) updateRefreshButton(RefreshMode::kFree);
}

void DiamondStep::refreshDiamond() {
    // A price of 30 with 12 diamonds leaves 18 missing. A free refresh costs 0, so nothing is
    // missing and the request goes out.
    const int missing = refreshPrice() - Player::getInstance()->getCrystal();
    if (missing > 0)
        return NormalPopup::create(Configs::getText("tip_diamond_insufficient", missing), true, true)->present();
    sendCommand(commands::kFreshDiamondStage);
}

void DiamondStep::onRefreshDiamond(const Reply& reply) {
    // No code names a refusal, so the diamonds may have been paid for another boss: the record is asked for again.
    const DiamondHuntReply hunt = DiamondHuntReply::readRefresh(reply);
    if (outcome::settleUnknown(hunt.code, {}, Stake::kNothing)) return show();
    // The new boss is shown at once, even if the refresh was bought during a cool-down.
    showRecord(hunt, false);
    account::takeTotals({.diamonds = hunt.diamonds});
    if (hunt.challengesUsed >= kChallengesInAFullDay) showDayFinished(false);
}

void DiamondStep::storeRecord(const DiamondHuntReply& hunt) {
    // The account keeps the attempts left, not those used: with challenge_times at 3 and one used,
    // 2 are stored.
    account::takeDiamondStages(hunt.stage, configs()->getDiamondConfig("challenge_times") - hunt.challengesUsed,
                               hunt.bounty);
}

void DiamondStep::showRecord(const DiamondHuntReply& hunt, bool coolingDown) {
    // Comes first because the attempts label below reads the count back from the player.
    storeRecord(hunt);
    const Player* player = Player::getInstance();
    const int challenges = configs()->getDiamondConfig("challenge_times");
    cooldownSeconds_ = hunt.cooldown;
    selectStage(hunt.stage);

    finishedPanel_->setVisible(false);
    // Undoes what showDayFinished may have hidden for an earlier record.
    poster_->setVisible(true);
    poster_->refresh();
    attemptsLabel_->setString(
        Configs::getText("ui_text_remaining_arrest_times", player->get_remaining_diamond_times(), challenges));
    setCoolingDown(coolingDown);
    // With the richest boss a refresh has no use, but during a cool-down the button offers a reset
    // and stays enabled.
    refreshButton_->setEnabled(coolingDown || hunt.stage != kRichestStage);
}

void DiamondStep::setCoolingDown(bool coolingDown) {
    cooldownPanel_->setVisible(coolingDown);
    poster_->setBossVisible(!coolingDown);
    arrestButton_->setEnabled(!coolingDown);
    updateRefreshButton(coolingDown ? RefreshMode::kReset : RefreshMode::kPaid);
}

// The count-down stops too: at its end it would offer the arrest again.
void DiamondStep::showDayFinished(bool replacingTheBoss) {
    unschedule(&DiamondStep::remainingTimer);
    refreshButton_->disable();
    arrestButton_->disable();
    // After loading, the notice takes the place of the poster; after a refresh the poster with the
    // new boss stays.
    if (replacingTheBoss) {
        cooldownPanel_->setVisible(false);
        poster_->setVisible(false);
    }
    finishedPanel_->setVisible(true);
}

void DiamondStep::remainingTimer() {
    // The decrement at 0 leaves -1, so later ticks stop here and the cool-down is ended only once.
    if (cooldownSeconds_ < 0) return;
    const int seconds = cooldownSeconds_--;
    if (seconds == 0) return setCoolingDown(false);
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds.
    countdownLabel_->setString(
        Configs::getText("ui_free_summon_time_left", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

int DiamondStep::refreshPrice() const {
    if (refreshMode_ == RefreshMode::kFree) return 0;
    return configs()->getDiamondConfig(refreshMode_ == RefreshMode::kPaid ? "fresh_diamond_num" : "reset_diamond_num");
}

void DiamondStep::updateRefreshButton(RefreshMode mode) {
    // Set before the caption is built, because refreshPrice reads it.
    refreshMode_ = mode;
    refreshCaption_->removeAllChildren();
    const auto addCaption = [this](const std::string& text, float x) {
        ui::add(refreshCaption_, ui::label(text, 10, ui::kBrown), {x, 15}, anchor::kBottomLeft);
    };
    if (mode == RefreshMode::kFree) return addCaption(Configs::getText("ui_text_free_refresh"), 25);

    const bool isReset = mode == RefreshMode::kReset;
    ui::add(refreshCaption_, ui::scaled(ui::sprite("ui_main_diamond.png"), isReset ? 1 : 0.8f), {45, 19});
    addCaption(Configs::getText(isReset ? "ui_text_reset_refresh" : "ui_text_refresh", refreshPrice()), 15);
}
