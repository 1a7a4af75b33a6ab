#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/values/Items.h"
#include "engine/values/Parse.h"
#include "engine/values/Readers.h"
#include "engine/values/Value.h"

namespace engine {

class Array;

/// An integer or a text. The integer 7 and the text "7" name the same entry.
class Key {
public:
    template <std::integral T>
    Key(T value) : text_(std::to_string(value)), isInteger_(true) {}
    Key(const char* text) : text_(text) {}
    Key(std::string_view text) : text_(text) {}
    Key(std::string text) : text_(std::move(text)) {}

    bool isInteger() const { return isInteger_; }
    int64_t longInteger() const { return toInt64(text_); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool isInteger_ = false;
};

/// Objects by key, in insertion order. A missing key reads as null, empty text or 0.
class Dictionary : public Value {
public:
    struct Entry {
        Key key;
        RefPtr<Ref> object;
    };

    static Dictionary* create() { return construct<Dictionary>(); }
    /// A property list whose root is a dictionary; null when it cannot be read.
    static Dictionary* createFromFile(std::string_view file);

    int count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    bool contains(const Key& key) const { return lookUp(key) != nullptr; }

    /// Null for a missing key or an object of another type.
    template <class T = Ref>
    T* at(const Key& key) const {
        return dynamic_cast<T*>(read(key));
    }
    Dictionary* dictionary(const Key& key) const { return at<Dictionary>(key); }
    Array* array(const Key& key) const;

    const std::string& text(const Key& key) const { return textOf(read(key)); }
    int integer(const Key& key) const { return integerOf(read(key)); }
    int64_t longInteger(const Key& key) const { return longIntegerOf(read(key)); }
    float number(const Key& key) const { return numberOf(read(key)); }
    bool flag(const Key& key) const { return flagOf(read(key)); }
    Point point(const Key& key) const { return toPoint(text(key)); }
    Size size(const Key& key) const { return toSize(text(key)); }
    Rect rect(const Key& key) const { return toRect(text(key)); }

    /// The objects of type T, for a loop that may change the dictionary.
    template <class T = Ref>
    Items<T> items() const {
        Items<T> result;
        for (const Entry& entry : entries_) result.offer(entry.object);
        return result;
    }
    /// `for (const auto& [key, object] : *dictionary)`; the dictionary must not change meanwhile.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// The keys, as Integers and Strings.
    Array* keys() const;
    Array* values() const;

    /// A key that is already there keeps its place in the order. Setting null removes the key.
    void set(const Key& key, Ref* object);
    void setText(const Key& key, std::string_view text);
    void setInteger(const Key& key, int64_t value);
    void remove(const Key& key);
    void clear();

    /// A new dictionary of the same objects.
    Dictionary* copy() const;
    Dictionary* clone() const override;

protected:
    /// Told of every key that is read and not there; `contains` tells nothing.
    virtual void missing(const Key& /*key*/) const {}

private:
    Ref* lookUp(const Key& key) const;
    Ref* read(const Key& key) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> positions_;
};

}  // namespace engine
