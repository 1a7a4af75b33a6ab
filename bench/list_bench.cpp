// What a frame costs, before anything is rasterised, while a list of 1,000 cells is flung from end to end.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "bench/Swarm.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Files.h"
#include "tests/support/Paths.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr int kCells = 1000;
constexpr int kFramesPerFling = 40;
// Must stay below kFramesPerFling, or no step would lift the finger.
constexpr int kDragFrames = 5;
constexpr float kFingerSpeed = 60;  // Points a frame.
constexpr size_t kMostFrames = 10000;

/// As much as a row of the shop or the roster holds.
class Row : public PageViewItem {
public:
    // A row gets its children only here, so the rows made in main() start out empty. The index
    // varies the text: row 4 reads "Pouch of 4 gems" with the number 100.
    void show() override {
        ui::addCentred(this, ui::panel(ui::Panel::kBox, getContentSize()));
        ui::add(this, ui::sprite("ui_main_diamond.png"), {30, 30});
        ui::add(this, ui::label(fmt::format("Pouch of {} gems", getIndex()), 14, ui::kBrown), {56, 42}, anchor::kLeft);
        ui::add(this, ui::outlined(ui::number(getIndex() * 25, 12)), {200, 20});
        ui::add(this, ui::starRow(5), {56, 12});
        ui::add(this, FixedButton::createSmall("Buy"), {265, 30});
    }
};

// One fling takes 40 frames: the finger lands at y 20 in step 0, moves 60 points in each of steps
// 1 to 5 and lifts at y 320. For the other 34 frames the list is left to itself.
void moveFinger(size_t frame) {
    const int step = static_cast<int>(frame % kFramesPerFling);
    const Point finger{100, 20 + kFingerSpeed * static_cast<float>(step)};
    EventDispatcher* touches = EventDispatcher::getInstance();
    if (step == 0) touches->touchBegan(finger);
    if (step > 0 && step <= kDragFrames) touches->touchMoved(finger);
    if (step == kDragFrames) touches->touchEnded(finger);
}

}  // namespace

int main() {
    engine::files::setSearchPaths({test::dataDir().string()});
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);

    Array* rows = Array::create();
    for (int i = 0; i < kCells; ++i) rows->add(make<Row>());
    PageView* list = ui::add(scene, PageView::create({310, 400}, {310, 65}));
    list->showAll(rows);

    Renderer renderer;
    const auto runFrame = [&] {
        director->step();
        renderer.begin(director->getWinSize(), director->getPixelsPerPoint());
        director->draw(renderer);
    };
    // No finger touches the list yet; these frames keep first-time work out of the samples.
    for (int i = 0; i < kFramesPerFling; ++i) runFrame();

    std::vector<double> samples;
    const PageViewItem* last = list->getItem(kCells - 1);
    // The frame limit, 250 flings, ends the run if the last row is never prepared.
    while (!last->isPrepared() && samples.size() < kMostFrames) {
        samples.push_back(bench::cpuMilliseconds([&] {
            // The sample is added after the work returns, so the size is this frame's number,
            // starting at 0 with the finger landing.
            moveFinger(samples.size());
            runFrame();
        }));
    }
    std::sort(samples.begin(), samples.end());
    // The 99th percentile: of 500 samples the 496th smallest, and of 100 or fewer simply the
    // largest.
    fmt::print("list_frame_cpu_ms {:.3f} ms\n", samples[samples.size() * 99 / 100]);

    const bool reachedTheEnd = last->isPrepared();
    director->reset();
    return reachedTheEnd ? EXIT_SUCCESS : EXIT_FAILURE;
}
