#pragma once

#include <cstdint>

#include "engine/values/Value.h"

namespace engine {

/// A whole number as an object, for containers and scripts. Wide enough for server ids.
class Integer : public Value {
public:
    explicit Integer(int64_t value = 0) : value_(value) {}

    static Integer* create(int64_t value) { return construct<Integer>(value); }

    int getValue() const { return static_cast<int>(value_); }
    int64_t longValue() const { return value_; }

    Integer* clone() const override { return create(value_); }
    bool equals(const Ref* other) const override {
        const auto* integer = dynamic_cast<const Integer*>(other);
        return integer && integer->value_ == value_;
    }

private:
    int64_t value_;
};

}  // namespace engine
