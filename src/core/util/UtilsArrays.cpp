// Operations on engine arrays.

#include <algorithm>

#include "core/Utils.h"
#include "engine/base/Random.h"
#include "engine/values/Values.h"

void Utils::removeStringFromArray(Array* array, const String* text) {
    // Matches by text, so `text` need not be the very object that the array holds.
    if (array) array->remove(array->find<String>([&](const String* each) { return compareString(each, text); }));
}

void Utils::removeIntFromArray(Array* array, int value) {
    if (array) array->remove(array->find<Integer>([&](const Integer* each) { return each->getValue() == value; }));
}

// A null equals nothing, not even another null.
bool Utils::compareString(const String* first, const String* second) {
    return first && second && first->text() == second->text();
}

// A null array gives a new empty one, so the result can be filled or walked without a test.
Array* Utils::copyArray(const Array* array) {
    return array ? array->copy() : Array::create();
}

Array* Utils::getRandomObjectsOfArray(Array* array, int count) {
    if (count <= 0 || !array || array->empty()) return nullptr;
    // Asking for more than there is returns the caller's own array in its own order, not a copy.
    // Asking for exactly as many gives a new array with all of them in random order.
    if (count > array->count()) return array;

    Array* left = array->copy();
    Array* picked = Array::create();
    // Ends because `count` is at most the size of `left`; removing each pick keeps a position from
    // being drawn twice.
    while (picked->count() < count) {
        const int index = Random::index(left->count());
        picked->add(left->at(index));
        left->removeAt(index);
    }
    return picked;
}

// Lists keep the order that this particular quick sort gives to equal elements.
void Utils::quickSortArray(Array* array, int first, int last, const std::function<bool(Ref*, Ref*)>& before) {
    if (!array || !before) return;
    first = std::max(first, 0);
    // The range is inclusive and is clamped to the array. An empty array gives a `last` of -1 and
    // returns below.
    last = std::min(last, array->count() - 1);
    if (first >= last) return;

    // Held as an object, not as an index, because the swaps may move it.
    Ref* pivot = array->at((first + last) / 2);
    int low = first;
    int high = last;
    while (low <= high) {
        while (low <= high && before(array->at(low), pivot)) ++low;
        while (low <= high && before(pivot, array->at(high))) --high;
        // Elements equal to the pivot stop both scans and are swapped as well, so ties can change
        // places. Sorting 3, 1, 2 upwards takes 1 as the pivot, swaps 3 with 1, and leaves 3, 2 to
        // the call for the right side.
        if (low <= high) array->swap(low++, high--);
    }
    // A comparison that is not strict may fail to shrink a side, which must not recurse for ever.
    if (high < last) quickSortArray(array, first, high, before);
    if (low > first) quickSortArray(array, low, last, before);
}

Array* Utils::getPetTypes() {
    return Array::createFromFile("pet_types.plist");
}
