/*
 * Builds a repeatable crowd of drifting bodies, shows them as sprites, and provides timing, median
 * and script error helpers. The bodies hold the state: advance() moves them, and the callback that
 * stage() schedules copies each one's position and angle to the sprite of the same index. A
 * benchmark that draws by itself can skip stage() and call advance() once a frame.
 */
#include "bench/Swarm.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/lua/State.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace bench {

Swarm::Swarm(int count) : bodies_(count) {
    // Seeding comes before the first draw, so two swarms of one count and window size start out
    // equal, which the picture comparison in sprites_bench.cpp needs.
    Random::seed(1);
    for (Body& body : bodies_) {
        body.position = {Random::between(0, winSize().width), Random::between(0, winSize().height)};
        body.velocity = {Random::between(-1, 1), Random::between(-1, 1)};
        body.spin = Random::between(-3, 3);
    }
}

Image Swarm::picture() {
    constexpr float kRadius = kSpritePixels / 2.0f;
    Image image(kSpritePixels, kSpritePixels);
    for (int y = 0; y < kSpritePixels; ++y) {
        for (int x = 0; x < kSpritePixels; ++x) {
            const float depth = kRadius - Point(x, y).distance({kRadius, kRadius});
            // Alpha grows by 64 for each pixel inwards from the rim, so 2 pixels in gives 128.
            image.at(x, y) = {8 * x, 8 * y, 160, static_cast<int>(64 * depth)};
        }
    }
    return image;
}

void Swarm::advance() {
    const Size area = winSize();
    for (Body& body : bodies_) {
        body.position += body.velocity;
        body.degrees += body.spin;
        // Turns back only after leaving: from 0.3 at speed -0.5 a body reaches -0.2, and the next
        // step returns it to 0.3.
        if (body.position.x < 0 || body.position.x > area.width) body.velocity.x = -body.velocity.x;
        if (body.position.y < 0 || body.position.y > area.height) body.velocity.y = -body.velocity.y;
    }
}

void Swarm::stage() {
    Scene* scene = Scene::create();
    SpriteFrame* frame = SpriteFrame::create(Texture::createFromImage(picture()));
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Sprite* sprite = sprites_.emplace_back(Sprite::createWithFrame(frame));
        sprite->setOpacity(kOpacity);
        scene->addChild(sprite);
    }
    Director::getInstance()->runWithScene(scene);
    // This step runs before the callback is scheduled, so the bodies are still at their start when
    // stage() returns.
    Director::getInstance()->step();

    // The callback holds this, so the swarm must outlive the scene's last step.
    scene->schedule("swarm", [this] {
        advance();
        for (size_t i = 0; i < bodies_.size(); ++i) {
            sprites_[i]->setPosition(bodies_[i].position);
            sprites_[i]->setRotation(bodies_[i].degrees);
        }
    });
}

double cpuMilliseconds(const std::function<void()>& work) {
    const double start = Clock::processorTime();
    work();
    return (Clock::processorTime() - start) * 1000;
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // Needs at least one sample; of 600 it takes the 301st smallest, not a mean of the middle two.
    return samples[samples.size() / 2];
}

namespace {

std::atomic<int> errorsOfScripts = 0;

}  // namespace

void countScriptErrors() {
    log::setSink([](log::Level level, std::string_view tag, std::string_view message) {
        // Errors under other tags are printed but not counted.
        if (level == log::Level::kInfo) return;
        if (level == log::Level::kError && tag == lua::kLogTag) ++errorsOfScripts;
        fmt::print(stderr, "[{}] {}\n", tag, message);
    });
}

int scriptErrors() {
    return errorsOfScripts;
}

}  // namespace bench
