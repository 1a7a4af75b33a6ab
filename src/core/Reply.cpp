/*
 * Copies the field array into a record's texts and keeps the array itself alive beside them.
 */
#include "core/Reply.h"

#include "engine/values/Array.h"

namespace {

std::vector<std::string> textsOf(const engine::Array* fields) {
    std::vector<std::string> texts;
    // A null array gives no fields, so `code` reads it as kNetworkFailure.
    for (int i = 0; fields && i < fields->count(); ++i) texts.push_back(fields->text(i));
    return texts;
}

}  // namespace

Reply::Reply(engine::Array* fields) : Record(textsOf(fields)), array_(fields) {}

Reply Reply::parse(std::string_view content) {
    return engine::Array::createFromTexts(Record(content, ';').texts());
}

int Reply::code(int fieldCount) const {
    // "32" returns 32 at once; "0;120" with `fieldCount` 3 gives -1.
    if (const int failure = integer(0); failure != kSuccess) return failure;
    // A missing or garbled code reads as the number 0 too.
    return text(0).starts_with('0') && size() >= fieldCount ? kSuccess : kNetworkFailure;
}
