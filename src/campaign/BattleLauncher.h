#pragma once

#include "core/EngineTypes.h"

class ConfirmStep;
class DungeonContent;
class EnergyPurchase;
class Reply;

/// The road from a stage's fight button to the running battle, and the change of scene on the way back.
class BattleLauncher : public Ref {
public:
    BattleLauncher(DungeonContent& screen, ConfirmStep& confirmStep);
    ~BattleLauncher() override;

    void fight();
    void startBattle();
    /// Puts the home scene back and empties the battle; false when no campaign battle is running.
    bool leaveBattle();

private:
    void startTutorialBattle();
    void onBattleStart(const Reply& reply);
    void onRefused(int code);

    DungeonContent& screen_;
    ConfirmStep& confirmStep_;
    RefPtr<EnergyPurchase> energyPurchase_;
};
