// Splitting, parsing and escaping.

#include <regex.h>

#include <charconv>

#include "core/Configs.h"
#include "core/Toast.h"
#include "core/Utils.h"
#include "core/config/TableFile.h"
#include "core/util/Md5.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace {

struct Substitution {
    std::string_view text;
    std::string_view replacement;
};

// No replacement holds a character that another entry searches for, so the order of the entries
// does not matter when encoding.
constexpr Substitution kEscapes[] = {{",", "x44"}, {":", "x58"}, {";", "x59"}, {"\"", "x34"}, {"'", "x39"}};
// These masks work one way: simpleCharDecode does not use this table, so the full names do not
// come back.
constexpr Substitution kMaskedPlaces[] = {{"钓鱼岛", "**岛"}, {"尖阁列岛", "***岛"}};
constexpr char kPhraseMask[] = "***";

constexpr char kEmailPattern[] = R"([0-9a-zA-Z]+(\.|_)?[0-9a-zA-Z]*@[0-9a-zA-Z]+(\.([0-9a-zA-Z]+))+)";

std::vector<std::string> illegalPhrases() {
    std::vector<std::string> phrases;
    for (const ConfigRow* row : table_file::rowsOf(configs()->getIllegalPhrases())) {
        // An empty phrase would be found in every text, and simpleCharEncode would then refuse
        // everything.
        if (!row->text("phrase").empty()) phrases.push_back(row->text("phrase"));
    }
    return phrases;
}

}  // namespace

// Refuses the text as a whole when it holds an illegal phrase, and leaves it unchanged in that
// case. The phrases are sought before the escapes go in, because an escaped comma would hide a
// phrase that contains one. Otherwise "a,b" becomes "ax44b" in place.
bool Utils::simpleCharEncode(std::string& text) {
    for (const std::string& phrase : illegalPhrases()) {
        if (text.find(phrase) != std::string::npos) {
            showMessage(Configs::getText("ui_illegal_phrases"), "escape");
            return false;
        }
    }
    for (const Substitution& escape : kEscapes) replace(text, escape.text, escape.replacement);
    for (const Substitution& place : kMaskedPlaces) replace(text, place.text, place.replacement);
    return true;
}

// Restores the punctuation first, so that phrases are compared with the readable text. Unlike the
// encoder it masks an illegal phrase instead of refusing the text, so the result is true in every
// case.
bool Utils::simpleCharDecode(std::string& text) {
    for (const Substitution& escape : kEscapes) replace(text, escape.replacement, escape.text);
    for (const std::string& phrase : illegalPhrases()) replace(text, phrase, kPhraseMask);
    return true;
}

void Utils::replace(std::string& text, std::string_view searched, std::string_view replacement) {
    // An empty search matches at every position, so the loop below would never end.
    if (searched.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" by "aa" turns "aba" into "aabaa".
    for (size_t at = 0; (at = text.find(searched, at)) != std::string::npos; at += replacement.size()) {
        text.replace(at, searched.size(), replacement);
    }
}

std::vector<std::string> Utils::splitStr(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    splitStr(text, separator, pieces);
    return pieces;
}

// Appends to the pieces and does not clear them first. Empty pieces are kept: "a,,b" gives "a", ""
// and "b", and an empty text gives one empty piece. With an empty separator the whole text is one
// piece.
void Utils::splitStr(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
}

// Splits what stands between the first pair of braces at its commas: "{1,2,3}" gives three pieces,
// and text outside the braces is ignored. On false the pieces are untouched.
bool Utils::splitStrWithForm(std::string_view text, std::vector<std::string>& pieces) {
    const size_t open = text.find('{');
    const size_t close = text.find('}');
    // A missing '{' is caught by the second test, since npos is greater than any position of '}'.
    if (close == std::string_view::npos || open > close) return false;
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find('{') != std::string_view::npos) return false;
    splitStr(inner, ",", pieces);
    return true;
}

// Reads "{255,0,16}"; fewer than three channels or missing braces give black, and further channels
// are ignored. Each channel keeps its low eight bits, so 256 becomes 0 and -1 becomes 255.
Color Utils::Color3BFromString(std::string_view text) {
    std::vector<std::string> channels;
    if (!splitStrWithForm(text, channels) || channels.size() < 3) return color::kBlack;
    return {StrToInt(channels[0]) & 0xFF, StrToInt(channels[1]) & 0xFF, StrToInt(channels[2]) & 0xFF};
}

namespace {

/// The leading number of a text, as `Utils::StrToInt` reads it, before it is made an int.
struct LeadingNumber {
    uint64_t magnitude = 0;
    bool negative = false;
    /// Too long even for 64 bits: the magnitude is then 0.
    bool tooLong = false;
};

// Takes leading spaces, one minus sign and an optional 0x off by hand, because from_chars accepts
// none of them for an unsigned number. Reading stops at the first character that is no digit:
// "12abc" gives 12, " -0x1F" gives a negative 31, and a text without digits leaves the magnitude
// at 0.
LeadingNumber readLeadingNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    LeadingNumber number;
    number.negative = text.starts_with('-');
    if (number.negative) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), number.magnitude, hexadecimal ? 16 : 10);
    number.tooLong = read.ec == std::errc::result_out_of_range;
    return number;
}

}  // namespace

int Utils::StrToInt(std::string_view text) {
    const LeadingNumber number = readLeadingNumber(text);
    // The negation is done in unsigned arithmetic, where it cannot overflow, and the cast keeps
    // the low 32 bits: "4294967297" becomes 1. Callers who must rule that out ask isIntInRange
    // first.
    return static_cast<int>(number.negative ? 0 - number.magnitude : number.magnitude);
}

bool Utils::isIntInRange(std::string_view text) {
    const LeadingNumber number = readLeadingNumber(text);
    // The negative side reaches one further: "-2147483648" is in range, "2147483648" is not.
    const uint64_t limit = number.negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    return !number.tooLong && number.magnitude <= limit;
}

bool Utils::isEmailValid(const std::string& text) {
    regex_t pattern;
    if (regcomp(&pattern, kEmailPattern, REG_EXTENDED | REG_NOSUB) != 0) return false;
    // REG_NOSUB asks only for a yes or no, so no array for match positions is passed.
    const bool matches = regexec(&pattern, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&pattern);
    return matches;
}

std::string Utils::getRandomUUID() {
    return MDString(std::to_string(static_cast<int32_t>(Clock::now() + Random::next())));
}
