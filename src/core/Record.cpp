/*
 * Cuts outside text into fields once and converts a field only when it is read. The readers by
 * index go through `text`, which turns a bad index into empty text, so they need no check of their
 * own.
 */
#include "core/Record.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/values/Parse.h"

Record::Record(std::string_view text, char separator) {
    if (!text.empty()) fields_ = Utils::splitStr(text, {&separator, 1});
}

const std::string& Record::text(int field) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNone;
    return has(field) ? fields_[static_cast<size_t>(field)] : kNone;
}

std::string Record::freeText(int field) const {
    std::string decoded = text(field);
    Utils::simpleCharDecode(decoded);
    return decoded;
}

int Record::integer(int field) const {
    return engine::toInt(text(field));
}

int64_t Record::longInteger(int field) const {
    return engine::toInt64(text(field));
}

float Record::real(int field) const {
    return engine::toFloat(text(field));
}

int Record::countFrom(int countField, int firstField, int width) const {
    // A final separator leaves an empty field that is no entry.
    const int filled = size() - (width == 1 && text(size() - 1).empty() ? 1 : 0);
    // With width 2, "2,10,5,11" announces 2 entries, but (4 - 1) / 2 = 1 arrived, so the count is
    // 1. The inner limits prevent a division by zero and an upper bound below 0, which `clamp`
    // does not allow.
    const int arrived = std::max(0, filled - firstField) / std::max(1, width);
    return std::clamp(integer(countField), 0, arrived);
}

std::vector<std::string> Record::list(int countField) const {
    const int entries = count(countField);
    // Must precede the iterator arithmetic, since `countField` itself may lie outside the fields.
    if (entries == 0) return {};
    const auto first = fields_.begin() + countField + 1;
    return {first, first + entries};
}

bool Record::holdsWholeList(int countField) const {
    const std::string& written = text(countField);
    const bool number = !written.empty() && std::ranges::all_of(written, [](char c) { return c >= '0' && c <= '9'; });
    // "3,7,8" fails because 2 entries arrived for 3; "0" passes as a whole, empty list.
    return number && count(countField) == integer(countField);
}

std::vector<int> Record::integers() const {
    std::vector<int> values;
    for (const std::string& field : fields_) values.push_back(engine::toInt(field));
    return values;
}
