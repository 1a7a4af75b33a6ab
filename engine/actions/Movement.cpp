// Actions that carry a node along a path.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

enum class Frame { kAbsolute, kRelative };

/// A straight line, with any number of hops on it.
struct Line {
    // An offset from the start while the path is relative, a position once it has been shifted.
    Point end;
    float hopHeight = 0;
    int hops = 0;

    Line shifted(Point by) const { return {end + by, hopHeight, hops}; }
    // The hop height keeps its sign, so the way back also hops upwards.
    Line reversed() const { return {-end, hopHeight, hops}; }

    Point at(Point start, float t) const {
        // Returning the end itself avoids the rounding error that the sum could leave.
        Point point = t == 1 ? end : start + (end - start) * t;
        if (hops > 0) {
            const float hop = std::fmod(t * static_cast<float>(hops), 1.0f);
            // A parabola that is 0 at both ends of a hop and hopHeight in the middle. With 2 hops,
            // t = 0.25 gives hop = 0.5 and the full height; t = 1 gives hop = 0, so the node lands
            // on the end.
            point.y += hopHeight * 4 * hop * (1 - hop);
        }
        return point;
    }
};

struct Bezier {
    Point control1;
    Point control2;
    Point end;

    Bezier shifted(Point by) const { return {control1 + by, control2 + by, end + by}; }
    // The same curve walked backwards, measured from its old end. Controls (1, 2) and (3, 2) with
    // end (4, 0) become (-1, 2) and (-3, 2) with end (-4, 0).
    Bezier reversed() const { return {control2 - end, control1 - end, -end}; }

    Point at(Point start, float t) const {
        const float rest = 1 - t;
        return start * (rest * rest * rest) + control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) +
               end * (t * t * t);
    }
};

// Moves a node along a path that supplies `shifted`, `reversed` and `at`.
template <class Path>
class Travel final : public CopyableMotion<Travel<Path>> {
public:
    Travel(float duration, Path path, Frame frame) : CopyableMotion<Travel>(duration), given_(path), frame_(frame) {}

    void reverse() override {
        // An absolute path keeps its target, because where it would have to lead back to is known
        // only when it begins.
        if (frame_ == Frame::kRelative) given_ = given_.reversed();
    }

    void begin(Node& node) override {
        // With lastSet_ at the current position, the first seek finds no drift. The start is read
        // anew for each repetition, so repeated relative moves carry on from where the last one
        // ended.
        start_ = lastSet_ = node.getPosition();
        drift_ = {};
        path_ = frame_ == Frame::kRelative ? given_.shifted(start_) : given_;
    }

    void seek(Playback& playback, double time) override {
        // Whatever else has moved the node since the last step is kept, which is how two moves add up.
        drift_ += playback.node->getPosition() - lastSet_;
        // If the path last gave x = 10 and something else then added 3, a path value of 20 puts
        // the node at 23.
        lastSet_ = path_.at(start_, this->fraction(time)) + drift_;
        playback.node->setPosition(lastSet_);
    }

private:
    Path given_;
    Frame frame_;
    Path path_;
    Point start_;
    Point lastSet_;
    Point drift_;
};

}  // namespace

Action* moveTo(float duration, Point position) {
    return jumpTo(duration, position, 0, 0);
}

Action* moveBy(float duration, Point offset) {
    return jumpBy(duration, offset, 0, 0);
}

Action* jumpTo(float duration, Point position, float height, int jumps) {
    return makeAction<Travel<Line>>(duration, Line{position, height, jumps}, Frame::kAbsolute);
}

Action* jumpBy(float duration, Point offset, float height, int jumps) {
    return makeAction<Travel<Line>>(duration, Line{offset, height, jumps}, Frame::kRelative);
}

Action* bezierTo(float duration, Point control1, Point control2, Point end) {
    return makeAction<Travel<Bezier>>(duration, Bezier{control1, control2, end}, Frame::kAbsolute);
}

Action* bezierBy(float duration, Point control1, Point control2, Point end) {
    return makeAction<Travel<Bezier>>(duration, Bezier{control1, control2, end}, Frame::kRelative);
}

Action* place(Point position) {
    // With no duration the fraction is 1, so the first seek goes straight to the position.
    return moveTo(0, position);
}

}  // namespace engine::act
