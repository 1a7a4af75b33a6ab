/*
 * Serves the login, game and web ports from one stored world. At construction it opens the tables
 * and the save, seeds a new world, starts the listeners and writes the overlay tables that carry
 * their ports. A request line passes through serve and answer, a web request through servePage,
 * and both end in transact, which gives the handler a World under the lock and commits it
 * afterwards. Reading and editing an account from outside takes the same path, so it cannot
 * overlap with a request.
 */
#include "devserver/Server.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <mutex>
#include <random>

#include "devserver/Feature.h"
#include "devserver/net/CommandListener.h"
#include "devserver/net/WebListener.h"
#include "devserver/world/Seed.h"
#include "devserver/world/Store.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

// The position fixes the server id: the first name is server 1, because 0 is the login server. The
// number of names also sets the number of game ports.
constexpr std::array kGameServerNames{"Greenvale", "Frostpeak"};

/// The game stores its recent server by address, so the ports should not change between runs.
struct Ports {
    static constexpr auto kKey = "ports";
    // A new world starts with zeros; listen then replaces each with the port that its listener
    // reports.
    int login = 0;
    std::array<int, kGameServerNames.size()> game{};
    int web = 0;
};
STORED(Ports, login, game, web)

Options withDefaults(Options options) {
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    if (!options.complain) {
        options.complain = [](const std::string& problem) { fmt::print(stderr, "devserver: {}\n", problem); };
    }
    // From here on, home means the server's own subfolder, so the save and the overlay are placed
    // relative to that. The permissions below shut out other users of the machine.
    options.home /= "server";
    fs::create_directories(options.home);
    fs::permissions(options.home, fs::perms::owner_all);
    return options;
}

}  // namespace

class Server::Impl {
public:
    // Members are initialised in the order of their declaration, so options_ must stay the first:
    // the tables, the store and the dice all read the completed options.
    explicit Impl(Options options)
        : options_(withDefaults(std::move(options))),
          tables_(options_.data),
          store_(options_.home / "world.sqlite"),
          dice_(options_.seed.value_or(std::random_device{}())) {
        // An empty "system" table is taken to mean that the folders hold no game data.
        // writeOverlay also needs its rows.
        if (tables_["system"].empty()) {
            throw std::runtime_error("no tables found in " + fmt::format("{}", fmt::join(tables_.folders(), ", ")));
        }
        // Seeding and the ports in use are committed together, and nothing is saved if a listener
        // cannot be opened. The lock is held meanwhile, so a request that arrives early waits
        // until ports_ is set.
        transact([this](World& world) {
            if (world.uids().empty()) seedWorld(world);
            listen(world.shared<Ports>());
        });
        writeOverlay();
    }

    /// Runs `work` alone on the world and commits what it changed, unless it throws.
    void transact(const std::function<void(World&)>& work) {
        // The mutex is recursive because serve already holds it when answer gets here on the same
        // thread.
        const std::scoped_lock lock(mutex_);
        World world(store_, tables_, dice_, options_.clock(), options_.home);
        work(world);
        world.commit();
    }

    const fs::path& home() const { return options_.home; }
    const Ports& ports() const { return ports_; }
    void complain(const std::string& problem) const { options_.complain(problem); }

private:
    void listen(Ports& ports) {
        // The port goes both ways: the stored one is passed in as a wish, and the one really
        // opened is written back for the next run.
        const auto open = [this](int& port, int serverId) {
            listeners_.push_back(std::make_unique<CommandListener>(
                port, [this, serverId](const std::string& line) { return serve(line, serverId); }));
            port = listeners_.back()->port();
        };
        open(ports.login, kLoginServerId);
        for (size_t i = 0; i < ports.game.size(); ++i) open(ports.game[i], static_cast<int>(i) + 1);
        web_ = std::make_unique<WebListener>(
            ports.web, [this](const std::string& path, const Query& query) { return servePage(path, query); });
        ports.web = web_->port();
        // The argument belongs to the World of this transaction, so a copy is kept for the time
        // after it.
        ports_ = ports;
    }

    std::optional<std::string> serve(const std::string& line, int serverId) {
        // Locked before the interceptor runs, not just around the command, so that the interceptor
        // too sees one request at a time.
        const std::scoped_lock lock(mutex_);
        const auto run = [&] { return answer(line, serverId); };
        // The command runs only if the interceptor calls `run`; one that makes up its own answer
        // leaves the world untouched.
        const std::optional<Answer> reply = options_.intercept ? options_.intercept(line, run) : Answer{run()};
        if (!reply) return std::nullopt;
        // The NUL is added as a character; as a string literal it would count as empty and add
        // nothing.
        return reply->ended ? reply->text + '\0' : reply->text;
    }

    std::string answer(const std::string& line, int serverId) {
        // Ending the name at a colon as well keeps colons out of failure replies: "x:y;1" is
        // answered under the name x.
        const std::string name = line.substr(0, line.find_first_of(";:"));
        const auto failure = [&](int code) { return fmt::format("{};{}", name, code); };
        const auto command = features().commands.find(name);
        if (command == features().commands.end()) {
            options_.complain("unknown command \"" + name + "\"");
            return failure(code::kMalformed);
        }
        try {
            std::string reply;
            transact([&](World& world) {
                Request request(world, line, command->second.sender, serverId);
                // The reply is turned into text before the commit. If that or the commit throws,
                // this value is dropped and a failure goes back instead.
                reply = command->second.handler(request).text(name);
            });
            return reply;
        } catch (const Refusal& refusal) {
            // A refusal is an ordinary outcome, so it is not reported; its transaction was left
            // without a commit.
            return failure(refusal.code);
        } catch (const std::exception& error) {
            // Other exceptions are faults in a handler: they are reported here, while the client
            // sees only a malformed request.
            options_.complain(name + ": " + error.what());
            return failure(code::kMalformed);
        }
    }

    std::optional<std::string> servePage(const std::string& path, const Query& query) {
        const auto page = features().pages.find(path);
        if (page == features().pages.end()) return std::nullopt;
        try {
            std::string body;
            transact([&](World& world) { body = page->second(world, query); });
            return body;
        } catch (const Refusal&) {
            // A page that refuses looks just like a path that does not exist.
            return std::nullopt;
        }
    }

    void writeOverlay() {
        const fs::path folder = home() / "overlay";
        fs::create_directories(folder);

        std::ofstream servers(folder / "server_list_360.debug");
        servers << fmt::format("name;ip;port;serverId\nLogin;127.0.0.1;{};{}\n", ports_.login, kLoginServerId);
        for (size_t i = 0; i < ports_.game.size(); ++i) {
            servers << fmt::format("{};127.0.0.1;{};{}\n", kGameServerNames[i], ports_.game[i], i + 1);
        }

        // A later row replaces an earlier one of the same key.
        std::ofstream system(folder / "system.debug");
        system << "key;value\n";
        // The overlay's table hides the one in the data folders, so all of its rows are copied.
        // The two server rows must come after them to replace the originals.
        for (const Row& row : tables_["system"]) system << row.text("key") << ';' << row.text("value") << '\n';
        system << fmt::format("assets_server;http://127.0.0.1:{0}\nstatic_server;http://127.0.0.1:{0}\n", ports_.web);
    }

    Options options_;
    Tables tables_;
    Store store_;
    std::mt19937 dice_;
    std::recursive_mutex mutex_;
    Ports ports_;
    // Last, so that they stop before anything they use is destroyed.
    std::vector<std::unique_ptr<CommandListener>> listeners_;
    std::unique_ptr<WebListener> web_;
};

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() = default;

fs::path Server::overlayFolder() const {
    return impl_->home() / "overlay";
}

fs::path Server::assetFolder() const {
    // Created on request, so that the caller can put files into it at once.
    fs::path folder = impl_->home() / kAssetFolder;
    fs::create_directories(folder);
    return folder;
}

int Server::loginPort() const {
    return impl_->ports().login;
}

int Server::gamePort(int index) const {
    // An index out of range throws std::out_of_range, and so does a negative one, which the cast
    // turns into a huge number.
    return impl_->ports().game.at(static_cast<size_t>(index));
}

int Server::webPort() const {
    return impl_->ports().web;
}

nlohmann::json Server::account(const std::string& name) const {
    // Stays a JSON null unless the name is found. The account is converted inside the transaction,
    // because the pointer belongs to its World.
    nlohmann::json result;
    impl_->transact([&](World& world) {
        if (const Account* found = world.findByName(name)) result = *found;
    });
    return result;
}

bool Server::editAccount(const std::string& name, const nlohmann::json& patch) {
    bool edited = false;
    impl_->transact([&](World& world) {
        Account* found = world.findByName(name);
        if (!found) return;
        // The patch works on a JSON copy, so a value of the wrong type throws during the
        // conversion back, before the account is touched. In a merge patch, null removes a member,
        // objects are merged and arrays are replaced whole.
        nlohmann::json document = *found;
        document.merge_patch(patch);
        // Unknown members are reported but do not stop the edit, so a misspelt name shows up while
        // the rest of the patch still applies.
        for (const std::string& member : unknownMembers(document)) {
            impl_->complain(fmt::format("the account \"{}\" has no member \"{}\"", name, member));
        }
        *found = document.get<Account>();
        edited = true;
    });
    return edited;
}

}  // namespace devserver
