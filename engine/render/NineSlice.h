#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its content size by stretching its middle, while its corners keep their size. It is anchored
/// at its centre and starts at the picture's size.
class NineSlice : public Node {
public:
    /// `image` names a cached frame or a file; null when there is neither. `source` is the part of it to use (empty:
    /// all), and `middle` the part of that which stretches (empty: the middle third); both are in points from the top
    /// left. Where `middle` overruns the far edge, that edge gets a border as wide as the near one.
    static NineSlice* create(std::string_view image, const Rect& source = {}, const Rect& middle = {});
    bool init(std::string_view image, const Rect& source = {}, const Rect& middle = {});

    const std::string& getImageName() const { return frame_->getName(); }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    /// Along one axis of the frame, in points: where the slices start, and the borders on either side of the middle.
    struct Cut {
        float start = 0;
        float length = 0;
        float before = 0;
        float after = 0;
    };

    static Cut cut(float frameLength, float sourceStart, float sourceLength, float middleStart, float middleLength);

    RefPtr<SpriteFrame> frame_;
    Cut columns_;
    Cut rows_;  // From the top.
};

}  // namespace engine
