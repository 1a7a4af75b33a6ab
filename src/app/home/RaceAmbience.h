#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The sparkles and drifting chips that a hero's race scatters over the home page.
class RaceAmbience : public Node {
public:
    bool init(int race);

    /// Makes the race's own effect play on its background picture now and then.
    static void addRaceEffect(Node* background, int race);

private:
    void createSparkles();
    void createChips();
    Sprite* addLooping(Animation* animation, Point position, int z);

    int race_ = 0;
};
