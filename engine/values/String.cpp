#include "engine/values/String.h"

#include "engine/services/Files.h"
#include "engine/values/Array.h"

namespace engine {

String* String::createFromFile(std::string_view file) {
    const auto content = files::read(file);
    return content ? create(*content) : nullptr;
}

Array* String::split(std::string_view separator) const {
    Array* pieces = Array::create();
    if (text_.empty()) return pieces;

    std::string_view rest = text_;
    while (!separator.empty()) {
        const size_t end = rest.find(separator);
        if (end == std::string_view::npos) break;
        pieces->addText(rest.substr(0, end));
        rest.remove_prefix(end + separator.size());
    }
    pieces->addText(rest);
    return pieces;
}

bool String::equals(const Ref* other) const {
    const auto* string = dynamic_cast<const String*>(other);
    return string && string->text_ == text_;
}

}  // namespace engine
