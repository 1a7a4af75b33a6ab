/*
 * Runs a Server inside the test process and talks to it over loopback sockets as a client would.
 * Signing in fills uid and authCode, and game then puts that uid into each request it builds.
 */
#include "tests/devserver/ServerFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/world/Text.h"

namespace devserver {

std::string ask(int port, const std::string& request) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The extra byte is the closing NUL, which ends a request as it ends a reply.
    send(connection, request.c_str(), request.size() + 1, MSG_NOSIGNAL);
    std::string reply;
    // A closed connection or an error ends the loop too, so the reply can be empty or cut short.
    for (char c = 0; recv(connection, &c, 1, 0) == 1 && c != '\0';) reply += c;
    close(connection);
    return reply;
}

void ServerFixture::restart() {
    server.reset();
    // The clock reads now at each call, so a test moves the server's time by adding to now.
    server.emplace(Options{.data = {test::dataDir()},
                           .home = home.path(),
                           .clock = [this] { return now.load(); },
                           .complain = [](const std::string&) {}});
}

void ServerFixture::signIn(const std::string& token) {
    const std::vector<std::string> reply = split(login("login;" + token), ';');
    // A refusal such as "login;3" has only two fields, so the size is checked before the ids are
    // read.
    ASSERT_EQ(reply.size(), 4U);
    uid = reply[2];
    authCode = reply[3];
}

void ServerFixture::enterAs(const std::string& name) {
    signIn(name);
    ASSERT_EQ(game("authorize", authCode), "authorize;0");
}

std::string ServerFixture::game(const std::string& command, const std::string& arguments, int index) const {
    return ask(server->gamePort(index), command + ";" + uid + ";phone" + (arguments.empty() ? "" : ";") + arguments);
}

std::vector<std::string> ServerFixture::fields(const std::string& command, const std::string& arguments) const {
    return split(game(command, arguments), ';');
}

}  // namespace devserver
