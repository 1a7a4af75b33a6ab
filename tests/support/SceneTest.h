#pragma once

#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

/// A fixture with a fresh director, a running empty scene of 320 × 480 points, a frozen clock and a pinned random
/// seed. It needs no window. Objects that nothing holds die at the next step, as they do in the game.
class SceneTest : public ::testing::Test {
protected:
    /// The wall time at which every test starts: 2024-01-15 12:00 UTC.
    static constexpr int64_t kStartTime = 1705320000;

    SceneTest();
    ~SceneTest() override;

    /// The scene that the fixture started.
    engine::Scene* scene() const { return scene_; }
    /// Adds a node to that scene and returns it.
    template <class T>
    T* stage(T* node, int z = 0) {
        scene_->addChild(node, z);
        return node;
    }

    /// Runs the 1/60 s frames that it takes for `seconds` to pass, and moves the clock with them.
    static void step(double seconds);
    static void stepFrames(int frames = 1);
    /// Finger down and up, with no frame in between or after.
    static void tap(engine::Point point);
    /// Taps the middle of a node.
    static void tap(const engine::Node* node);
    /// Finger down, a frame for each move, and finger up.
    static void drag(engine::Point from, engine::Point to, int moves = 6);

private:
    engine::RefPtr<engine::Scene> scene_;
};
