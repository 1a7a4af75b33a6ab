/*
 * Turns command line texts and the environment into values the program can use. A frame size and a
 * server address are both cut at their last separator, and their numbers must then lie within
 * fixed limits. Only writeServerOverlay() touches the disk, after its whole address has passed.
 */
#include "desktop/Arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/services/Files.h"

namespace desktop {

namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr int kLargestPort = 65535;

std::optional<int> numberBetween(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "720px" stops early, and an empty text, a leading space
    // or a value too large for int gives an error.
    if (result.ec != std::errc() || result.ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

/// The texts before and after the last separator; the second is empty without one.
std::pair<std::string_view, std::string_view> splitAtLast(std::string_view text, char separator) {
    const size_t position = text.rfind(separator);
    // Without a separator, substr(0, npos) is the whole text: "720" becomes "720" and "", whose
    // empty half then fails as a number.
    return {text.substr(0, position), position == std::string_view::npos ? "" : text.substr(position + 1)};
}

}  // namespace

engine::Size parseFrameSize(std::string_view text) {
    const auto [widthText, heightText] = splitAtLast(text, 'x');
    const auto width = numberBetween(widthText, kSmallestSide, kLargestSide);
    const auto height = numberBetween(heightText, kSmallestSide, kLargestSide);
    if (!width || !height) {
        throw std::runtime_error(
            fmt::format("the size \"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
    }
    return {*width, *height};
}

std::filesystem::path defaultHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* user = std::getenv("HOME");
    using Path = std::filesystem::path;
    // An XDG_DATA_HOME that is set but empty counts as unset. With HOME=/home/me the result is
    // then /home/me/.local/share/hero.
    return (data && *data ? Path(data) : Path(user ? user : ".") / ".local/share") / "hero";
}

std::filesystem::path writeServerOverlay(std::string_view address, const std::filesystem::path& home) {
    const auto [host, portText] = splitAtLast(address, ':');
    const auto port = numberBetween(portText, 1, kLargestPort);
    // A semicolon or newline in the host would add fields or rows to the table below.
    if (!port || host.empty() || host.find_first_of("; \n") != std::string_view::npos) {
        throw std::runtime_error(fmt::format("the server \"{}\" is not HOST:PORT", address));
    }

    std::filesystem::path folder = home / "server-option";
    // "play:9000" gives the rows "Login;play;9000;0" and "play;play;9000;1", the host serving as
    // the second one's name.
    const std::string table = fmt::format("name;ip;port;serverId\nLogin;{0};{1};0\n{0};{0};{1};1\n", host, *port);
    // The folder must exist before the file is written; || keeps that order.
    if (!engine::files::createFolder(folder) || !engine::files::write(folder / "server_list_360.debug", table)) {
        throw std::runtime_error("cannot write to " + folder.string());
    }
    return folder;
}

}  // namespace desktop
