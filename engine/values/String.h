#pragma once

#include <string>
#include <string_view>

#include "engine/values/Parse.h"
#include "engine/values/Value.h"

namespace engine {

class Array;

/// A text as an object, for containers and scripts. Its conversions are those of Parse.h.
class String : public Value {
public:
    explicit String(std::string_view text = {}) : text_(text) {}

    static String* create(std::string_view text = {}) { return construct<String>(text); }
    /// The whole of a file found through the search paths; null when it cannot be read.
    static String* createFromFile(std::string_view file);

    const std::string& text() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    int length() const { return static_cast<int>(text_.size()); }

    void setText(std::string_view text) { text_ = text; }
    void append(std::string_view text) { text_ += text; }

    int intValue() const { return toInt(text_); }
    int64_t longValue() const { return toInt64(text_); }
    float floatValue() const { return toFloat(text_); }
    double doubleValue() const { return toDouble(text_); }
    bool boolValue() const { return toBool(text_); }

    /// The pieces between separators, as Strings. Empty pieces are kept; an empty text has no pieces.
    Array* split(std::string_view separator) const;

    String* clone() const override { return create(text_); }
    bool equals(const Ref* other) const override;

private:
    std::string text_;
};

}  // namespace engine
