#pragma once

#include <array>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The hero's mana, in three segments that light up as they fill. It starts empty.
class ManaBar : public Node {
public:
    static constexpr int kSegments = 3;

    /// A cap that cannot be divided into segments is replaced by the usual one.
    bool init(int cap);

    int getMana() const { return mana_; }
    int getCap() const { return cap_; }
    int getSegmentSize() const { return cap_ / kSegments; }
    int getFullSegments() const { return mana_ * kSegments / cap_; }
    /// The mana at which that many segments are full.
    int getThreshold(int segments) const { return segments * cap_ / kSegments; }
    /// Where orbs fly to: the segment that is being filled.
    Point getInlet() const;

    /// Held between 0 and the cap.
    void setMana(int mana);

private:
    struct Segment {
        RefPtr<ProgressTimer> bar;
        RefPtr<Sprite> shine;
        WeakPtr<Sprite> flash;
    };

    void showFull(Segment& segment, bool full);

    std::array<Segment, kSegments> segments_;
    int mana_ = 0;
    int cap_ = 0;
};
