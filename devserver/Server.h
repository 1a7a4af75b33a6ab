#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

/// What goes back on a connection: the reply and, unless the connection is to break just before it, its final NUL.
struct Answer {
    std::string text;
    bool ended = true;
};

struct Options {
    /// Where the tables are; earlier folders win.
    std::vector<std::filesystem::path> data;
    /// The server keeps its save, its web pages and the overlay tables in the subfolder "server".
    std::filesystem::path home;
    /// Seconds since the epoch; the system's clock when empty.
    std::function<int64_t()> clock;
    /// Makes every roll repeatable.
    std::optional<uint32_t> seed;
    /// Sees each request line and decides what goes back: `answer` runs the command and gives the real reply, and
    /// no text closes the connection in silence. Called on the server's threads, one request at a time.
    std::function<std::optional<Answer>(const std::string& request, const std::function<std::string()>& answer)>
        intercept;
    /// Told of unknown commands and of faults in handlers; standard error when empty.
    std::function<void(const std::string& problem)> complain;
};

/// The login server, two game servers that share one world, and the web pages, all on loopback.
/// It listens from construction to destruction, on the ports of its last run when those are free.
class Server {
public:
    /// Throws std::runtime_error when the tables or the save cannot be opened.
    explicit Server(Options options);
    ~Server();

    /// Holds the tables that lead the game to this server; it goes first in the game's search path.
    std::filesystem::path overlayFolder() const;
    /// Publishes assets: the file "version" holds a number and "package.zip" the package.
    std::filesystem::path assetFolder() const;

    int loginPort() const;
    int gamePort(int index = 0) const;
    int webPort() const;

    /// Everything stored for the account of that sign-in name; null when there is none.
    nlohmann::json account(const std::string& name) const;
    /// Applies a JSON merge patch to a stored account; false when there is none.
    bool editAccount(const std::string& name, const nlohmann::json& patch);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
