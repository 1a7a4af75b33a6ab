#include "desktop/Host.h"

#include <fmt/format.h>
#include <malloc.h>

#include <stdexcept>

#include "desktop/JavaSide.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/JavaBridge.h"

namespace desktop {

using namespace engine;

namespace {

// Decoded pictures come and go in blocks of megabytes. By default the allocator raises the size from which it maps
// blocks apart each time one of them is freed, and then keeps the next ones in its heap, which seldom shrinks again: a
// fixed threshold hands every large block back to the system when it is freed.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

Host::Host(Options options) : options_(std::move(options)) {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    prepareFolders();
    standInForJava([this] { library_.login(options_.account); }, options_.openPage);
    if (options_.ownAccounts) library_.useOwnAccounts();
    library_.initApplication();
}

Host::~Host() {
    http::cancelAll();
    if (Application* application = Application::getInstance()) application->applicationWillTerminate();
    Director::getInstance()->reset();
    drainAutoreleasePool();
    audio::shutDown();
    java::unregisterAll();
}

void Host::prepareFolders() const {
    files::setSearchPaths({options_.data.begin(), options_.data.end()});
    // An overlay has its own "system" table, so it takes a table that only the real data has to tell them apart.
    if (!files::exists("client_version.conf") && !files::exists("client_version.debug")) {
        throw std::runtime_error(fmt::format("no game data in {}", fmt::join(files::searchPaths(), ", ")));
    }
    if (!files::createFolder(options_.home)) throw std::runtime_error("cannot create " + options_.home.string());
    files::setWritablePath(options_.home);
}

void Host::launch() {
    if (!Application::getInstance()->applicationDidFinishLaunching()) {
        throw std::runtime_error("the game could not start");
    }
}

void Host::enterBackground() {
    Application::getInstance()->applicationDidEnterBackground();
}

void Host::enterForeground() {
    Application::getInstance()->applicationWillEnterForeground();
}

}  // namespace desktop
