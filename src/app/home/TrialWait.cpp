#include "app/home/TrialWait.h"

#include "core/NetManager.h"
#include "core/Toast.h"
#include "engine/base/Clock.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/notices/NewSignManager.h"

namespace {

enum Field { kStage = 1, kRecord, kSecondsLeft, kResetsLeft, kFieldCount };

}  // namespace

bool TrialWait::init() {
    onReply(commands::kTrialProgress, this, &TrialWait::onTrialProgress);
    return true;
}

void TrialWait::start(int seconds) {
    waiting_ = true;
    dueAt_ = Clock::now() + seconds;
    schedule(&TrialWait::updateTrialWaitingTime, 1);
}

int TrialWait::secondsLeft() const {
    return dueAt_ == 0 ? 0 : static_cast<int>(dueAt_ - Clock::now());
}

void TrialWait::askIfWaiting() {
    if (waiting_) sendSilently(commands::kTrialProgress);
}

void TrialWait::updateTrialWaitingTime() {
    if (secondsLeft() <= 0) askIfWaiting();
}

void TrialWait::onTrialProgress(const Reply& reply) {
    const int code = reply.code(kFieldCount);
    if (code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(code);
        return;
    }
    if (code != Reply::kSuccess) return showTipIn("home", "system_error");

    account::takeTrialProgress(reply.integer(kStage), reply.integer(kRecord), reply.integer(kResetsLeft));
    if (reply.integer(kSecondsLeft) != 0) return start(reply.integer(kSecondsLeft));

    if (std::exchange(waiting_, false)) NewSignManager::getInstance()->update();
    dueAt_ = 0;
    unscheduleAll();
}
