#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// The objects of type T that a container held at one moment. They stay alive for as long as this does, so a loop
/// over it may change the container: `for (Hero* hero : heroes->items<Hero>())`.
template <class T>
class Items {
public:
    /// Skips an object of another type.
    void offer(Ref* object) {
        if (auto* item = dynamic_cast<T*>(object)) {
            items_.push_back(item);
            holds_.emplace_back(object);
        }
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](size_t index) const { return items_[index]; }

private:
    std::vector<T*> items_;
    std::vector<RefPtr<Ref>> holds_;
};

}  // namespace engine
