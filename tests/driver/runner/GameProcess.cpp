/*
 * Runs the game as a child process and talks to it over a socket pair. The constructor spawns this
 * same program again with a special argument and hands it one end of the pair; ask() sends a probe
 * and waits for its answer. When no answer comes, or after quit(), reap() collects the process and
 * turns its exit status into a message. A pid_ of 0 means that no process is left to kill or
 * collect.
 */
#include "tests/driver/runner/GameProcess.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace driver {

namespace {

constexpr std::chrono::seconds kPatience{90};

}  // namespace

GameProcess::GameProcess() {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) throw std::runtime_error("no socket pair");
    channel_.emplace(sockets[0]);

    // The server's sockets must stay behind, or its ports would remain open after it has stopped.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], kGameSocket);
    posix_spawn_file_actions_addclosefrom_np(&actions, kGameSocket + 1);

    std::string program = "/proc/self/exe";
    std::string argument = kGameArgument;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must not keep the child's end, or the channel would not close when the game dies.
    close(sockets[1]);
    if (error != 0) throw std::runtime_error(fmt::format("cannot start the game: {}", std::strerror(error)));
}

GameProcess::~GameProcess() {
    if (pid_ == 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

Json GameProcess::ask(const std::string& probe, const Json& arguments) {
    if (pid_ == 0) throw std::runtime_error("the game has ended");
    channel_->send({{"probe", probe}, {"arguments", arguments}});
    if (std::optional<Json> answer = channel_->receive(kPatience)) return std::move(*answer);
    const std::string problem = reap();
    // Even a good exit is an error here, since an answer was still due.
    throw std::runtime_error(problem.empty() ? "the game ended by itself" : problem);
}

void GameProcess::quit() {
    if (pid_ == 0) return;
    channel_->hangUp();
    channel_->receive(kPatience);
    if (const std::string problem = reap(); !problem.empty()) throw std::runtime_error("while quitting, " + problem);
}

std::string GameProcess::reap() {
    // Without the abort, waitpid() would block on a stuck game. The timeout is also tested first
    // below, so that this abort is not reported as a crash.
    if (channel_->hasTimedOut()) kill(pid_, SIGABRT);
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);

    if (channel_->hasTimedOut()) return fmt::format("the game was stuck for {} s", kPatience.count());
    if (WIFSIGNALED(status)) return fmt::format("the game crashed ({}); see above", strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0) return fmt::format("the game ended with code {}; see above", WEXITSTATUS(status));
    return {};
}

}  // namespace driver
