#include "engine/values/Value.h"

namespace engine {

Ref* cloneOrShare(Ref* object) {
    const auto* value = dynamic_cast<const Value*>(object);
    return value ? value->clone() : object;
}

bool areEqual(const Ref* left, const Ref* right) {
    const auto* value = dynamic_cast<const Value*>(left);
    return value ? value->equals(right) : left == right;
}

}  // namespace engine
