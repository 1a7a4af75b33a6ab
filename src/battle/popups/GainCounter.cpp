#include "battle/popups/GainCounter.h"

#include <algorithm>

#include "core/Configs.h"

namespace {

// Line 0 of the table is its header.
const ConfigRow* levelRow(int level) {
    return level >= 1 ? configs()->getUserConfig(level) : nullptr;
}

int fullExpOf(int level) {
    const ConfigRow* row = levelRow(level);
    return row ? row->integer("fullexp") : 0;
}

}  // namespace

// About 49 ticks for any gain. A total that fell is shown falling, in one tick.
GainCounter::Count GainCounter::Count::of(int gain) {
    return {.left = gain, .step = std::max(static_cast<int>((gain + 48.51) / 49), 1)};
}

int GainCounter::Count::advance() {
    const int counted = std::min(step, left);
    left -= counted;
    shown += counted;
    return counted;
}

void GainCounter::start(const Totals& before, const Totals& after) {
    int expGain = after.exp - before.exp;
    // Only the table knows what each level takes. A level beyond it is ignored, which ends the loop.
    for (int level = before.level; level < after.level; ++level) {
        expGain += fullExpOf(level);
        if (!levelRow(level + 1)) break;
    }
    level_ = before.level;
    barExp_ = before.exp;
    gold_ = Count::of(after.gold - before.gold);
    exp_ = Count::of(expGain);
}

int GainCounter::getBarFullExp() const {
    return fullExpOf(level_);
}

void GainCounter::step() {
    gold_.advance();
    addExp(exp_.advance());
}

void GainCounter::finish() {
    if (isDone()) return;
    gold_.step = gold_.left;
    exp_.step = exp_.left;
    step();
}

void GainCounter::addExp(int amount) {
    barExp_ += amount;
    while (barExp_ >= getBarFullExp()) {
        const int full = getBarFullExp();
        if (full <= 0 || !levelRow(level_ + 1)) {
            exp_.left = 0;
            barExp_ = 0;
            return;
        }
        ++level_;
        barExp_ -= full;
    }
}
