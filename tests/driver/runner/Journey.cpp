/*
 * Plays one journey file by running its Lua script against a table of native calls, which start
 * the server and the game, move the clock and read back what happened. Probes go through ask(),
 * which collects the game's log, then passes the problems of the game and the complaints of the
 * server to raise(). There they end the journey, or are kept once damage has been asked for. Time
 * is counted in frames, moved by the calls that start a world, launch, step or advance time, and
 * the server reads it through now().
 */
#include "tests/driver/runner/Journey.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "tests/driver/runner/Script.h"
#include "tests/support/Zip.h"

namespace driver {

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
// The server's clock moves between two calls to the game, so this is how far the two can be apart.
constexpr int kFramesPerCall = 6;
constexpr const char* kOwnFilesFolder = "journey-files";

/// Lua has one kind of empty table, which arrives as a list.
Json asObject(const Json& table) {
    // A null counts as empty too, so arguments that are absent also become an object, on which
    // at() and value() can look up keys.
    return table.empty() ? Json::object() : table;
}

/// Runs of one file side by side each name their own folder for screenshots.
fs::path screensFolder(const fs::path& file) {
    const char* name = std::getenv("HERO_SCREENS");
    return test::sourceDir() / "build/screens" / (name ? fs::path(name) : file.stem());
}

}  // namespace

// The environment is set here because the game inherits it when it is spawned.
Journey::Journey(fs::path file) : file_(std::move(file)), screens_(screensFolder(file_)) {
    setenv("TZ", "UTC", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    offerGameCalls();
    offerServerCalls();
}

bool Journey::play() {
    fs::remove_all(screens_);
    fs::create_directories(screens_);
    const auto started = std::chrono::steady_clock::now();

    // An unknown name makes at() throw, which the script sees as a Lua error like any other
    // failure of a native call.
    Script script([this](const std::string& name, const Json& arguments) { return natives_.at(name)(arguments); });
    const auto failure = script.run(test::sourceDir() / "tests/driver/lua/main.lua", file_);

    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
    if (failure) fmt::print("{}\n", *failure);
    fmt::print("{} {} ({:.1f} s)\n", failure ? "FAILED" : "passed", file_.stem().string(), taken.count());
    std::fflush(stdout);
    return !failure;
}

void Journey::offerGameCalls() {
    natives_["folders"] = [this](const Json&) -> Json {
        return {{"source", test::sourceDir()}, {"screens", screens_}, {"home", home_.path()}};
    };
    natives_["launch"] = [this](const Json& options) {
        launch(options);
        return Json();
    };
    natives_["quit"] = [this](const Json&) {
        if (game_) game_->quit();
        game_.reset();
        return Json();
    };
    natives_["step"] = [this](const Json& arguments) -> Json { return step(arguments.at("frames")); };
    natives_["probe"] = [this](const Json& call) { return ask(call.at("name"), asObject(call.at("arguments"))); };
    natives_["advance_time"] = [this](const Json& arguments) {
        // The clock moves even when no game runs; a running game is told to skip the same time, so
        // that the two stay together.
        frames_ += arguments.at("seconds").get<int64_t>() * kFramesPerSecond;
        return game_ ? ask("advance_time", arguments) : Json();
    };
    natives_["now"] = [this](const Json&) -> Json { return now(); };
    natives_["log"] = [this](const Json&) -> Json { return log_; };
    natives_["allow"] = [this](const Json& arguments) {
        allowed_.push_back(arguments.at("text"));
        return Json();
    };
}

void Journey::offerServerCalls() {
    natives_["start_world"] = [this](const Json& options) {
        startWorld(options);
        return Json();
    };
    natives_["run_server"] = [this](const Json& arguments) {
        arguments.at("running") ? server().start() : server().stop();
        return Json();
    };
    natives_["override"] = [this](const Json& arguments) {
        // A journey speaks of a "cut" connection and the server of an "ended" answer, so the flag
        // is turned round here: without "cut", the answer ends properly.
        WatchedServer::Override override{.carriedOut = arguments.value("carried_out", false),
                                         .ended = !arguments.value("cut", false)};
        if (arguments.contains("reply")) override.reply = arguments["reply"];
        if (arguments.contains("cut_by")) override.cutBy = arguments["cut_by"].get<size_t>();
        server().overrideNext(arguments.at("command"), override);
        return Json();
    };
    natives_["signed_in_since_overrides"] = [this](const Json&) -> Json { return server().signedInSinceOverrides(); };
    natives_["traffic"] = [this](const Json& arguments) {
        Json exchanges = Json::array();
        for (const auto& [request, reply] : server().traffic(arguments.value("command", ""))) {
            // A request that was never answered shows a null reply, which differs from an empty
            // text.
            exchanges.push_back({{"request", request}, {"reply", reply ? Json(*reply) : Json()}});
        }
        return exchanges;
    };
    natives_["damage"] = [this](const Json& arguments) {
        // Kept as well as applied, since a journey may ask for damage before its world exists;
        // startWorld() then applies it.
        damage_ = arguments;
        if (server_) {
            applyDamage();
        }
        return Json();
    };
    natives_["damaged"] = [this](const Json&) -> Json { return server_ ? Json(server_->damaged()) : Json::array(); };
    // Hands the kept problems over and empties the list, so each is given to the journey once.
    natives_["problems"] = [this](const Json&) -> Json { return std::exchange(problems_, {}); };
    natives_["account"] = [this](const Json& arguments) { return server().get().account(arguments.at("name")); };
    natives_["edit_account"] = [this](const Json& arguments) -> Json {
        return server().get().editAccount(arguments.at("name"), asObject(arguments.at("patch")));
    };
    natives_["publish_assets"] = [this](const Json& arguments) {
        const fs::path folder = server().get().assetFolder();
        const Json& package = arguments.at("package");
        std::ofstream(folder / "version") << arguments.at("version");
        // A package given as text is written byte for byte, so it need not be an archive;
        // otherwise its entries are zipped.
        if (package.is_string()) {
            std::ofstream(folder / "package.zip", std::ios::binary) << package.get<std::string>();
        } else {
            test::writeZip(folder / "package.zip", package);
        }
        return Json();
    };
}

// The order matters: the clock is set and the journey's own files are written before the server
// that uses them is made, and the overlay folder can only be asked of a server that runs.
// Launching needs the resulting data_ folders.
void Journey::startWorld(const Json& options) {
    frames_ = options.at("time").get<int64_t>() * kFramesPerSecond;
    const Json files = asObject(options.at("files"));
    for (const auto& [name, content] : files.items()) {
        home_.write(fs::path(kOwnFilesFolder) / name, content.get<std::string>());
    }
    server_.emplace(devserver::Options{.data = {home_.path() / kOwnFilesFolder, test::dataDir()},
                                       .home = home_.path(),
                                       .clock = [this] { return now(); },
                                       .seed = options.at("seed").get<uint32_t>()});
    data_ = {server().get().overlayFolder(), home_.path() / kOwnFilesFolder, test::dataDir()};
    if (damage_) {
        applyDamage();
    }
}

void Journey::applyDamage() {
    const Json& damage = *damage_;
    const auto names = [&](const char* key) { return damage.value(key, std::vector<std::string>()); };
    server_->damage(damage.at("rate"), damage.at("seed"), damage.at("accounts"), damage.value("spared", 0),
                    names("kinds"), names("whole"));
}

// Rounds the clock up, never back: 601 frames become (601 + 59) / 60 * 60 = 660, which is 11 s,
// while 600 stay 600. This comes before now() is read, so that the server and the new game start
// from the same second.
void Journey::launch(Json options) {
    // A game's clock starts on a whole second.
    frames_ = (frames_ + kFramesPerSecond - 1) / kFramesPerSecond * kFramesPerSecond;
    options["time"] = now();
    options["home"] = home_.path();
    options["data"] = data_;
    options["settings"] = asObject(options["settings"]);
    // Replaces a game that still runs: the old one is killed before the new one is spawned. What
    // the account watch had seen of the old process is dropped before the first probe.
    game_.emplace();
    accountWatch_.forget();
    ask("launch", options);
}

// Splits the frames into portions, so 14 become 6, 6 and 2, and moves the clock before the game
// runs each one. While the account is watched a portion is one frame, because the watch counts
// frames and must look after each. The result is that of the last portion. The loop runs at least
// once, even for 0 frames.
bool Journey::step(int frames) {
    bool calm = false;
    do {
        const bool watched = watchesAccount();
        const int portion = watched ? 1 : std::min(frames, kFramesPerCall);
        frames_ += portion;
        frames -= portion;
        calm = ask("step", {{"frames", portion}});
        if (watched) raise(accountWatch_.afterFrame(server(), [this] { return ask("player", {}); }));
    } while (frames > 0);
    return calm;
}

bool Journey::watchesAccount() const {
    return damage_ && damage_->at("rate").get<double>() > 0 && server_ && game_;
}

Json Journey::ask(const std::string& probe, const Json& arguments) {
    if (!game_) throw std::runtime_error("the game is not running: call start{} or launch{} first");
    Json answer = game_->ask(probe, arguments);
    // The log is kept before anything below can throw, so that it also holds the lines of a probe
    // that failed.
    log_.insert(log_.end(), answer["log"].begin(), answer["log"].end());
    if (answer.contains("error")) throw std::runtime_error(answer["error"].get<std::string>());
    raise(answer["problems"]);
    raise(server().takeComplaints());
    return std::move(answer["result"]);
}

void Journey::raise(const std::vector<std::string>& problems) {
    // What the journey itself brings about and allows is no fault, with damaged replies or without.
    std::vector<std::string> unexpected;
    for (const std::string& problem : problems) {
        // An allowed text covers every problem that contains it, so a short one covers many.
        const auto covers = [&problem](const std::string& text) { return problem.find(text) != std::string::npos; };
        if (std::none_of(allowed_.begin(), allowed_.end(), covers)) unexpected.push_back(problem);
    }
    if (damage_) {
        problems_.insert(problems_.end(), unexpected.begin(), unexpected.end());
        return;
    }
    // The set drops repeats, so a problem reported several times within one call is printed once.
    const std::set<std::string> fatal(unexpected.begin(), unexpected.end());
    if (!fatal.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(fatal, "\n")));
}

WatchedServer& Journey::server() {
    if (!server_) throw std::runtime_error("there is no server yet: call prepare{}, launch{} or start{} first");
    return *server_;
}

int64_t Journey::now() const {
    // Whole seconds, rounded down: frame 119 is still second 1.
    return frames_ / kFramesPerSecond;
}

}  // namespace driver
