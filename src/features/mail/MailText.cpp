/*
 * Splits a letter's body into its text and its bracketed reward strings, and builds the address of
 * the page that holds such a body.
 */
#include "features/mail/MailText.h"

#include "core/Utils.h"
#include "engine/services/Http.h"

namespace mail_text {

LetterBody parseLetterBody(std::string_view body) {
    const std::vector<std::string> fields = Utils::splitStr(body, ";");
    LetterBody letter{.text = fields.front()};
    if (fields.size() < 2) return letter;
    letter.listsRewards = true;
    std::string_view rewards = fields[1];
    for (size_t open; (open = rewards.find('[')) != std::string_view::npos;) {
        const size_t close = rewards.find(']', open);
        // A bracket left open ends the scan and keeps the rewards found so far: "[4,0][9" gives
        // the single reward "4,0".
        if (close == std::string_view::npos) break;
        letter.rewards.emplace_back(rewards.substr(open + 1, close - open - 1));
        rewards.remove_prefix(close + 1);
    }
    return letter;
}

std::string letterAddress(std::string_view staticServer, std::string_view letter) {
    return std::string(staticServer) + "/php/system_mail.php?id=" + engine::http::encode(letter);
}

}  // namespace mail_text
