#pragma once

#include <functional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace bench {

/// The scene of the drawing benchmarks: translucent 32 × 32 pixel sprites of one texture, drifting and spinning over a
/// 640 × 960 pixel frame.
class Swarm {
public:
    static constexpr int kSpritePixels = 32;
    static constexpr int kOpacity = 200;

    struct Body {
        engine::Point position;  // In points.
        engine::Point velocity;
        float degrees = 0;
        float spin = 0;
    };

    /// The same swarm every time.
    explicit Swarm(int count);

    /// A soft disc, with straight alpha.
    static engine::Image picture();

    void advance();
    const std::vector<Body>& bodies() const { return bodies_; }

    /// Runs a scene with a sprite for each body. Every step of the director then advances the swarm.
    void stage();

private:
    std::vector<Body> bodies_;
    std::vector<engine::Sprite*> sprites_;
};

/// The processor time of all threads, which unlike wall time says little about what else the machine is doing.
double cpuMilliseconds(const std::function<void()>& work);
double median(std::vector<double> samples);

/// From here on, counts the errors that scripts report (they still go to standard error). A benchmark of game code
/// whose scripts fail measures less than the game does, and so reports no figure.
void countScriptErrors();
int scriptErrors();

}  // namespace bench
