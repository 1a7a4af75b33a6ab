#pragma once

#include <vector>

#include "engine/base/Property.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames to show one after another; `act::animate` plays them on a sprite.
class Animation : public Ref {
public:
    static Animation* create(float delayPerFrame = 0) {
        auto* animation = construct<Animation>();
        animation->setDelayPerFrame(delayPerFrame);
        return animation;
    }

    /// A null frame is ignored.
    void addFrame(SpriteFrame* frame) {
        if (frame) frames_.emplace_back(frame);
    }
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDuration() const { return delayPerFrame_ * static_cast<float>(frames_.size()); }

    PROPERTY(float, DelayPerFrame, delayPerFrame_, 0);
    /// Whether the sprite gets back the frame it had when the animation ends.
    PROPERTY(bool, RestoreOriginalFrame, restoreOriginalFrame_, false);

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
