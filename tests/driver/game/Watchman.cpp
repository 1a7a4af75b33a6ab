/*
 * Collects what the game logs and picks out of it, and out of the nodes on stage, what counts as a
 * problem. Construction hooks the log sink and the observer of refused Lua calls; destruction
 * unhooks both. Messages arrive in onLog, which also remembers the text keys reported missing, and
 * inspectScreen later looks for those keys in the texts in view. One mutex guards the three
 * collections.
 */
#include "tests/driver/game/Watchman.h"

#include <array>
#include <utility>

#include "engine/lua/Dispatch.h"
#include "engine/text/Label.h"
#include "tests/driver/game/Screen.h"

namespace driver {

namespace {

using engine::log::Level;

constexpr std::string_view kPlaceholderName = "missing-image";
constexpr std::string_view kMissingTextTag = "text";

/// The warnings of a file that the game asked for and did not find or could not use: the sample world lacks it, or
/// holds one that the decoder refuses.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kMissingFileWarnings{{
    {"audio", "cannot play "},
    {"audio", "cannot decode "},
    {"texture", "there is no image "},
    {"sheet", "there is no sprite sheet "},
    {"font", "there is no font "},
    {"skeleton", " is missing"},
}};

bool tellsOfMissingFile(std::string_view tag, std::string_view message) {
    return std::any_of(kMissingFileWarnings.begin(), kMissingFileWarnings.end(), [&](const auto& warning) {
        return tag == warning.first && message.find(warning.second) != std::string_view::npos;
    });
}

// Runs from the first quote to the last. Without any quote, npos + 1 wraps to 0 and the length
// stays npos, so the whole message comes back.
std::string_view quotedPart(std::string_view message) {
    const size_t first = message.find('"') + 1;
    return message.substr(first, message.rfind('"') - first);
}

/// A placeholder's label names the image that it stands for.
std::string missingImage(const engine::Node& placeholder) {
    for (engine::Node* child : placeholder.getChildren()) {
        if (const auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "?";
}

bool looksLikeKey(std::string_view text) {
    // The search for an underscore comes first because it also rules out an empty text, on which
    // front() would be undefined. "ui_raw_key" passes; "Stage_1" fails on its capital.
    return text.find('_') != std::string_view::npos && std::isalpha(static_cast<unsigned char>(text.front())) &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

}  // namespace

Watchman::Watchman() {
    engine::log::setSink(std::bind_front(&Watchman::onLog, this));
    // Logging the refusal as an error sends it through the sink set above, so onLog files it among
    // the problems.
    engine::lua::setRefusalObserver(
        [](const std::string& call) { engine::log::error("lua", "refused call: {}", call); });
}

Watchman::~Watchman() {
    engine::lua::setRefusalObserver({});
    engine::log::setSink({});
}

void Watchman::onLog(Level level, std::string_view tag, std::string_view message) {
    const std::scoped_lock lock(mutex_);
    const char* rank = level == Level::kError ? "error" : (level == Level::kWarning ? "warning" : "info");
    log_.push_back(fmt::format("{} [{}] {}", rank, tag, message));
    if (level == Level::kError || (level == Level::kWarning && tellsOfMissingFile(tag, message)))
        problems_.push_back(log_.back());
    if (tag == kMissingTextTag && message.find('_') != std::string_view::npos)
        missingKeys_.emplace(quotedPart(message));
}

// Reads missingKeys_ without locking, so the caller must hold mutex_.
bool Watchman::showsRawKey(const std::string& text) const {
    const auto isShown = [&text](const std::string& key) { return text.find(key) != std::string::npos; };
    return looksLikeKey(text) || std::any_of(missingKeys_.begin(), missingKeys_.end(), isShown);
}

void Watchman::inspectScreen() {
    // Taken before the lock: a message logged meanwhile on this thread would enter onLog, which
    // locks the same non-recursive mutex.
    const std::vector<Sight> sights = lookAtScreen();
    const std::scoped_lock lock(mutex_);
    for (const Sight& sight : sights) {
        if (!sight.inView) continue;
        const engine::Node* parent = sight.node->getParent();
        if (sight.node->getName() == kPlaceholderName) {
            problems_.push_back("a placeholder stands for the image " + missingImage(*sight.node));
        } else if (!sight.text.empty() && parent->getName() != kPlaceholderName && showsRawKey(sight.text)) {
            problems_.push_back("a raw text key is on screen: " + sight.text);
        }
    }
}

std::vector<std::string> Watchman::takeProblems() {
    const std::scoped_lock lock(mutex_);
    // Empties only this list; the log and the missing keys stay.
    return std::exchange(problems_, {});
}

std::vector<std::string> Watchman::takeLog() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(log_, {});
}

}  // namespace driver
