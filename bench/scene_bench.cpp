// What a frame of 10,000 sprites costs before anything is rasterised.

#include <fmt/core.h>

#include <cstdlib>
#include <new>

#include "bench/Swarm.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kSprites = 10000;
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 600;

size_t allocations = 0;

}  // namespace

// Replaces the global allocation function, through which the default new[] also passes, so
// containers and strings count too; direct calls of malloc do not.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Out of line, or the compiler takes `free` after `new` for a mismatch.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

int main() {
    engine::Director* director = engine::Director::getInstance();
    bench::Swarm swarm(kSprites);
    swarm.stage();

    engine::Renderer renderer;
    // A std::function made once, since converting the lambda at each cpuMilliseconds() call could
    // allocate and be counted.
    const std::function<void()> frame = [&] {
        director->step();
        renderer.begin(director->getWinSize(), director->getPixelsPerPoint());
        director->draw(renderer);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    // Sized before the count starts, so storing a sample allocates nothing.
    std::vector<double> samples(kFrames);
    allocations = 0;
    for (double& sample : samples) sample = bench::cpuMilliseconds(frame);
    // Saved before median() copies the samples, which allocates.
    const size_t steadyAllocations = allocations;

    fmt::print("scene_cpu_ms {:.3f} ms\n", bench::median(samples));
    fmt::print("scene_allocations {} per_{}_frames\n", steadyAllocations, kFrames);
    // One quad is expected for each sprite; any other number fails the run, although the figures
    // are printed.
    const bool complete = renderer.getQuads().size() == kSprites;
    director->reset();
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
