/*
 * Simulates and draws particles that stay tied to the world position where they were born. Each
 * update moves the living ones, drops the expired and then emits new ones into the room that is
 * left; draw turns the particles into quads. A random generator of the emitter's own feeds pick,
 * from which emit takes a particle's values.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

ParticleSettings ParticleSettings::meteor(int capacity) {
    ParticleSettings settings;
    settings.capacity = capacity;
    // Births balance deaths at this rate: with capacity 150 and a mean life of 2 seconds it is 75
    // a second. A life changed later does not adjust it.
    settings.emissionRate = static_cast<float>(capacity) / settings.life.mean;
    settings.gravity = {-200, 200};
    settings.startColor = {51, 102, 179};
    return settings;
}

ParticleEmitter* ParticleEmitter::create(const ParticleSettings& settings, Texture* texture) {
    return make<ParticleEmitter>(settings, texture);
}

ParticleEmitter* ParticleEmitter::createMeteor(int capacity, Texture* texture) {
    return create(ParticleSettings::meteor(capacity), texture);
}

bool ParticleEmitter::init(const ParticleSettings& settings, Texture* texture) {
    static unsigned emitters = 0;
    random_.seed(++emitters * 2654435761U);
    settings_ = settings;
    frame_ = SpriteFrame::create(texture);
    // A negative capacity would turn into a huge unsigned number, and reserve would throw.
    particles_.reserve(std::max(settings.capacity, 0));
    return true;
}

void ParticleEmitter::setFrame(SpriteFrame* frame) {
    frame_ = frame;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::update(float dt) {
    const Point origin = convertToWorldSpace({});
    // With no particle alive there is no trail to continue, so the emitter's earlier way is
    // forgotten.
    if (particles_.empty()) lastOrigin_ = origin;

    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += settings_.gravity * dt;
        particle.offset += particle.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Births are spread along the way that the emitter came, so that a fast one leaves no gaps.
    due_ += settings_.emissionRate * dt;
    // At 75 a second and 60 steps a second, 1.25 births are due: one happens, 0.25 stays for the
    // next step. A capacity lowered below the count gives a negative number and no births.
    const int births = std::min(static_cast<int>(due_), settings_.capacity - getParticleCount());
    for (int i = 1; i <= births; ++i) {
        emit(lastOrigin_ + (origin - lastOrigin_) * (static_cast<float>(i) / static_cast<float>(births)));
    }
    // Whole births that found no room are dropped too, so they don't burst out later.
    due_ -= std::floor(due_);
    if (births > 0) lastOrigin_ = origin;
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& world) {
    if (!frame_ || particles_.empty()) return;
    const Material material{frame_->getTexture(), getShader(), settings_.blend};
    const std::span<Quad> quads = renderer.addQuads(material, getGlobalZOrder(), particles_.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        const Particle& particle = particles_[i];
        // Turning and scale come from the node as it is now, the position from the birth.
        const Transform birthplace{world.a, world.b, world.c, world.d, particle.origin.x, particle.origin.y};
        const Size size{particle.size, particle.size};
        const Rect square{particle.offset - size.center(), size};
        quads[i] = makeQuad(birthplace * unitSquareTo(square), frame_->getUv(), colorOf(particle));
    }
}

void ParticleEmitter::emit(Point origin) {
    const float life = pick(settings_.life);
    const float angle = pick(settings_.direction) * std::numbers::pi_v<float> / 180;
    const Point velocity = Point{std::cos(angle), std::sin(angle)} * pick(settings_.speed);
    // A life of zero or less would spoil the division in colorOf.
    if (life > 0) particles_.push_back({origin, {}, velocity, std::max(pick(settings_.size), 0.0F), life, 0});
}

float ParticleEmitter::pick(Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

Color ParticleEmitter::colorOf(const Particle& particle) const {
    const auto fade = [share = particle.age / particle.life](int start, int end) {
        return start + static_cast<int>(static_cast<float>(end - start) * share);
    };
    const Color from = settings_.startColor;
    const Color to = settings_.endColor;
    return premultiply({fade(from.r, to.r), fade(from.g, to.g), fade(from.b, to.b)},
                       fade(from.a, to.a) * getOpacity() / 255);
}

}  // namespace engine
