#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <random>

#include "devserver/Server.h"

namespace driver {

/// The development server, on the journey's clock, with a record of its traffic and a say in its answers.
class WatchedServer {
public:
    struct Exchange {
        std::string request;
        std::optional<std::string> reply;
    };

    struct Damage {
        std::string command;
        std::string description;
        /// None when it never arrives.
        std::optional<std::string> reply;
        bool cutShort = false;
        /// Whether the reply has its NUL; a cut one without it is what a connection that breaks leaves.
        bool ended = true;
        /// How long it is held back while other connections are answered.
        std::chrono::milliseconds held{0};
        /// Held until the next connection has had its answer.
        bool afterNext = false;
    };

    /// What to do about one request in place of the usual.
    struct Override {
        /// Nothing keeps silent.
        std::optional<std::string> reply;
        /// Whether the server carries out the command all the same.
        bool carriedOut = false;
        /// False when the connection breaks before the reply's NUL.
        bool ended = true;
        /// When set, the command is carried out and its reply sent short of this many bytes, without the NUL.
        std::optional<size_t> cutBy;
    };

    /// Starts at once.
    explicit WatchedServer(devserver::Options options);

    /// The world and the ports stay the same over a stop.
    void start();
    void stop() { server_.reset(); }
    /// Throws while the server is stopped.
    devserver::Server& get();

    /// Overrides of one command are used in the order given, once each.
    void overrideNext(const std::string& command, Override override);
    /// Whether every override given so far has been used and a "login" came after the last of them: until then the
    /// game may hold what the given replies said rather than what the server holds.
    bool signedInSinceOverrides();
    /// Oldest first; of every command when the name is empty.
    std::vector<Exchange> traffic(const std::string& command);
    /// Unknown commands and faults in handlers since the last call.
    std::vector<std::string> takeComplaints();

    /// From now on damages that share of the answers, as a poor network or a faulty server would: cut short at a
    /// field, a number made huge, negative or no number at all, an unknown code, sent twice or not at all. Each
    /// command is carried out all the same. While it lasts, a refused command that changes one of `accounts` is a
    /// complaint. The first `spared` answers from now on are left whole, and a rate of 0 ends it.
    /// `kinds` names the kinds of damage to take, by the start of their description; all when it is empty. Beyond the
    /// usual, "broken" breaks the connection at any byte before the NUL, "riding" holds the answer until the next
    /// connection's, which carries an older answer of this command ahead of its own, "late" holds the answer back while
    /// others go, and "reorder" holds it until the next connection has had its answer. The dice of an answer depend on
    /// the seed, its command and how many of that command came before, so a seed damages the same answers whatever the
    /// order of the connections. The answers to the commands named in `whole` are never damaged, nor counted among the
    /// spared.
    void damage(double rate, uint32_t seed, std::vector<std::string> accounts, int spared = 0,
                const std::vector<std::string>& kinds = {}, std::vector<std::string> whole = {});
    /// What was damaged so far, oldest first: the command, the damage and the answer as sent.
    std::vector<std::string> damaged();
    /// The same, from the `first` on.
    std::vector<Damage> damages(size_t first = 0);
    size_t trafficCount();
    /// The accounts that the damage watches, by name.
    nlohmann::json watchedAccounts();

private:
    std::optional<devserver::Answer> intercept(const std::string& request, const std::function<std::string()>& answer);
    std::optional<devserver::Answer> answerDamaged(const std::string& request,
                                                   const std::function<std::string()>& answer);

    devserver::Options options_;
    std::recursive_mutex mutex_;
    std::map<std::string, std::deque<Override>> overrides_;
    /// The place in the traffic of the last override used.
    size_t lastOverride_ = 0;
    std::vector<Exchange> traffic_;
    std::vector<std::string> complaints_;
    double damageRate_ = 0;
    int spared_ = 0;
    uint32_t damageSeed_ = 0;
    std::map<std::string, uint32_t> askedOf_;
    std::map<std::string, int> damagesOf_;
    std::vector<int> kinds_;
    std::vector<std::string> whole_;
    void remember(const std::string& command, const std::string& reply);
    devserver::Answer carry(const std::string& command, devserver::Answer answer);

    /// An answer to ride on the next connection's, ahead of its own, while its command's own answer is held.
    struct Ahead {
        std::string command;
        std::string answer;
        std::chrono::steady_clock::time_point until;
    };
    /// The last few different answers of each command, oldest first, to ride on others.
    static constexpr size_t kRememberedAnswers = 4;
    std::map<std::string, std::vector<std::string>> answersOf_;
    std::optional<Ahead> ahead_;
    std::vector<std::string> damagedAccounts_;
    std::vector<Damage> damaged_;
    std::optional<devserver::Server> server_;  // Last, so that its threads end first.
};

}  // namespace driver
