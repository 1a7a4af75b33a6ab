/*
 * Runs the stored call while its target lives, and swaps functions or data, keeping earlier data
 * when none is given.
 */
#include "ui/Handler.h"

#include "engine/scene/Node.h"

void Handler::operator()(Ref* sender) const {
    const RefPtr<Ref> target = target_.lock();
    if (!call_ || (hasTarget_ && !target)) return;
    const RefPtr<Ref> argument = data_ ? data_.get() : sender;
    // A copy is run, since the call may replace this handler and with it the function still
    // executing.
    const Call call = call_;
    call(argument);
}

void Handler::setData(Ref* data) {
    if (!data) return;
    data_ = data;
    heldData_ = dynamic_cast<Node*>(data) ? nullptr : data;
}

void Handler::rebind(Handler replacement, Ref* data) {
    const bool same = !identity_.empty() && identity_ == replacement.identity_ && target_ == replacement.target_;
    if (same) return;
    replacement.setData(data);
    if (!replacement.data_) replacement.setData(data_);
    *this = std::move(replacement);
}
