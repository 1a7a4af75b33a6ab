#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// One argument of a formatted text or a command: a whole number, a real number or a borrowed text.
class FormatArg {
public:
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArg(T value)
        : kind_(Kind::kInteger), integer_(static_cast<int64_t>(value)) {}
    FormatArg(std::floating_point auto value) : kind_(Kind::kReal), real_(static_cast<double>(value)) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(const char* text) : text_(text ? text : "") {}

    // Every kind converts to every other; a text gives its leading number.
    int64_t asInteger() const;
    double asReal() const;
    std::string asText() const;

private:
    enum class Kind { kInteger, kReal, kText };

    Kind kind_ = Kind::kText;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string_view text_;
};

using FormatArgs = std::initializer_list<FormatArg>;

std::string formatList(std::string_view pattern, FormatArgs args);

/// printf-style formatting that no pattern can break: an argument is converted to what its marker asks for,
/// a marker without an argument stays as it is, and spare arguments are ignored.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return formatList(pattern, {FormatArg(args)...});
}

/// The numbers or texts of a container with the separator between them.
template <class Values>
std::string joinValues(const Values& values, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& value : values) {
        joined.append(gap).append(FormatArg(value).asText());
        gap = separator;
    }
    return joined;
}
