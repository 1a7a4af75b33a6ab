#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Server.h"
#include "tests/support/Paths.h"

namespace devserver {

/// Sends one request line over a connection of its own, as the game does, and gives the reply.
std::string ask(int port, const std::string& request);

/// The seeded world on loopback ports, on a clock of the test's, and the requests of a client that has signed in.
class ServerFixture : public testing::Test {
protected:
    static constexpr int64_t kStartTime = 1'700'000'000;

    ServerFixture() { restart(); }

    /// A new server on the same save.
    void restart();
    /// Signs in with a platform token and remembers the ids.
    void signIn(const std::string& token);
    /// Signs in and is authorised on the first game server.
    void enterAs(const std::string& name = "veteran");

    std::string login(const std::string& request) { return ask(server->loginPort(), request); }
    std::string game(const std::string& command, const std::string& arguments = "", int index = 0) const;
    /// The reply's fields, the command's name first.
    std::vector<std::string> fields(const std::string& command, const std::string& arguments = "") const;

    nlohmann::json account(const std::string& name = "veteran") const { return server->account(name); }

    test::TempDir home;
    std::atomic<int64_t> now = kStartTime;
    std::optional<Server> server;
    std::string uid;
    std::string authCode;
};

}  // namespace devserver
