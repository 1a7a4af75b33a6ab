/*
 * Wraps the development server so that a journey can replace, cut or randomly damage its answers
 * and later read what was exchanged. Requests pass through intercept(), which uses a waiting
 * override for the command first, then answerDamaged() when a damage rate is set, and otherwise
 * the true answer. Damage is drawn by spoil() and recorded in damaged_, and carry() may put an
 * older answer in front of another command's. One mutex guards the state that the server's threads
 * share with the journey.
 */
#include "tests/driver/runner/WatchedServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace driver {

namespace {

std::string commandOf(const std::string& request) {
    return request.substr(0, request.find(';'));
}

/// The first response's code, as in "buyitem;102".
bool isRefusal(const std::string& reply) {
    // With no semicolon, npos + 1 wraps to 0, so 0 stands for "no code" and such a reply is not a
    // refusal. The code ends at the next separator: "buyitem;0:bag" gives "0", a success, and
    // "buyitem;102" gives "102", a refusal.
    const size_t start = reply.find(';') + 1;
    return start != 0 && reply.compare(start, reply.find_first_of(";:", start) - start, "0") != 0;
}

/// Where a reply can be cut short: before each separator of its fields and responses.
std::vector<size_t> fieldEnds(const std::string& reply) {
    std::vector<size_t> ends;
    for (size_t i = reply.find_first_of(";:"); i != std::string::npos; i = reply.find_first_of(";:", i + 1)) {
        ends.push_back(i);
    }
    return ends;
}

/// The numbers among the fields and inside their records: each one's place and length.
std::vector<std::pair<size_t, size_t>> numbers(const std::string& reply) {
    // A token counts only when it is all digits after an optional minus, which belongs to its
    // place. "a;12;(3,-4)" gives (2, 2), (6, 1) and (8, 2). The code of a response is a number
    // like the others.
    std::vector<std::pair<size_t, size_t>> found;
    constexpr const char* kSeparators = ";:,()";
    for (size_t start = 0; start < reply.size();) {
        const size_t end = std::min(reply.find_first_of(kSeparators, start), reply.size());
        const std::string_view token = std::string_view(reply).substr(start, end - start);
        const std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
            found.emplace_back(start, end - start);
        }
        start = end + 1;
    }
    return found;
}

template <class T>
const T& pick(const std::vector<T>& choices, std::mt19937& dice) {
    // The choices must not be empty, or size() - 1 would wrap round.
    return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(dice)];
}

/// The kinds of damage, taken in turn by the answers of each command; the usual ones come before kDamageKinds.
enum DamageKind {
    // The order carries meaning: the first three index kBadNumbers, every kind indexes kKindNames,
    // and those before kDamageKinds form the usual turn. kBroken shares the value of kDamageKinds
    // so that the numbering has no gap.
    kHugeNumber,
    kNegativeNumber,
    kNoNumber,
    kUnknownCode,
    kTwice,
    kNever,
    kCut,
    kDamageKinds,
    kBroken = kDamageKinds,
    kRiding,
    kLate,
    kReorder,
    kAllKinds
};
constexpr const char* kKindNames[] = {"huge", "negative", "no number", "unknown code", "twice",  "never",
                                      "cut",  "broken",   "riding",    "late",         "reorder"};

// Real time: the game's frames wait for every open connection, so a held answer lets the others overtake it within
// the frame, and one held for the next connection waits no longer than this when none comes.
constexpr int kLongestHoldMilliseconds = 400;
// Catches a name that is missing or left over, but not two names in the wrong order.
static_assert(std::size(kKindNames) == kAllKinds);

/// One damage, described, and the answer that is sent in its place; none when it never arrives.
WatchedServer::Damage spoil(const std::string& reply, int kind, std::mt19937& dice) {
    if (kind == kBroken) {
        // Keeps at least one byte and loses at least one, wherever that falls, even inside a
        // field. A reply shorter than two bytes is emptied.
        const size_t end = reply.size() < 2 ? 0 : std::uniform_int_distribution<size_t>(1, reply.size() - 1)(dice);
        return {.description = fmt::format("broken at byte {}", end),
                .reply = reply.substr(0, end),
                .cutShort = true,
                .ended = false};
    }
    if (kind == kLate) {
        const int held = std::uniform_int_distribution<int>(20, kLongestHoldMilliseconds)(dice);
        return {
            .description = fmt::format("late by {} ms", held), .reply = reply, .held = std::chrono::milliseconds(held)};
    }
    if (kind == kReorder || kind == kRiding) {
        return {.description = kind == kReorder ? "after the next" : "after the next, which carries an older one",
                .reply = reply,
                .held = std::chrono::milliseconds(kLongestHoldMilliseconds),
                .afterNext = true};
    }
    static const std::vector<std::string> kBadNumbers[] = {
        {"2147483647", "2147483648", "99999999999999999999"}, {"-1", "-2147483648"}, {"x", ""}};
    const auto places = numbers(reply);
    // A reply without numbers falls through to the cut at the end, so these kinds do damage there
    // too, though of another sort.
    if (kind <= kNoNumber && !places.empty()) {
        const auto [start, length] = pick(places, dice);
        const std::string& number = pick(kBadNumbers[kind], dice);
        return {.description = fmt::format("\"{}\" at {} made \"{}\"", reply.substr(start, length), start, number),
                .reply = std::string(reply).replace(start, length, number)};
    }
    if (kind == kUnknownCode) {
        const size_t start = reply.find(';') + 1;
        if (start == 0) return {.description = "no code to change", .reply = reply};
        const size_t end = std::min(reply.find_first_of(";:", start), reply.size());
        // Only the first response's code changes: "buyitem;102:bag;0" becomes "buyitem;987:bag;0".
        return {.description = "an unknown code", .reply = reply.substr(0, start) + "987" + reply.substr(end)};
    }
    if (kind == kTwice) return {.description = "sent twice", .reply = reply + ":" + reply};
    if (kind == kNever) return {.description = "never sent"};
    // The separator at the cut goes too: "a;0;5" can become "a" or "a;0". A reply without
    // separators becomes empty.
    const std::vector<size_t> ends = fieldEnds(reply);
    const size_t end = ends.empty() ? 0 : pick(ends, dice);
    return {.description = fmt::format("cut at {}", end), .reply = reply.substr(0, end), .cutShort = true};
}

}  // namespace

WatchedServer::WatchedServer(devserver::Options options) : options_(std::move(options)) {
    // Set before start(), since the server is built from options_, and kept there so that a server
    // started again after a stop has the same hooks.
    options_.intercept = std::bind_front(&WatchedServer::intercept, this);
    options_.complain = [this](const std::string& problem) {
        const std::scoped_lock lock(mutex_);
        complaints_.push_back("the server complains: " + problem);
    };
    start();
}

void WatchedServer::start() {
    if (!server_) server_.emplace(options_);
}

devserver::Server& WatchedServer::get() {
    if (!server_) throw std::runtime_error("the server is stopped");
    return *server_;
}

void WatchedServer::overrideNext(const std::string& command, Override override) {
    const std::scoped_lock lock(mutex_);
    overrides_[command].push_back(std::move(override));
}

bool WatchedServer::signedInSinceOverrides() {
    const std::scoped_lock lock(mutex_);
    // Looks for a waiting override rather than an empty map, because intercept() leaves an empty
    // queue behind for each command it looks up.
    if (std::ranges::any_of(overrides_, [](const auto& entry) { return !entry.second.empty(); })) return false;
    // lastOverride_ is the count of exchanges up to and including the last overridden one, 0 when
    // there was none. If that was the fifth, the search starts at index 5, the sixth, so the
    // overridden exchange itself does not count as a sign-in.
    return lastOverride_ == 0 ||
           std::any_of(traffic_.begin() + static_cast<std::ptrdiff_t>(lastOverride_), traffic_.end(),
                       [](const Exchange& exchange) { return commandOf(exchange.request) == "login"; });
}

std::optional<devserver::Answer> WatchedServer::intercept(const std::string& request,
                                                          const std::function<std::string()>& answer) {
    // Held until the exchange is recorded, so requests are handled one at a time and traffic_
    // keeps their order. A result of nothing means that no answer is sent.
    const std::scoped_lock lock(mutex_);
    std::deque<Override>& overrides = overrides_[commandOf(request)];
    std::optional<devserver::Answer> reply;
    if (overrides.empty()) {
        reply = damageRate_ > 0 ? answerDamaged(request, answer) : devserver::Answer{answer()};
    } else {
        const Override& override = overrides.front();
        if (override.cutBy) {
            const std::string whole = answer();
            // The cut counts bytes from the end: 3 off "a;0;5" leaves "a;". Taking the smaller
            // number keeps a cut longer than the answer from wrapping round; it leaves an empty
            // text.
            reply = devserver::Answer{whole.substr(0, whole.size() - std::min(*override.cutBy, whole.size())), false};
        } else {
            // The request takes effect on the server although its true answer is dropped. Without
            // this, the override stands in for a request that the server never carried out.
            if (override.carriedOut) answer();
            if (override.reply) reply = devserver::Answer{*override.reply, override.ended};
        }
        // Only now, since `override` refers into the queue. The count below is taken before this
        // exchange is added, hence the + 1.
        overrides.pop_front();
        lastOverride_ = traffic_.size() + 1;
    }
    traffic_.push_back({request, reply ? std::optional(reply->text) : std::nullopt});
    return reply;
}

std::optional<devserver::Answer> WatchedServer::answerDamaged(const std::string& request,
                                                              const std::function<std::string()>& answer) {
    // intercept() already holds mutex_ on this thread and watchedAccounts() locks it again, so it
    // has to be a recursive mutex. The accounts are read before answer() runs, since that is what
    // may change them.
    const nlohmann::json before = watchedAccounts();
    const std::string reply = answer();
    if (isRefusal(reply) && watchedAccounts() != before) {
        complaints_.push_back("the server complains: the refused \"" + request + "\" changed the account");
    }
    const std::string command = commandOf(request);
    // These commands leave before the dice, the spared count and carry(), so their answers are
    // neither damaged nor made to carry another. They are still remembered, and may ride ahead of
    // others later.
    if (std::ranges::find(whole_, command) != whole_.end()) {
        remember(command, reply);
        return devserver::Answer{reply};
    }
    // Seeded afresh from the seed, the command and how often it was asked, so what befalls one
    // command does not depend on how requests of different commands interleave.
    std::seed_seq sequence{damageSeed_, static_cast<uint32_t>(std::hash<std::string>()(command)), askedOf_[command]++};
    std::mt19937 dice(sequence);
    if (spared_ > 0 || std::uniform_real_distribution<>()(dice) >= damageRate_) {
        if (spared_ > 0) --spared_;
        remember(command, reply);
        return carry(command, {reply});
    }
    // Each command takes the kinds in turn, from a place that differs with the command and the seed, so that a few
    // seeds give every command each kind.
    const size_t turn = std::hash<std::string>()(command) + damageSeed_ + damagesOf_[command]++;
    // With the usual seven kinds, turn 9 gives 9 % 7 = 2, kNoNumber, and the command's next damage
    // gives kind 3. Kinds chosen by the journey are walked through in the same way.
    const int kind = kinds_.empty() ? static_cast<int>(turn % kDamageKinds) : kinds_[turn % kinds_.size()];
    Damage damage = spoil(reply, kind, dice);
    damage.command = command;
    if (kind == kRiding) {
        const std::vector<std::string>& answers = answersOf_[command];
        if (answers.empty()) {
            // Replaces the whole record, so the answer is sent as it is and is no longer held
            // back.
            damage = {.command = command, .description = "riding, with nothing to carry", .reply = reply};
        } else {
            ahead_ = Ahead{command, answers.front(), std::chrono::steady_clock::now() + damage.held};
        }
    }
    // Remembered after the rider was chosen, so that this very answer is not taken for an older
    // one. What is remembered is the true reply, not the damaged one.
    remember(command, reply);
    damaged_.push_back(damage);
    if (!damage.reply) return std::nullopt;
    return carry(command, {*damage.reply, damage.ended, damage.held, damage.afterNext});
}

// A server that mixes up its connections hands one request's answer to another while the request that asked waits
// for its own: the answer carried is an older one of that command, when it had several, so that a game that took it
// would show what the server no longer holds.
devserver::Answer WatchedServer::carry(const std::string& command, devserver::Answer answer) {
    // An answer of the rider's own command leaves it waiting. The next answer of another command
    // takes it, so it rides once at most; if its time has run out by then, it is dropped. The
    // answer that carries it may itself be damaged, and the ride is recorded as a damage of its
    // own.
    if (!ahead_ || ahead_->command == command) return answer;
    const Ahead rider = *std::exchange(ahead_, std::nullopt);
    if (std::chrono::steady_clock::now() > rider.until) return answer;
    answer.text = rider.answer + ":" + answer.text;
    damaged_.push_back({.command = command,
                        .description = "carrying an older " + rider.command + " ahead of its own",
                        .reply = answer.text});
    return answer;
}

// The parts of a reply that holds several responses, such as the sign-in's lists, count as answers of their own
// commands too.
void WatchedServer::remember(const std::string& command, const std::string& reply) {
    const auto keep = [this](const std::string& name, const std::string& answer) {
        std::vector<std::string>& answers = answersOf_[name];
        // A repeated answer moves to the back, so the list holds distinct answers and its front is
        // the one not seen for longest, which is also the first to go when the list is full.
        std::erase(answers, answer);
        answers.push_back(answer);
        if (answers.size() > kRememberedAnswers) answers.erase(answers.begin());
    };
    keep(command, reply);
    if (reply.find(':') == std::string::npos) return;
    // "login;0:bag;0;3" is kept whole under "login", and its part "bag;0;3" under "bag". Parts of
    // the asked command itself are skipped, since the whole reply already stands for them.
    for (size_t start = 0; start <= reply.size();) {
        const size_t end = std::min(reply.find(':', start), reply.size());
        const std::string part = reply.substr(start, end - start);
        if (commandOf(part) != command) keep(commandOf(part), part);
        start = end + 1;
    }
}

nlohmann::json WatchedServer::watchedAccounts() {
    const std::scoped_lock lock(mutex_);
    nlohmann::json accounts;
    // With no names the result stays null, so comparing before and after finds no change.
    for (const std::string& name : damagedAccounts_) accounts[name] = get().account(name);
    return accounts;
}

void WatchedServer::damage(double rate, uint32_t seed, std::vector<std::string> accounts, int spared,
                           const std::vector<std::string>& kinds, std::vector<std::string> whole) {
    const std::scoped_lock lock(mutex_);
    kinds_.clear();
    for (const std::string& name : kinds) {
        const auto known = std::ranges::find_if(kKindNames, [&](const char* each) { return name == each; });
        if (known == std::end(kKindNames)) throw std::runtime_error("no damage is called \"" + name + "\"");
        kinds_.push_back(static_cast<int>(known - std::begin(kKindNames)));
    }
    damageRate_ = rate;
    spared_ = spared;
    damageSeed_ = seed;
    // With the counters back at zero, the same seed deals the same dice again. damaged_ is left
    // alone, because readers such as the account watch remember how far into it they have read.
    askedOf_.clear();
    damagesOf_.clear();
    damagedAccounts_ = std::move(accounts);
    whole_ = std::move(whole);
}

std::vector<std::string> WatchedServer::damaged() {
    std::vector<std::string> lines;
    for (const Damage& damage : damages()) {
        lines.push_back(
            fmt::format("{}: {}: {}", damage.command, damage.description, damage.reply.value_or("(silence)")));
    }
    return lines;
}

std::vector<WatchedServer::Damage> WatchedServer::damages(size_t first) {
    const std::scoped_lock lock(mutex_);
    // A start beyond the end gives an empty list. The result is a copy, so the caller can use it
    // after the lock is gone.
    return {damaged_.begin() + static_cast<std::ptrdiff_t>(std::min(first, damaged_.size())), damaged_.end()};
}

size_t WatchedServer::trafficCount() {
    const std::scoped_lock lock(mutex_);
    return traffic_.size();
}

std::vector<WatchedServer::Exchange> WatchedServer::traffic(const std::string& command) {
    const std::scoped_lock lock(mutex_);
    std::vector<Exchange> matching;
    std::copy_if(traffic_.begin(), traffic_.end(), std::back_inserter(matching),
                 [&](const Exchange& exchange) { return command.empty() || commandOf(exchange.request) == command; });
    return matching;
}

std::vector<std::string> WatchedServer::takeComplaints() {
    const std::scoped_lock lock(mutex_);
    // Emptied as it is read, so each complaint is raised once.
    return std::exchange(complaints_, {});
}

}  // namespace driver
