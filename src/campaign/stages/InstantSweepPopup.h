#pragma once

#include <functional>

#include "ui/popup/TextPopup.h"

/// Lets the player choose how often to sweep, and shows the cards, energy and diamonds that it takes.
class InstantSweepPopup : public TextPopup {
public:
    static InstantSweepPopup* create(bool hasConfirm, bool hasCancel, int energyPerSweep, int maxTimes);
    bool init(bool hasConfirm, bool hasCancel, int energyPerSweep, int maxTimes);

    int getTimes() const { return times_; }
    void callConfirmHandler() override;

    /// Given the chosen count, on confirming.
    std::function<void(int)> countHandler;

private:
    void addCounter();
    Label* addCost(const char* icon, Point position);
    void changeTimes(int change);
    void updateInfo();

    int times_ = 0;
    int maxTimes_ = 0;
    int cards_ = 0;
    int energyPerSweep_ = 0;
    RefPtr<Label> timesLabel_;
    RefPtr<Label> cardLabel_;
    RefPtr<Label> energyLabel_;
    RefPtr<Label> diamondLabel_;
};
