/*
 * Answers the static Java calls that the game makes on a phone with functions of this process.
 * standInForJava registers them with the bridge by class, method name and signature, and they do
 * their work when the game calls them. The bulletin call looks up the address in the
 * "system.debug" table and hands it to the page opener; a message box takes its place when there
 * is no address or no browser. The id call reads or makes a file below the writable path, so that
 * path has to be set before it.
 */
#include "desktop/JavaSide.h"

#include <fmt/format.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Files.h"
#include "engine/services/JavaBridge.h"
#include "engine/widgets/MessageBox.h"

namespace desktop {

namespace {

using namespace engine;

constexpr const char* kHelperClass = "com/velmagrin/hero/JNIHelper";
constexpr const char* kAccountSdkClass = "com/qihoo/JNIHelper360";
constexpr const char* kBulletinPath = "/php/system_news.php";
// The address itself is in the log: a player has no use for it.
constexpr const char* kNoBrowser = "The bulletin is a web page, and no web browser could be opened to show it.";

// Fits a plain procedure to the bridge, whose handlers return a string: a void method gives back
// an empty one. The arguments are dropped, which is how setTestinUser can take a String and still
// be registered through here.
void registerProcedure(const java::Method& method, std::function<void()> procedure) {
    java::registerStatic(method, [procedure = std::move(procedure)](const java::Arguments&) {
        procedure();
        return std::string();
    });
}

}  // namespace

std::string installationId() {
    const std::string path = files::writablePath() + "installation-id";
    // An empty file counts as no id and is replaced below.
    if (const auto stored = files::read(path); stored && !stored->empty()) return *stored;

    std::array<unsigned char, 16> bytes{};
    // The generator may be used only after this call. It returns 1 when the library is already
    // initialised, so only a negative result is a failure; the id is then empty and nothing is
    // stored, and the next call tries again.
    if (sodium_init() < 0) return {};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each byte, zero-padded, so the bytes 10 and 255 give "0aff" and the id has 32
    // characters whatever was drawn.
    std::string id = fmt::format("{:02x}", fmt::join(bytes, ""));
    // A failed write is only logged: the id still serves this call, but the next call will make
    // another one.
    if (!files::write(path, id, files::Access::kOwnerOnly)) log::warning("host", "cannot write {}", path);
    return id;
}

// The development server lays a plain "system" table over the data, in which a later row replaces an earlier one.
std::string bulletinAddress() {
    const std::string table = files::find("system.debug");
    if (table.empty()) return {};
    std::string server;
    const std::string contents = files::read(table).value_or("");
    constexpr std::string_view kKey = "static_server;";
    for (size_t start = 0; start < contents.size();) {
        // The last line may lack its newline; find then gives npos, which min turns into the end
        // of the text. The next start lies past that end and the loop stops.
        const size_t end = std::min(contents.find('\n', start), contents.size());
        const std::string_view line = std::string_view(contents).substr(start, end - start);
        // There is no break, so the last matching row wins.
        if (line.starts_with(kKey)) server = line.substr(kKey.size());
        start = end + 1;
    }
    while (!server.empty() && (server.back() == '\r' || server.back() == ' ')) server.pop_back();
    // A row with an empty value counts as no server; otherwise the bare path would pass for an
    // address.
    return server.empty() ? "" : server + kBulletinPath;
}

void openInBrowser(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    // The list goes to the program without a shell command line in between, so an "&" in the
    // address needs no quoting. It must end with a null pointer, and it wants writable strings,
    // hence the copies above.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        log::warning("host", "cannot open {} in a browser", address);
        MessageBox::show(kNoBrowser, "Bulletin");
        return;
    }
    // The opener hands the page over and ends; waiting for it elsewhere keeps it from lingering as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void standInForJava(const std::function<void()>& signIn, PageOpener openPage) {
    java::registerStatic({kHelperClass, "getUUID", "()Ljava/lang/String;"},
                         [](const java::Arguments&) { return installationId(); });
    // The handler outlives this call, so it takes the opener over. The address is looked up on
    // each call, not once at registration.
    registerProcedure({kHelperClass, "showWebPage", "()V"}, [openPage = std::move(openPage)] {
        const std::string address = bulletinAddress();
        if (address.empty() || !openPage) {
            MessageBox::show("On a phone, the bulletin opens here as a web page.", "Bulletin");
        } else {
            openPage(address);
        }
    });
    registerProcedure({kHelperClass, "setTestinUser", "(Ljava/lang/String;)V"},
                      [] { log::info("crash-report", "user set"); });
    // Signing in and switching accounts run the same procedure. Each registration holds its own
    // copy, so whatever the procedure captures must live until the methods are unregistered, as
    // Host's destructor does before its members go.
    registerProcedure({kAccountSdkClass, "doSdkLogin", "()V"}, signIn);
    registerProcedure({kAccountSdkClass, "doSdkSwitchAccount", "()V"}, signIn);

    analytics::setSink([](const analytics::Record& record) { log::info("analytics", "{}", record.kind); });
}

}  // namespace desktop
