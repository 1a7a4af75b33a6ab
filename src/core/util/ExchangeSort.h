#pragma once

#include <iterator>
#include <utility>

#include "engine/values/Array.h"

// The sort of the game's lists: each place in turn swaps with every later element that belongs before the one it
// holds. It is not stable, and the order in which it leaves ties is the one players know, so no library sort will do.

template <class Range, class Before>
void exchangeSort(Range& elements, Before before) {
    for (auto place = std::begin(elements); place != std::end(elements); ++place) {
        for (auto later = std::next(place); later != std::end(elements); ++later) {
            if (before(*later, *place)) std::swap(*place, *later);
        }
    }
}

/// `exchangeSort<Mission>(missions, before)`, for an array in which every object is a T.
template <class T, class Before>
void exchangeSort(engine::Array* elements, Before before) {
    for (int place = 0; place < elements->count(); ++place) {
        for (int later = place + 1; later < elements->count(); ++later) {
            if (before(elements->at<T>(later), elements->at<T>(place))) elements->swap(place, later);
        }
    }
}
