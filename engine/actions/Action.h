#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace engine {

class Motion;

/// A recipe for changing a node over time; Actions.h makes them. Running an action does not use it up or change it,
/// so a kept one can be run again, on several nodes at once, or as a part of other actions.
class Action : public Ref {
public:
    explicit Action(std::unique_ptr<Motion> motion);
    ~Action() override;

    /// In seconds; infinite for one that repeats for ever.
    float getDuration() const;
    Action* clone() const;
    /// The same backwards. Actions towards an absolute value have no way back, and stay as they are.
    Action* reverse() const;

    int getTag() const { return tag_; }
    /// Returns the action, so that it can be tagged in passing.
    Action* setTag(int tag) {
        tag_ = tag;
        return this;
    }

    const Motion& getMotion() const { return *motion_; }

private:
    std::unique_ptr<Motion> motion_;
    int tag_ = -1;
};

}  // namespace engine
