#pragma once

#include "campaign/StageRules.h"
#include "ui/Handler.h"

class EnergyPurchase;
class Reply;
struct InstantBattleReply;

/// Replays a three-star stage without fighting: the server rolls the runs, and the battle's result popup shows them.
class StageSweep : public Ref {
public:
    /// `onSwept` is called once the clears have been recorded.
    explicit StageSweep(Handler onSwept);
    ~StageSweep() override;

    /// Asks for the number of runs, or says what stands in the way, as a question of the asker's screen.
    void sweep(Node* asker, StageId id);

private:
    void sendSweepCmd(int count);
    void onSweep(const Reply& reply);
    Dictionary* resultOf(const InstantBattleReply& sweep) const;

    Handler onSwept_;
    RefPtr<EnergyPurchase> energyPurchase_;
    StageId id_;
    int sweepCount_ = 0;
};
