/*
 * Edits a vector of counted references while keeping nulls and bad indices out. The adding methods
 * funnel into `insert`, and removal by object goes through `indexOf` to `removeAt`, so the checks
 * sit in few places. Operations that take another array loop over its `items()`, a separate list,
 * because that array may be this one.
 */
#include "engine/values/Array.h"

#include "engine/values/Integer.h"
#include "engine/values/PropertyList.h"
#include "engine/values/String.h"

namespace engine {

Array* Array::create(std::initializer_list<Ref*> objects) {
    auto* array = construct<Array>();
    for (Ref* object : objects) array->add(object);
    return array;
}

Array* Array::createFromTexts(const std::vector<std::string>& texts) {
    Array* array = create();
    for (const std::string& text : texts) array->addText(text);
    return array;
}

Array* Array::createFromFile(std::string_view file) {
    // A root of another type gives null too, through the cast.
    return dynamic_cast<Array*>(plist::read(file));
}

int Array::indexOf(const Ref* object) const {
    const auto found = std::find_if(begin(), end(), [object](const RefPtr<Ref>& held) { return held.get() == object; });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

bool Array::hasSameContent(const Array* other) const {
    // The four-iterator form also compares lengths, so a mere prefix is not equal. A null array
    // equals nothing, not even an empty one.
    return other && std::equal(begin(), end(), other->begin(), other->end(), areEqual);
}

void Array::add(Ref* object) {
    insert(count(), object);
}

void Array::addText(std::string_view text) {
    add(String::create(text));
}

void Array::addInteger(int64_t value) {
    add(Integer::create(value));
}

void Array::addAll(const Array* other) {
    if (!other) return;
    // Adding an array to itself doubles it: [a, b] becomes [a, b, a, b].
    for (Ref* object : other->items()) add(object);
}

void Array::insert(int index, Ref* object) {
    if (object && index >= 0 && index <= count()) objects_.emplace(objects_.begin() + index, object);
}

void Array::replace(int index, Ref* object) {
    if (object && has(index)) objects_[static_cast<size_t>(index)] = object;
}

void Array::remove(const Ref* object) {
    // An absent object gives -1, which `removeAt` ignores.
    removeAt(indexOf(object));
}

// Removed objects are released only once the array is whole again, since a destructor may use it.
void Array::removeAt(int index) {
    if (!has(index)) return;
    const RefPtr<Ref> removed = at(index);
    objects_.erase(objects_.begin() + index);
}

void Array::removeAll(const Array* other) {
    if (!other) return;
    // Repeats count: taking [a, a] from [a, b, a] leaves [b], while taking [a] leaves [b, a].
    for (Ref* object : other->items()) remove(object);
}

void Array::clear() {
    // The objects are released at the end of the scope, when the array is already empty.
    const auto removed = std::exchange(objects_, {});
}

void Array::swap(int first, int second) {
    if (has(first) && has(second)) std::iter_swap(objects_.begin() + first, objects_.begin() + second);
}

void Array::reverse() {
    std::reverse(objects_.begin(), objects_.end());
}

void Array::reserve(int capacity) {
    // Only a hint, and one that scripts can give: it must not be able to exhaust memory.
    constexpr int kLargestHint = 1 << 16;
    // A negative capacity becomes 0 and one above 65536 becomes 65536. Adding can still grow the
    // array past that.
    objects_.reserve(static_cast<size_t>(std::clamp(capacity, 0, kLargestHint)));
}

Array* Array::copy() const {
    Array* result = create();
    result->objects_ = objects_;
    return result;
}

Array* Array::clone() const {
    Array* result = create();
    // Goes through `add`, so a null result would be left out rather than stored.
    for (Ref* object : objects_) result->add(cloneOrShare(object));
    return result;
}

}  // namespace engine
