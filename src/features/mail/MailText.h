#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The rules of mail text, apart from any window.
namespace mail_text {

/// The bound is on the escaped form, in bytes: an escaped separator counts three, a CJK character its UTF-8 bytes.
inline constexpr size_t kLongestMessage = 150;
inline bool fitsMessage(std::string_view escaped) {
    return !escaped.empty() && escaped.size() <= kLongestMessage;
}

/// A letter's body as the web page gives it: the text, then the attachments in square brackets.
struct LetterBody {
    std::string text;
    /// Whether the body has a field for attachments at all; a body without one leaves the mail's own.
    bool listsRewards = false;
    std::vector<std::string> rewards;
};
/// "Hellox44 world;[4,0,100][9,3,2]" holds the text "Hellox44 world" and two reward strings; the text stays escaped.
LetterBody parseLetterBody(std::string_view body);

/// The address of a letter's body. The mail's text names the letter, and is encoded as any query value.
std::string letterAddress(std::string_view staticServer, std::string_view letter);

/// Mails titled so are listed only while their attachments wait.
inline constexpr int kSeasonTitle = 5;

}  // namespace mail_text
