#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Lays a reply's fields out in their positions, for the replies that the game gives itself in the server's stead.
/// Positions left between the fields put are empty.
class ReplyText {
public:
    ReplyText(std::string_view command, int code);

    ReplyText& put(int field, std::string text);
    ReplyText& put(int field, int64_t value) { return put(field, std::to_string(value)); }
    ReplyText& put(int field, int value) { return put(field, std::to_string(value)); }
    /// A count in `countField`, followed by its records.
    ReplyText& putList(int countField, const std::vector<std::string>& records);

    /// A record of fields in their positions, such as "1,9,1,2".
    static std::string record(const std::vector<int64_t>& fields);

    /// "command;field0;field1…". `closed` ends the last field with a separator too.
    std::string text(bool closed = false) const;
    /// The same without the command's name: "field0;field1…".
    std::string content() const;

private:
    std::string command_;
    std::vector<std::string> fields_;
};
