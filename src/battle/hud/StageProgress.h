#pragma once

#include <array>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The top line of a campaign battle: the stars that can still be won, and the wave.
class StageProgress : public Node {
public:
    static constexpr int kStars = 3;

    /// A battle earns one star for each minute, or part of one, that is left.
    static int starsFor(int secondsLeft) { return secondsLeft > 0 ? (secondsLeft + 59) / 60 : 0; }

    bool init(int wave, int waves);
    /// Neither of these ever goes back.
    void showWave(int wave);
    void showStars(int stars);

private:
    std::array<WeakPtr<Sprite>, kStars> stars_;
    RefPtr<Label> waveLabel_;
    int starsShown_ = kStars;
    int wave_ = -1;
    int waves_ = 0;
};
