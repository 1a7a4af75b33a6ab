#include "engine/values/Readers.h"

#include "engine/values/Integer.h"
#include "engine/values/String.h"

namespace engine {

const std::string& textOf(const Ref* object) {
    static const std::string kEmpty;
    const auto* string = dynamic_cast<const String*>(object);
    return string ? string->text() : kEmpty;
}

int integerOf(const Ref* object) {
    const auto* integer = dynamic_cast<const Integer*>(object);
    return integer ? integer->getValue() : toInt(textOf(object));
}

int64_t longIntegerOf(const Ref* object) {
    const auto* integer = dynamic_cast<const Integer*>(object);
    return integer ? integer->longValue() : toInt64(textOf(object));
}

float numberOf(const Ref* object) {
    const auto* integer = dynamic_cast<const Integer*>(object);
    return integer ? static_cast<float>(integer->longValue()) : toFloat(textOf(object));
}

bool flagOf(const Ref* object) {
    const auto* integer = dynamic_cast<const Integer*>(object);
    return integer ? integer->longValue() != 0 : toBool(textOf(object));
}

}  // namespace engine
