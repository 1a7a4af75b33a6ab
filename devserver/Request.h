#pragma once

#include <fmt/format.h>

#include <functional>

#include "devserver/world/World.h"

namespace devserver {

inline constexpr int kLoginServerId = 0;

/// Who may send a command, which also fixes the ids that stand between its name and its arguments.
enum class Sender {
    kPlayer,   ///< A user id and a device id that is authorised for it on this game server.
    kVisitor,  ///< The same two ids, before they are authorised; the handler must check them.
    kAnyone,   ///< No ids, on a game server.
    kLogin,    ///< No ids, on the login server.
};

/// One command as a handler sees it. Reading an argument that is missing or not a number refuses the request.
class Request {
public:
    Request(World& theWorld, const std::string& line, Sender sender, int server);

    World& world;
    const int serverId;

    Account& player() const;
    const std::string& device() const { return device_; }
    bool isAuthorised() const;

    /// Arguments count from 0, after the ids.
    size_t size() const { return arguments_.size(); }
    const std::string& text(size_t index) const;
    int integer(size_t index) const;
    /// An argument that lists numbers, separated by commas.
    std::vector<int> integers(size_t index) const;

private:
    Account* player_ = nullptr;
    std::string device_;
    std::vector<std::string> arguments_;
};

/// The reply to a command: result code 0 and the fields added to it. To fail, throw a Refusal.
class Response {
public:
    Response() = default;
    template <class... Fields>
    explicit Response(const Fields&... fields) {
        add(fields...);
    }

    /// For a failure that carries fields, or whose changes are to be kept.
    static Response withCode(int code);
    /// Several responses in one reply, each under a command name of its own.
    static Response joined(std::initializer_list<std::pair<const char*, Response>> responses);

    template <class... Fields>
    Response& add(const Fields&... fields) {
        (append(field(fields)), ...);
        return *this;
    }

    /// The number of items, then one field for each: `addList(account.gears, &Gear::record)`.
    template <class Range, class ToField = std::identity>
    Response& addList(const Range& items, ToField toField = {}) {
        add(std::size(items));
        for (const auto& item : items) add(std::invoke(toField, item));
        return *this;
    }

    std::string text(const std::string& command) const;

    template <class T>
    static std::string field(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
            return std::to_string(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, Reward>) {
            return value.record();
        } else {
            return fmt::to_string(value);
        }
    }

private:
    void append(const std::string& field);

    int code_ = 0;
    std::string fields_;
    std::string joined_;
};

/// Values joined by commas, to travel as one field.
template <class... Values>
std::string record(const Values&... values) {
    return fmt::format("{}", fmt::join(std::array{Response::field(values)...}, ","));
}

}  // namespace devserver
