#pragma once

#include <optional>

#include "battle/BattleTypes.h"
#include "campaign/StageRules.h"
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

    /// What the last "battlestart" asked for. The confirm step stays usable while the answer travels, so the stage and
    /// the assistant on show by then may be others.
    struct Asked {
        StageId stage;
        std::optional<struct_assist> assistant;
    };

    DungeonContent& screen_;
    ConfirmStep& confirmStep_;
    Asked asked_;
    RefPtr<EnergyPurchase> energyPurchase_;
};
