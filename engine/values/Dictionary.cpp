/*
 * Keeps the entries in a vector, for their order, and a map from each key's text to its position
 * there, for lookup. `set`, `remove` and `clear` must change both together, or lookups reach the
 * wrong entry. Typed reads go through `read`, which reports an absent key to `missing`, whereas
 * `lookUp` stays silent.
 */
#include "engine/values/Dictionary.h"

#include "engine/values/Array.h"
#include "engine/values/Integer.h"
#include "engine/values/PropertyList.h"
#include "engine/values/String.h"

namespace engine {

Dictionary* Dictionary::createFromFile(std::string_view file) {
    return dynamic_cast<Dictionary*>(plist::read(file));
}

Ref* Dictionary::lookUp(const Key& key) const {
    const auto found = positions_.find(key.text());
    return found == positions_.end() ? nullptr : entries_[found->second].object.get();
}

Ref* Dictionary::read(const Key& key) const {
    Ref* found = lookUp(key);
    if (!found) missing(key);
    return found;
}

Array* Dictionary::array(const Key& key) const {
    return at<Array>(key);
}

Array* Dictionary::keys() const {
    Array* result = Array::create();
    for (const Entry& entry : entries_) {
        // The kind is that of the key first stored: after setting 7 and then "7", the one entry
        // still comes back as an Integer.
        if (entry.key.isInteger()) {
            result->addInteger(entry.key.longInteger());
        } else {
            result->addText(entry.key.text());
        }
    }
    return result;
}

Array* Dictionary::values() const {
    Array* result = Array::create();
    for (const Entry& entry : entries_) result->add(entry.object);
    return result;
}

void Dictionary::set(const Key& key, Ref* object) {
    if (!object) {
        remove(key);
        return;
    }
    // Finds or inserts in one step. A new key is given the current entry count, which is the
    // position that `push_back` fills next.
    const auto [position, isNew] = positions_.try_emplace(key.text(), entries_.size());
    if (isNew) {
        entries_.push_back({key, object});
    } else {
        entries_[position->second].object = object;
    }
}

void Dictionary::setText(const Key& key, std::string_view text) {
    set(key, String::create(text));
}

void Dictionary::setInteger(const Key& key, int64_t value) {
    set(key, Integer::create(value));
}

// Removed objects are released only once the dictionary is whole again, since a destructor may use it.
void Dictionary::remove(const Key& key) {
    const auto found = positions_.find(key.text());
    if (found == positions_.end()) return;

    // Copied out because erasing from the map invalidates `found`.
    const size_t position = found->second;
    const RefPtr<Ref> removed = entries_[position].object;
    positions_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the gap have moved down by one: after removing position 1 of four, 2 and 3
    // become 1 and 2. This visits the whole map, so removal takes time in proportion to the count.
    for (auto& [text, other] : positions_) {
        if (other > position) --other;
    }
}

void Dictionary::clear() {
    positions_.clear();
    // The map is emptied already, so a destructor that looks a key up here finds nothing.
    const auto removed = std::exchange(entries_, {});
}

Dictionary* Dictionary::copy() const {
    Dictionary* result = create();
    result->entries_ = entries_;
    // Positions are indices, not pointers, so they hold for the copied entries as well.
    result->positions_ = positions_;
    return result;
}

Dictionary* Dictionary::clone() const {
    Dictionary* result = copy();
    // Swaps only the objects in the copy; keys, order and positions stay valid.
    for (Entry& entry : result->entries_) entry.object = cloneOrShare(entry.object);
    return result;
}

}  // namespace engine
