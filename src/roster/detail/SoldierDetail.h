#pragma once

#include "roster/detail/UnitDetail.h"

class SoldierModel;

using SOLDIER_DETAIL_STATE = DETAIL_STATE;

/// The screen of one soldier: levels by sacrifice, and stars.
class SoldierDetail : public UnitDetail {
public:
    /// Both give null without a soldier.
    static SoldierDetail* create(SoldierModel* soldier);
    static SoldierDetail* createSimple(SoldierModel* soldier);
    SoldierDetail();
    using UnitDetail::init;

    /// Does nothing unless the soldier's sacrifice lesson is running.
    static void reportToTutorial(int step);

    void back() override;

private:
    DetailPage* createPage(SOLDIER_DETAIL_STATE state) override;
    Node* createCard() const override;
    void addChildDelayed(Node* buttons) override;

    void onSacrificeBtnClicked();
    void onEnhanceBtnClicked();
};
