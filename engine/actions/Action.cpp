/*
 * Copies and reverses actions by cloning the motion they own, so the original is left as it was.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Motion.h"

namespace engine {

Action::Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}

Action::~Action() = default;

float Action::getDuration() const {
    return static_cast<float>(motion_->duration());
}

Action* Action::clone() const {
    return construct<Action>(motion_->clone())->setTag(tag_);
}

Action* Action::reverse() const {
    std::unique_ptr<Motion> backwards = motion_->clone();
    backwards->reverse();
    // Unlike a clone, the result starts with the default tag, -1.
    return construct<Action>(std::move(backwards));
}

}  // namespace engine
