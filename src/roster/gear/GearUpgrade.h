#pragma once

#include "ui/screens/InfoContainer.h"

class Gear;
class Reply;

/// Raises a piece's level for gold: one level, or as many as the gold allows, never past the player's level.
class GearUpgrade : public InfoContainer {
public:
    static constexpr int kUpgradeTag = 1122;
    static constexpr int kUpgradeMaxTag = 1123;

    static GearUpgrade* create(Gear* gear);
    bool init(Gear* gear);
    ~GearUpgrade() override;

    void close() override;
    void updateUI();

private:
    void upgradeGear();
    void upgradeGearMax();
    bool canUpgrade();
    void onUpgradeGear(const Reply& reply);
    void playEffect();
    void showNextLevel(int cost);

    RefPtr<Gear> gear_;
    RefPtr<VLUIView> view_;
};
