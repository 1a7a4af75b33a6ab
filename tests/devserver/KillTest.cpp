// The server killed at a moment of its own choosing keeps every command that it answered.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "devserver/world/Text.h"
#include "tests/devserver/ServerFixture.h"

namespace devserver {
namespace {

struct Ports {
    int login = 0;
    int game = 0;
};

/// A server in a process of its own, which only SIGKILL ends.
pid_t serveApart(const std::filesystem::path& home, Ports& ports) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        try {
            const Server server({.data = {test::dataDir()}, .home = home, .complain = [](const std::string&) {}});
            const Ports bound{server.loginPort(), server.gamePort()};
            if (write(pipe[1], &bound, sizeof bound) != sizeof bound) _exit(EXIT_FAILURE);
            close(pipe[1]);
            while (true) pause();
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    close(pipe[1]);
    const bool told = child > 0 && read(pipe[0], &ports, sizeof ports) == sizeof ports;
    close(pipe[0]);
    return told ? child : -1;
}

/// Nothing when the server is gone or closes the connection before its answer.
std::optional<std::string> tryAsk(int port, const std::string& request) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string reply;
    bool whole = false;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(connection, request.c_str(), request.size() + 1, MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size() + 1)) {
        for (char c = 0; recv(connection, &c, 1, 0) == 1;) {
            if (c == '\0') {
                whole = true;
                break;
            }
            reply += c;
        }
    }
    close(connection);
    if (!whole) return std::nullopt;
    return reply;
}

TEST(KillTest, EveryAnsweredCommandOutlivesAKill) {
    const char* setting = std::getenv("HERO_KILL_ROUNDS");
    const int rounds = setting ? std::atoi(setting) : 4;
    const test::TempDir home;
    std::mt19937 random(13);              // NOLINT(cert-msc32-c,cert-msc51-cpp): the same moments every run
    std::vector<std::string> signedIn;    // login answered
    std::vector<std::string> authorised;  // authorize answered too
    int answered = 0;

    for (int round = 0; round < rounds; ++round) {
        Ports ports;
        const pid_t child = serveApart(home.path(), ports);
        ASSERT_GT(child, 0) << "the server of round " << round;
        const auto life = std::chrono::microseconds(std::uniform_int_distribution(2'000, 200'000)(random));
        std::thread killer([&] {
            std::this_thread::sleep_for(life);
            kill(child, SIGKILL);
        });
        for (int index = 0;; ++index) {
            const std::string name = fmt::format("soak{}x{}", round, index);
            const std::optional<std::string> login = tryAsk(ports.login, "login;" + name);
            if (!login) break;
            const std::vector<std::string> fields = split(*login, ';');
            ASSERT_EQ(fields.size(), 4U) << *login;
            signedIn.push_back(name);
            const std::optional<std::string> admitted =
                tryAsk(ports.game, fmt::format("authorize;{};phone;{}", fields[2], fields[3]));
            if (!admitted) break;
            ASSERT_EQ(*admitted, "authorize;0");
            authorised.push_back(name);
            answered += 2;
        }
        killer.join();
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the server of round " << round << " died of its own accord";

        const Server server({.data = {test::dataDir()}, .home = home.path(), .complain = [](const std::string&) {}});
        for (const std::string& name : signedIn) ASSERT_FALSE(server.account(name).is_null()) << name;
        for (const std::string& name : authorised) {
            EXPECT_EQ(server.account(name)["devices"].value("1", ""), "phone") << name;
        }
    }
    std::printf("server_kill_rounds %d rounds\nserver_kill_answered_kept %d commands\n", rounds, answered);
}

}  // namespace
}  // namespace devserver
