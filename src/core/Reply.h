#pragma once

#include "core/Record.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
}

/// Reads the fields of a server response. Field 0 is the result code.
class Reply : public Record {
public:
    static constexpr int kSuccess = 0;
    /// No answer in time, or none that can be used.
    static constexpr int kNetworkFailure = -1;

    /// Not explicit, so that a handler may take either the field array or a `const Reply&`.
    Reply(engine::Array* fields);
    /// From the text after the command name, such as "0;120;3".
    static Reply parse(std::string_view content);

    /// The result code. A success with fewer than `fieldCount` fields (the code included) was cut short and reads as
    /// kNetworkFailure, as does a reply that has no code.
    int code(int fieldCount = 1) const;
    bool succeeded(int fieldCount = 1) const { return code(fieldCount) == kSuccess; }
    bool timedOut() const { return code() == kNetworkFailure; }

    /// The field array itself, to keep or to hand to a script.
    engine::Array* fields() const { return array_; }

private:
    engine::RefPtr<engine::Array> array_;
};
