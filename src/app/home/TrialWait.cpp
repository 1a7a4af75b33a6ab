/*
 * Counts down to the end of a trial and, once it is due, asks the server each second until a reply
 * settles it. A reply with seconds left starts the count again, and one with none stops the timer.
 */
#include "app/home/TrialWait.h"

#include "core/NetManager.h"
#include "core/Toast.h"
#include "engine/base/Clock.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/notices/NewSignManager.h"
#include "model/replies/TowerReplies.h"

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
    // Turns negative once the end has passed.
    return dueAt_ == 0 ? 0 : static_cast<int>(dueAt_ - Clock::now());
}

void TrialWait::askIfWaiting() {
    if (waiting_) sendSilently(commands::kTrialProgress);
}

void TrialWait::updateTrialWaitingTime() {
    if (secondsLeft() <= 0) askIfWaiting();
}

void TrialWait::onTrialProgress(const Reply& reply) {
    const TrialProgressReply progress = TrialProgressReply::read(reply);
    const int code = progress.code;
    // Either failure leaves waiting_ and the timer alone, so a running timer asks again.
    if (code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(code);
        return;
    }
    if (code != Reply::kSuccess) return showTipIn("home", "system_error");

    account::takeTrialProgress(progress.floor, progress.record, progress.resetsLeft);
    if (progress.secondsLeft != 0) return start(progress.secondsLeft);

    // The notices are updated only by the reply that ends the wait, not by later ones.
    if (std::exchange(waiting_, false)) NewSignManager::getInstance()->update();
    dueAt_ = 0;
    unscheduleAll();
}
