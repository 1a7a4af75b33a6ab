#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Items.h"
#include "engine/values/Readers.h"
#include "engine/values/Value.h"

namespace engine {

/// An ordered list that holds its objects. It never contains null, and a bad index is harmless: reading gives null,
/// empty text or 0, and changing does nothing.
class Array : public Value {
public:
    static Array* create(std::initializer_list<Ref*> objects = {});
    /// An array of Strings.
    static Array* createFromTexts(const std::vector<std::string>& texts);
    /// A property list whose root is an array; null when it cannot be read.
    static Array* createFromFile(std::string_view file);

    int count() const { return static_cast<int>(objects_.size()); }
    bool empty() const { return objects_.empty(); }

    /// Null for a bad index or an object of another type.
    template <class T = Ref>
    T* at(int index) const {
        return has(index) ? dynamic_cast<T*>(objects_[static_cast<size_t>(index)].get()) : nullptr;
    }
    template <class T = Ref>
    T* first() const {
        return at<T>(0);
    }
    template <class T = Ref>
    T* last() const {
        return at<T>(count() - 1);
    }

    const std::string& text(int index) const { return textOf(at(index)); }
    int integer(int index) const { return integerOf(at(index)); }
    int64_t longInteger(int index) const { return longIntegerOf(at(index)); }
    float number(int index) const { return numberOf(at(index)); }

    /// The objects of type T, for a loop that may change the array.
    template <class T = Ref>
    Items<T> items() const {
        Items<T> result;
        for (Ref* object : objects_) result.offer(object);
        return result;
    }
    /// `for (Ref* object : *array)`; the array must not change meanwhile.
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

    /// The first T that the predicate accepts, or null.
    template <class T, class Predicate>
    T* find(Predicate accepts) const {
        for (Ref* object : objects_) {
            if (auto* item = dynamic_cast<T*>(object); item && accepts(item)) return item;
        }
        return nullptr;
    }
    /// By identity; -1 when absent.
    int indexOf(const Ref* object) const;
    bool contains(const Ref* object) const { return indexOf(object) >= 0; }
    /// Whether both arrays hold equal objects in the same order.
    bool hasSameContent(const Array* other) const;

    void add(Ref* object);
    void addText(std::string_view text);
    void addInteger(int64_t value);
    void addAll(const Array* other);
    /// The index may also be `count()`.
    void insert(int index, Ref* object);
    void replace(int index, Ref* object);

    /// Removes the first occurrence.
    void remove(const Ref* object);
    void removeAt(int index);
    void removeLast() { removeAt(count() - 1); }
    /// Removes the first occurrence of each of the other array's objects.
    void removeAll(const Array* other);
    template <class T, class Predicate>
    void removeIf(Predicate accepts) {
        for (T* item : items<T>()) {
            if (accepts(item)) remove(item);
        }
    }
    void clear();

    void swap(int first, int second);
    void reverse();
    /// A stable sort of an array in which every object is a T.
    template <class T, class Less>
    void sort(Less less) {
        std::stable_sort(objects_.begin(), objects_.end(), [&](const RefPtr<Ref>& left, const RefPtr<Ref>& right) {
            return less(static_cast<T*>(left.get()), static_cast<T*>(right.get()));
        });
    }

    int capacity() const { return static_cast<int>(objects_.capacity()); }
    void reserve(int capacity);
    void shrinkToFit() { objects_.shrink_to_fit(); }

    /// A new array of the same objects.
    Array* copy() const;
    Array* clone() const override;

private:
    bool has(int index) const { return index >= 0 && index < count(); }

    std::vector<RefPtr<Ref>> objects_;
};

}  // namespace engine
