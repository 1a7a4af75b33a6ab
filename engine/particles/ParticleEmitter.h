#pragma once

#include <random>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that is drawn anew for each particle, evenly from `mean` ± `variance`.
struct Spread {
    float mean = 0;
    float variance = 0;
};

struct ParticleSettings {
    int capacity = 150;
    float emissionRate = 75;  // Particles a second, while there is room.
    Spread life{2, 1};
    Spread speed{15, 5};
    Spread direction{90, 360};  // Counter-clockwise degrees from the right.
    Spread size{60, 10};
    Point gravity;
    Color startColor;
    Color endColor{0, 0, 0};
    BlendFunc blend = BlendFunc::additive();

    /// A glowing ball that draws a tail when it is moved.
    static ParticleSettings meteor(int capacity);
};

/// Emits particles from its position for as long as it is on stage. They stay where they were born when it moves on.
///
///     auto* orb = ParticleEmitter::createMeteor(75, texture);
///     orb->settings().life = {0.5f, 0.2f};
class ParticleEmitter : public Node {
public:
    /// Without a texture nothing is drawn, but the node and its actions work as usual.
    static ParticleEmitter* create(const ParticleSettings& settings, Texture* texture);
    static ParticleEmitter* createMeteor(int capacity, Texture* texture);
    bool init(const ParticleSettings& settings, Texture* texture);

    /// Changes apply to the particles that are yet to be born.
    ParticleSettings& settings() { return settings_; }
    /// For a picture that is part of a sheet.
    void setFrame(SpriteFrame* frame);
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Particle {
        Point origin;  // In the world.
        Point offset;
        Point velocity;
        float size;
        float life;
        float age;
    };

    void emit(Point origin);
    float pick(Spread spread);
    Color colorOf(const Particle& particle) const;

    ParticleSettings settings_;
    RefPtr<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    Point lastOrigin_;
    float due_ = 0;
    std::minstd_rand random_;  // Its own, so that decoration does not disturb the game's seeded rolls.
};

}  // namespace engine
