#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Far from zero, so that a destructor which briefly holds its own object cannot destroy it again.
constexpr uint32_t kReferencesWhileDying = 1U << 30;

size_t liveObjects = 0;
void (*destructionObserver)(Ref*) = nullptr;

// Never destroyed: singletons may still autorelease while the process exits.
std::vector<Ref*>& pool() {
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

}  // namespace

void detail::drop(Lifeline* lifeline) noexcept {
    if (--lifeline->holders == 0) delete lifeline;
}

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    cutLifeline();
    if (observed_ && destructionObserver) destructionObserver(this);
    --liveObjects;
}

void Ref::autorelease() {
    pool().push_back(this);
}

void Ref::setDestructionObserver(void (*observer)(Ref*)) {
    destructionObserver = observer;
}

size_t Ref::liveCount() {
    return liveObjects;
}

void Ref::destroy() noexcept {
    dying_ = true;
    references_ = kReferencesWhileDying;
    cutLifeline();
    if (std::exchange(observed_, false) && destructionObserver) destructionObserver(this);
    delete this;
}

void Ref::cutLifeline() noexcept {
    if (!lifeline_) return;
    lifeline_->object = nullptr;
    detail::drop(std::exchange(lifeline_, nullptr));
}

detail::Lifeline* Ref::holdLifeline() {
    if (dying_) return nullptr;
    if (!lifeline_) lifeline_ = new detail::Lifeline{this, 1};
    ++lifeline_->holders;
    return lifeline_;
}

void drainAutoreleasePool() {
    // By index, because a release may add to the pool.
    std::vector<Ref*>& objects = pool();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Ref* object = std::exchange(objects[i], nullptr)) object->release();
    }
    objects.clear();
}

}  // namespace engine
