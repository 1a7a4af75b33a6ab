/*
 * Declares the cell for one day of a sign-in calendar and the popup that holds such cells; the
 * popup takes replies in updateItems and onGetReward, while each cell keeps its own claim state.
 */
#pragma once

#include <string>

#include "campaign/BonusItem.h"
#include "ui/popup/InfoPopup.h"

class PageView;
class Reply;

// A cell's state_ is a plain int that starts at kAttendanceNotSigned, so the compiler does not
// hold it to these three values.
enum ATTENDANCEBG { kAttendanceNotSigned = 0, kAttendanceDoubleOpen = 1, kAttendanceDone = 2 };

/// One day of the calendar with its reward. A day can pay twice to a player of its VIP level, now or later that day.
class DailyAttendanceItem : public BonusItem {
public:
    static DailyAttendanceItem* create(const std::string& reward);
    bool init(const std::string& reward);

    void updateStatus(bool gained, bool doubled);
    void setBgType(int state);
    void setVipTag();

    PROPERTY(int, Day, day_, 0);
    PROPERTY(int, VipRequirement, vipRequirement_, 0);
    bool isGained() const { return gained_; }
    int getState() const { return state_; }

    bool onSelect(Touch* touch) override;
    void onTouchBegan() override;
    void onTouchEnded() override;

private:
    void askToSign(int type);

    // Kept apart from doubled_ because the second payment of a day may come later than the first.
    bool gained_ = false;
    bool doubled_ = false;
    RefPtr<Sprite> checkMark_;
    RefPtr<LayerColor> overlay_;
    int state_ = kAttendanceNotSigned;
    std::string reward_;
};

/// The monthly sign-in calendar.
class DailyAttendancePopup : public InfoPopup {
public:
    static DailyAttendancePopup* create(const std::string& title);
    DailyAttendancePopup();
    bool init(const std::string& title);

    void updateItems(const Reply& reply);
    void onGetReward(const Reply& reply);
    void showBonusPage();

private:
    void createCells();
    void showInfo();

    RefPtr<Array> cells_;
    RefPtr<Label> countLabel_;
    int signedDays_ = 0;
    bool todayDone_ = false;
    RefPtr<PageView> list_;
    RefPtr<Layer> content_;
};
