// The action that plays a frame animation.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace engine::act {
namespace {

// Plays on a sprite only; on another kind of node it lets its time pass without effect.
class Animate final : public CopyableMotion<Animate> {
public:
    explicit Animate(const Animation& animation)
        : CopyableMotion(animation.getDuration()),
          frames_(animation.getFrames()),
          restores_(animation.getRestoreOriginalFrame()) {}

    void reverse() override { std::reverse(frames_.begin(), frames_.end()); }

    void begin(Node& node) override {
        sprite_ = dynamic_cast<Sprite*>(&node);
        // The reference keeps the original frame alive while the sprite shows others.
        original_ = sprite_ && restores_ ? sprite_->getFrame() : nullptr;
        // No index equals kNone, so the first seek of a run sets a frame even if the last run
        // ended on the same one.
        shown_ = kNone;
    }

    void seek(Playback&, double time) override {
        if (!sprite_) return;
        if (restores_ && isOverAt(time)) {
            sprite_->setFrame(original_);
            return;
        }
        const int count = static_cast<int>(frames_.size());
        // The tolerance keeps a frame from coming late through rounding: with 4 frames in 0.4 s,
        // time 0.1 gives 1.0001 and so index 1. The clamp holds the end, where the product reaches
        // 4, on index 3.
        const int index = std::clamp(static_cast<int>(fraction(time + kTimeTolerance) * count), 0, count - 1);
        if (std::exchange(shown_, index) != index) sprite_->setFrame(frames_[index]);
    }

private:
    static constexpr int kNone = -1;

    std::vector<RefPtr<SpriteFrame>> frames_;
    bool restores_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
    int shown_ = kNone;
};

}  // namespace

Action* animate(Animation* animation) {
    // The clamp in seek needs at least one frame, so a null or empty animation becomes an empty
    // wait.
    return animation && !animation->getFrames().empty() ? makeAction<Animate>(*animation) : delay(0);
}

}  // namespace engine::act
