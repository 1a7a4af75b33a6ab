/*
 * Shows the attendance calendar as a grid of day cells and lets the player sign a day. init asks
 * for the calendar; updateItems builds the cells once, turns two bit masks into their states and
 * enables the one cell that may be tapped. That cell opens an AttendanceInfoPopup, whose confirm
 * sends the day, and the reply goes to onGetReward of the calendar, not to the cell. Both reply
 * handlers work on signedDays_ and the cells' gained state, which must change together.
 */
#include "features/tasks/DailyAttendancePopup.h"

#include "core/NetManager.h"
#include "engine/text/AtlasLabel.h"
#include "features/tasks/AttendanceInfoPopup.h"
#include "features/tasks/TaskRules.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Reward.h"
#include "model/replies/RewardReplies.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/ContentView.h"

namespace {

// The top bit of the gained mask tells whether today is done, which leaves bits 0 to 30 for days
// and so limits the calendar to 31 cells.
constexpr unsigned kTodayDoneBit = 31;
constexpr int kMaxCells = 31;
constexpr Size kCellSize{45, 45};
constexpr Size kListSize{240, 125};
constexpr Point kListPosition{25, 25};
constexpr int kColumns = 5;
constexpr Size kTipSize{86, 50};
constexpr Color kCountColor{99, 59, 40};
constexpr Color kDoubleOpenTint{240, 0, 255};
constexpr float kAvatarScale = 0.7f;
constexpr int kCheckZ = 50;
constexpr float kPressedScale = 0.9f;

// The range is tested first because shifting a 32-bit value by a negative number or by 32 and more
// is undefined. A bit outside the range counts as not set. In mask 5 bits 0 and 2 are set and bit
// 1 is not.
bool hasBit(unsigned mask, int bit) {
    return bit >= 0 && bit < 32 && ((mask >> static_cast<unsigned>(bit)) & 1U) != 0;
}

}  // namespace

// Day cells

DailyAttendanceItem* DailyAttendanceItem::create(const std::string& reward) {
    return make<DailyAttendanceItem>(reward);
}

bool DailyAttendanceItem::init(const std::string& reward) {
    BonusItem::init(reward);
    reward_ = reward;
    if (icon_) icon_->setScale(kAvatarScale);
    checkMark_ = ui::add(this, ui::hidden(TextureUtils::getSprite("ui_daily_task_finished.png")), {25, 25}, kCheckZ);
    return true;
}

// A signed day is done when it has no VIP double or the double was taken too; otherwise the double
// is still open and the cell isn't disabled here. This method never enables a cell, so the caller
// has to do that afterwards.
void DailyAttendanceItem::updateStatus(bool gained, bool doubled) {
    gained_ = gained;
    doubled_ = doubled;
    int state = kAttendanceNotSigned;
    if (gained) {
        state = vipRequirement_ <= 0 || doubled ? kAttendanceDone : kAttendanceDoubleOpen;
        if (state == kAttendanceDone) disable();
    }
    setBgType(state);
}

void DailyAttendanceItem::setBgType(int state) {
    state_ = state;
    if (!overlay_) {
        overlay_ = LayerColor::create(color::kBlack.withAlpha(100), kCellSize);
        overlay_->setIgnoreAnchorPointForPosition(false);
        overlay_->setAnchorPoint(anchor::kCenter);
    }
    checkMark_->setVisible(false);
    // The overlay is made once and used again. It must leave its parent first, as it is added anew
    // at another depth: behind the icon for an open double, in front of it for a finished day.
    overlay_->removeFromParent();
    switch (state) {
        case kAttendanceDoubleOpen:
            overlay_->setColor(kDoubleOpenTint);
            ui::add(this, overlay_.get(), getContentSize().center(), -1);
            return;
        case kAttendanceDone:
            overlay_->setColor(color::kBlack);
            ui::add(this, overlay_.get(), getContentSize().center(), 1);
            checkMark_->setVisible(true);
            return;
        default: return;
    }
}

void DailyAttendanceItem::setVipTag() {
    if (!icon_) return;
    Sprite* tag = ui::add(icon_.get(), TextureUtils::getSprite("ui_vip_double_tag.png"), {0, 15}, anchor::kBottomLeft);
    tag->setRotation(-8);
    const std::string digits = std::to_string(vipRequirement_);
    const float digitCount = static_cast<float>(digits.size());
    Sprite* v = ui::add(tag, ui::scaled(TextureUtils::getSprite("ui_vip_V.png"), 0.6f),
                        {digits.size() > 1 ? -10.f : -4.f, 0}, anchor::kBottomLeft);
    // The digits are placed from the last to the first, 14 apart. For 12 the start is 14 * 2 + 16
    // = 44, so the 2 stands at 44 and the 1 at 30; a single digit stands at 30 as well.
    float x = 14 * digitCount + 16;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        AtlasLabel* number = TextureUtils::getNumberLabel(*digit - '0', kNumberVip);
        ui::add(v, number, {x, 17.5f}, {0, 0.5f});
        v->setContentSize({v->getWidth() + number->getWidth(), v->getHeight()});
        x -= 14;
    }
}

void DailyAttendanceItem::onTouchBegan() {
    setScale(kPressedScale);
}

void DailyAttendanceItem::onTouchEnded() {
    if (!isDisabled()) setScale(1);
}

bool DailyAttendanceItem::onSelect(Touch* /*touch*/) {
    if (isDisabled()) return false;
    switch (state_) {
        case kAttendanceNotSigned:
            if (vipRequirement_ <= 0) {
                askToSign(AttendanceInfoPopup::kPlain);
            } else {
                // A VIP level that is too low doesn't stop the signing; it only changes what the
                // popup shows.
                const bool enough = Player::getInstance()->getVIP() >= vipRequirement_;
                askToSign(enough ? AttendanceInfoPopup::kDouble : AttendanceInfoPopup::kDoubleLocked);
            }
            break;
        case kAttendanceDoubleOpen:
            // Here the double is all that is left to gain, so a tap below the required level does
            // nothing.
            if (Player::getInstance()->getVIP() >= vipRequirement_) askToSign(AttendanceInfoPopup::kDoubleLater);
            break;
        default: break;
    }
    return false;
}

// The calendar hears the reply, whoever sent it.
void DailyAttendanceItem::askToSign(int type) {
    AttendanceInfoPopup* popup = AttendanceInfoPopup::create(amount_, vipRequirement_, reward_, true, true, type);
    if (!popup) return;
    // The callback takes a copy of the day and not the cell, so it doesn't depend on the cell
    // still being there when the player confirms.
    const int day = day_;
    popup->confirmCallback = [day] { sendCommand(commands::kGetAttendanceReward, day); };
    ContentView::askFrom(this, popup);
}

// The calendar

DailyAttendancePopup* DailyAttendancePopup::create(const std::string& title) {
    return make<DailyAttendancePopup>(title);
}

DailyAttendancePopup::DailyAttendancePopup() {
    // This handler stays registered after a reply, unlike the one for loading the calendar,
    // because one day can bring two: the signing and later its double.
    onReply(commands::kGetAttendanceReward, this, &DailyAttendancePopup::onGetReward);
}

bool DailyAttendancePopup::init(const std::string& title) {
    InfoPopup::init(nullptr, false, false);
    layout_->setText("title", title);
    setNoClose();
    content_ = ui::add(this, Layer::create());
    MenuItem* info = ui::named(ui::imageItem("ui_button_bonus_info", {this, &DailyAttendancePopup::showInfo}), "info");
    ui::add(layout_.get(), ui::menu(info), {30, 192}, anchor::kBottomLeft);
    onReply(commands::kLoadDailyAttendance, this, &DailyAttendancePopup::updateItems);
    sendCommand(commands::kLoadDailyAttendance);
    return true;
}

void DailyAttendancePopup::showInfo() {
    ask(TextPopup::create(Configs::getText("ui_attendance_info"), true, false));
}

void DailyAttendancePopup::createCells() {
    cells_ = Array::create();
    const ConfigTable* rows = configs()->getConfigByKey("daily_attendance");
    if (!rows) return;
    for (const ConfigRow* row : rows->items<ConfigRow>()) {
        for (const std::string& reward : task_rules::bracketedRewards(row->text("bonus"))) {
            // Leaves both loops, so rewards beyond the limit get no cell.
            if (cells_->count() >= kMaxCells) return;
            DailyAttendanceItem* cell = DailyAttendanceItem::create(reward);
            cell->setVipRequirement(row->integer("vip_double"));
            // The tag draws the required level, so the requirement must be set before it.
            if (cell->getVipRequirement() > 0) cell->setVipTag();
            cell->setDay(row->integer("day"));
            cell->setName(formatText("day%d", cell->getDay()));
            cell->setTip(cell->getInfo(), kTipSize);
            cells_->add(cell);
        }
    }
}

void DailyAttendancePopup::updateItems(const Reply& reply) {
    stopReplies(commands::kLoadDailyAttendance, this);
    // createCells leaves an array even when the config table is missing, so the code below can use
    // cells_ without a null test. A second reply keeps the cells and only updates them.
    if (!cells_) createCells();
    const AttendanceReply calendar = AttendanceReply::read(reply);
    const int code = calendar.code;
    if (code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(code);
        return;
    }
    if (code != Reply::kSuccess) return;

    const unsigned gained = calendar.gained;
    const unsigned doubled = calendar.doubled;
    todayDone_ = hasBit(gained, kTodayDoneBit);
    signedDays_ = 0;
    int index = 0;
    for (DailyAttendanceItem* cell : cells_->items<DailyAttendanceItem>()) {
        cell->disable();
        // Bit i belongs to cell i. A gained mask of 7 marks the first three cells and makes
        // signedDays_ 3.
        cell->updateStatus(hasBit(gained, index), hasBit(doubled, index));
        if (hasBit(gained, index)) ++signedDays_;
        ++index;
    }
    const int open = task_rules::attendanceDayToTap(todayDone_, signedDays_, cells_->count());
    // This must follow the loop, which disables every cell. If no cell has this index, none can be
    // tapped.
    if (auto* cell = cells_->at<DailyAttendanceItem>(open)) cell->enable();
    showBonusPage();
}

void DailyAttendancePopup::showBonusPage() {
    content_->removeAllChildren();
    // The label went with the children of the content, so the pointer is cleared until a new one
    // is made. The list is kept in list_ and only added again.
    countLabel_ = nullptr;
    if (!cells_) return;
    Sprite* background = TextureUtils::getSprite("ui_sweep_info_bg.png");
    background->setScaleY(1.3f);
    ui::add(content_.get(), background, {130, 158}, anchor::kCenter);
    countLabel_ = ui::add(background, ui::label(Configs::getText("ui_attendance_times", signedDays_), 9, kCountColor),
                          {background->getWidth() / 2, 2}, anchor::kBottom);
    if (!list_) {
        list_ = PageView::create(kListSize, kCellSize);
        list_->setColumns(kColumns);
        list_->setIsSinglePage(true);
        list_->hidePageNum();
        list_->hideScrollBar();
        list_->setItems(cells_);
        // The last row may be short; rounding down would leave the month's last days out.
        list_->setRows(task_rules::attendanceRows(cells_->count()));
        list_->setWithAnimation(true);
        list_->show(0);
    }
    ui::add(content_.get(), list_.get(), kListPosition);
}

void DailyAttendancePopup::onGetReward(const Reply& reply) {
    const AttendanceRewardReply day = AttendanceRewardReply::read(reply);
    // An unknown outcome ends here, before any cell is marked as signed.
    if (outcome::settleUnknown(day.code, {}, Stake::kRewards)) return;
    // The rewards are taken before the cell is looked up, so the account receives them even if the
    // calendar has no such cell.
    if (!day.rewards.empty()) account::takeRewards(day.rewards);
    auto* cell = cells_ ? cells_->at<DailyAttendanceItem>(day.cell) : nullptr;
    if (!cell) return;
    // Taking the double of a signed day must not count it again: signing a fifth day turns 4 into
    // 5, and its later double leaves 5. The test has to come before updateStatus, which sets the
    // gained state.
    if (!cell->isGained()) {
        ++signedDays_;
        if (countLabel_) countLabel_->setString(Configs::getText("ui_attendance_times", signedDays_));
    }
    // A VIP day signed without its double goes to the open state, so the cell can still be tapped
    // for the rest.
    cell->updateStatus(true, day.doubled);
}
