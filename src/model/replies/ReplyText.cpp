/*
 * Builds reply text from fields set by position, in any order; the constructor fills position 0
 * with the code, and `text` and `content` join what has been put.
 */
#include "model/replies/ReplyText.h"

ReplyText::ReplyText(std::string_view command, int code) : command_(command) {
    put(0, code);
}

ReplyText& ReplyText::put(int field, std::string text) {
    if (field < 0) return *this;
    // Growing leaves the gap empty: putting field 3 after the code alone creates empty fields 1
    // and 2.
    if (static_cast<size_t>(field) >= fields_.size()) fields_.resize(static_cast<size_t>(field) + 1);
    fields_[static_cast<size_t>(field)] = std::move(text);
    return *this;
}

ReplyText& ReplyText::putList(int countField, const std::vector<std::string>& records) {
    put(countField, static_cast<int>(records.size()));
    for (size_t i = 0; i < records.size(); ++i) put(countField + 1 + static_cast<int>(i), records[i]);
    return *this;
}

std::string ReplyText::content() const {
    std::string text;
    // The separator depends on the index, not on `text` being empty, so empty fields keep their
    // places.
    for (size_t i = 0; i < fields_.size(); ++i) text += (i == 0 ? "" : ";") + fields_[i];
    return text;
}

std::string ReplyText::text(bool closed) const {
    std::string text = command_;
    for (const std::string& field : fields_) text += ';' + field;
    if (closed) text += ';';
    return text;
}

std::string ReplyText::record(const std::vector<int64_t>& fields) {
    std::string text;
    // Testing `text` for emptiness is enough here, because a printed number is never empty.
    for (const int64_t field : fields) text += (text.empty() ? "" : ",") + std::to_string(field);
    return text;
}
