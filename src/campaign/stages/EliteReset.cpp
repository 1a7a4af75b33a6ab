/*
 * Names the price first, sends the command only from the question's callback, and changes the
 * account when a successful reply arrives. The handler given at construction then lets the owner
 * redraw.
 */
#include "campaign/stages/EliteReset.h"

#include "campaign/Notices.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/progress/StageRecordManager.h"
#include "model/replies/CampaignReplies.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {

int priceOf(StageId id) {
    if (id.type == kDungeonSpecial) return stages::row(id)->integer("resetcost");
    // The price follows the number of resets already made, so it is looked up anew for each
    // question.
    return configs()->getResetEliteCost(
        StageRecordManager::getInstance()->getStageResetTimes(kDungeonElite, id.chapter, id.stage));
}

}  // namespace

EliteReset::EliteReset(Handler onReset) : onReset_(std::move(onReset)) {
    onReply(commands::kResetEliteStage, this, &EliteReset::onRefreshStageTimes);
}

void EliteReset::refreshStageTimesDialog(Node* asker, StageId id) {
    ContentView::askFrom(asker, Configs::getText("tip_reset_stagetimes_cost", priceOf(id)),
                         [id] { sendCommand(commands::kResetEliteStage, id.chapter, id.stage); });
}

void EliteReset::onRefreshStageTimes(const Reply& reply) {
    const ResetEliteReply reset = ResetEliteReply::read(reply);
    if (const int code = reset.code; code != Reply::kSuccess) {
        return showUncertainRefusal(
            code,
            {{results::kAttemptsRemain, "ui_has_remaining_times"}, {results::kVipTooLow, "ui_insufficient_vip_level"}},
            Stake::kNothing);
    }
    // The reply names the stage itself, so nothing about the request is kept. The record must
    // change before onReset_(), whose handler in StageStep redraws the attempts.
    account::resetEliteStage(reset.chapter, reset.stage, reset.resetsToday, reset.diamonds);
    onReset_();
}
