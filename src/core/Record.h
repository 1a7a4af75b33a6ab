#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Bounds-checked access to the fields of outside text, such as the record "12,3,1".
/// A field that is not there reads as 0 or as empty text.
class Record {
public:
    /// Empty fields count, but an empty text has no fields.
    explicit Record(std::string_view text, char separator = ',');
    explicit Record(std::vector<std::string> fields) : fields_(std::move(fields)) {}

    int size() const { return static_cast<int>(fields_.size()); }
    bool has(int field) const { return field >= 0 && field < size(); }

    const std::string& text(int field) const;
    /// A nickname or message: the field with its escapes undone and illegal phrases masked.
    std::string freeText(int field) const;
    int integer(int field) const;
    /// For ids and times.
    int64_t longInteger(int field) const;
    float real(int field) const;
    bool flag(int field) const { return integer(field) != 0; }
    /// A field that is itself a record.
    Record record(int field, char separator = ',') const { return Record(text(field), separator); }

    /// The count in `countField`, held to the entries that really follow it, each `width` fields wide.
    int count(int countField, int width = 1) const { return countFrom(countField, countField + 1, width); }
    /// The same for entries that begin at `firstField`.
    int countFrom(int countField, int firstField, int width = 1) const;
    /// The fields that the count in `countField` announces, as far as they arrived.
    std::vector<std::string> list(int countField) const;
    /// The count in `countField` is written as a number, and every entry that it announces arrived. A count that is no
    /// number would read as an empty list, and the fields after it as something else.
    bool holdsWholeList(int countField) const;

    const std::vector<std::string>& texts() const { return fields_; }
    std::vector<int> integers() const;

private:
    std::vector<std::string> fields_;
};
