#pragma once

#include "campaign/StageRules.h"
#include "ui/Handler.h"

class Reply;

/// Buys back the day's clears of an elite stage, for more diamonds each time.
class EliteReset : public Ref {
public:
    /// `onReset` is called once the stage's record has changed.
    explicit EliteReset(Handler onReset);

    /// Names the price, and asks as a question of the asker's screen.
    void refreshStageTimesDialog(Node* asker, StageId id);

private:
    void onRefreshStageTimes(const Reply& reply);

    Handler onReset_;
};
