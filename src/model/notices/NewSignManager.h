#pragma once

#include <string>

#include "core/EngineTypes.h"

class Reply;

/// The bits of the badge mask that have an event of their own.
enum NewSignType {
    kMailSign,
    kMissionSign,
    kGearMergeSign,
    kSoulMergeSign,
    kFriendApplySign,
    kFriendEnergySign,
    kDailyTaskSign,
    kFreeSummonSign,
    kNewSignTypeCount,
};

/// Keeps the server's mask of things that are new, and puts the red badge on buttons.
class NewSignManager : public Ref {
public:
    static constexpr int kBadgeTag = 11336670;

    static NewSignManager* getInstance();

    /// Asks for the mask. Each bit that changed then raises its event with a flag, and the whole mask is announced.
    void update();
    /// Makes the next mask announce every set bit again.
    void reset() { notifiedMask_ = 0; }
    bool getStateByType(int bit) const;
    /// Empty for a bit without an event.
    std::string getEventTypeNameByTypeID(int bit) const;

    void addNewSign(Node* node) const;
    void removeNewSign(Node* node) const;
    void updateNewSign(Node* node, bool show) const;
    /// Where every later badge goes.
    void setTabularType();
    void setCircleButtonType();

private:
    static constexpr Point kCircleOffset{-15, -15};

    void onUpdate(const Reply& reply);
    void Notify();

    Point offset_ = kCircleOffset;
    float scale_ = 1.2f;
    int mask_ = 0;
    int notifiedMask_ = 0;
};
