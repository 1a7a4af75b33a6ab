#pragma once

#include "engine/base/Ref.h"

namespace engine {

/// Base of the plain data objects (Array, Dictionary, String, Integer), which can be copied and compared by content.
class Value : public Ref {
public:
    /// An autoreleased copy. A container copies the values in it and shares every other object.
    virtual Value* clone() const = 0;
    /// Texts and numbers compare by content, containers by identity.
    virtual bool equals(const Ref* other) const { return other == this; }
};

/// A clone of a value; any other object is returned as it is.
Ref* cloneOrShare(Ref* object);

/// True for one and the same object, and for values that are equal.
bool areEqual(const Ref* left, const Ref* right);

}  // namespace engine
