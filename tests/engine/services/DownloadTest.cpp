/*
 * Runs the HTTP client and the asset updater against a server in the same process, on a loopback
 * port and a thread of its own. The server hands out the test's home folder under /files, so a
 * package or version page written there is what the updater downloads. fetch() and update() start
 * a transfer and then wait in await(), which runs the work posted to the main thread until the
 * callback has stored its result. Failure tests also check that the old files, the stored version
 * and the log are as they should be.
 */
#include <httplib.h>

#include <thread>

#include "engine/scene/Node.h"
#include "engine/services/AssetUpdater.h"
#include "engine/services/Http.h"
#include "engine/services/MainThread.h"
#include "engine/services/Settings.h"
#include "tests/engine/services/ServiceTest.h"
#include "tests/support/Zip.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using Result = AssetUpdater::Result;

class Download : public ServiceTest {
protected:
    Download() {
        using httplib::Request, httplib::Response;
        server_.Get("/version", [](const Request&, Response& answer) { answer.body = "5\n"; });
        server_.Get("/echo", [](const Request& asked, Response& answer) { answer.body = asked.get_param_value("v"); });
        server_.Get("/go",
                    [](const Request& asked, Response& answer) { answer.set_redirect(asked.get_param_value("to")); });
        server_.set_mount_point("/files", home_.path());
        // The port is bound before the thread starts, so the address is known and requests can be
        // built from it at once.
        base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);

        home_.write("assets/old.txt", "old");
        home_.write("assets/both.txt", "old");
    }
    // The order matters: stop() makes listen_after_bind() return, without which join() would wait
    // forever, and a thread that is destroyed unjoined ends the process.
    ~Download() override {
        http::cancelAll();
        server_.stop();
        thread_.join();
    }

    template <class T>
    static T await(const std::optional<T>& outcome) {
        // The test's own thread has to run the posted work, since sleeping alone would never let
        // the callback fill the optional. There is no time limit.
        while (!outcome) {
            main_thread::runPosted();
            std::this_thread::sleep_for(1ms);
        }
        return *outcome;
    }

    static http::Response fetch(http::Request request) {
        std::optional<http::Response> response;
        http::get(std::move(request), [&](const http::Response& answer) { response = answer; });
        return await(response);
    }

    std::string zipOf(const std::map<std::string, std::string>& entries) const {
        test::writeZip(home_.path() / "made.zip", entries);
        return files::read("made.zip").value();
    }

    Result update(const std::string& package, const std::string& path = "/files/package.zip",
                  const std::string& versionPath = "/version") {
        home_.write("package.zip", package);
        std::optional<Result> result;
        // The updater must outlive the wait, because destroying it drops its callbacks and the
        // result would never come.
        AssetUpdater updater(base_ + path, base_ + versionPath, home_.path() / "assets");
        updater.start([this](int percent) { progress_ = percent; }, [&](Result outcome) { result = outcome; });
        return await(result);
    }

    std::string base_;
    int progress_ = 0;

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST_F(Download, AnswersFollowRedirectsAndFailuresSayWhy) {
    // Holds characters that mean something in a query: a bare & would end the parameter and a bare
    // + would come back as a space. The last two bytes are one UTF-8 letter.
    const std::string value = "a&b=c +%\xc3\xa9";
    EXPECT_EQ(fetch({base_ + "/echo?v=" + http::encode(value)}).body, value);
    EXPECT_EQ(fetch({base_ + "/go?to=/version"}).body, "5\n");

    const http::Request failing[] = {
        {base_ + "/absent"},
        {.url = base_ + "/version", .maxBytes = 1},
        {"http://127.0.0.1:1/"},
        {"file://" + (home_.path() / "assets/old.txt").string()},
        {""},
    };
    for (const http::Request& request : failing) {
        const http::Response response = fetch(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_NE(response.error, "");
    }
}

TEST_F(Download, NobodyIsCalledAfterTheirEnd) {
    struct Owner : Ref {};
    http::get(base_ + "/version", make<Owner>(), [](const http::Response&) { ADD_FAILURE(); });
    // Frees the owner while its request may still be running. The updater below is a temporary and
    // ends with its own statement.
    drainAutoreleasePool();
    AssetUpdater(base_, base_ + "/version", home_.path()).start({}, [](Result) { ADD_FAILURE(); });

    while (http::transfersInFlight() > 0) std::this_thread::sleep_for(1ms);
    // Answers that were posted after all would run here and fail the test.
    main_thread::runPosted();
    EXPECT_EQ(http::transfersInFlight(), 0);
}

using DownloadAtExit = ServiceTest;

TEST_F(DownloadAtExit, TheProcessExitsPromptlyWithTransfersInFlight) {
    // This style starts the test program afresh for the child instead of only forking, which
    // matters as forking copies just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileWaiting = [&] {
        // Listens, but never accepts.
        httplib::Server silent;
        const std::string url = "http://127.0.0.1:" + std::to_string(silent.bind_to_any_port("127.0.0.1"));
        AssetUpdater updater(url, url, home_.path());
        updater.start({}, [](Result) {});
        http::get(url, Node::create(), [](const http::Response&) {});
        // std::exit() destroys neither locals nor the fixture, so the folder is removed by hand.
        std::filesystem::remove_all(home_.path());
        // If the exit hangs, the alarm's signal ends the process, and that does not count as exit
        // code 0.
        alarm(10);
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileWaiting(), testing::ExitedWithCode(0), "");
}

TEST_F(Download, OnlyHttpsAndLoopbackAreTrusted) {
    for (const char* url : {"https://example.com/a", "http://127.0.0.2:80/", "http://localhost/", "http://[::1]:8/"}) {
        EXPECT_TRUE(http::isTrusted(url)) << url;
    }
    for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/",
                            "http://example.com#@localhost/", "ftp://localhost/", "file:///etc/passwd", ""}) {
        EXPECT_FALSE(http::isTrusted(url)) << url;
    }
    const LogCapture logged;
    // The first address is loopback and passes, so the check has to be made on the redirect's
    // target as well. The log line shows that the rule refused it, not a failed name lookup.
    EXPECT_EQ(update("", "/go?to=http://example.invalid/package.zip"), Result::kFailed);
    EXPECT_NE(logged.lines().at(0).find("neither HTTPS nor loopback"), std::string::npos);
}

TEST_F(Download, APackageIsLaidOverEarlierAssetsOnce) {
    EXPECT_EQ(update(zipOf({{"both.txt", "new"}, {"deep/er.txt", "new"}})), Result::kUpdated);
    EXPECT_EQ(progress_, 100);
    EXPECT_EQ(files::read("old.txt"), "old");
    EXPECT_EQ(files::read("both.txt"), "new");
    EXPECT_EQ(files::read("deep/er.txt"), "new");
    // The page says "5\n"; the line break is not stored.
    EXPECT_EQ(settings::getString(AssetUpdater::kVersionKey), "5");
    // The text is no archive, so only a version check that comes before unpacking can give this
    // result.
    EXPECT_EQ(update("not even looked at"), Result::kUpToDate);
}

TEST_F(Download, AVersionPageThatIsNoStorableNumberIsAFailedCheck) {
    const std::string good = zipOf({{"both.txt", "new"}});
    // The second page is one more than a 32-bit signed integer holds. Others begin with digits or
    // use signs and notations that a lenient parser would take. The package is good throughout, so
    // the page alone causes the failure.
    for (const char* page : {"99999999999999999999", "2147483648", "-3", "+7", "7x", "0x10", "1e3", "", " ", "seven"}) {
        const LogCapture logged;
        home_.write("version.txt", page);
        EXPECT_EQ(update(good, "/files/package.zip", "/files/version.txt"), Result::kFailed) << page;
        EXPECT_EQ(files::read("both.txt"), "old") << page;
        EXPECT_FALSE(settings::contains(AssetUpdater::kVersionKey)) << page;
        EXPECT_EQ(logged.count(), 1) << page;
    }
    // The next ordinary version installs as ever.
    home_.write("version.txt", " 6\r\n");
    // White space around the number is accepted, though a page of nothing else was refused above.
    EXPECT_EQ(update(good, "/files/package.zip", "/files/version.txt"), Result::kUpdated);
    EXPECT_EQ(files::read("both.txt"), "new");
    EXPECT_EQ(settings::getString(AssetUpdater::kVersionKey), "6");
}

// A page that names the largest version there is must not hold back every package after it.
TEST_F(Download, TheStoredVersionComesDownToTheServers) {
    home_.write("version.txt", "2147483647");
    EXPECT_EQ(update(zipOf({{"both.txt", "wrong"}}), "/files/package.zip", "/files/version.txt"), Result::kUpdated);
    EXPECT_EQ(settings::getString(AssetUpdater::kVersionKey), "2147483647");

    home_.write("version.txt", "6");
    // A lower number on the server installs nothing but replaces the stored one. Without that,
    // version 7 below would count as older than 2147483647.
    EXPECT_EQ(update("not even looked at", "/files/package.zip", "/files/version.txt"), Result::kUpToDate);
    EXPECT_EQ(settings::getString(AssetUpdater::kVersionKey), "6");
    EXPECT_EQ(files::read("both.txt"), "wrong");

    home_.write("version.txt", "7");
    EXPECT_EQ(update(zipOf({{"both.txt", "seven"}}), "/files/package.zip", "/files/version.txt"), Result::kUpdated);
    EXPECT_EQ(files::read("both.txt"), "seven");
    EXPECT_EQ(settings::getString(AssetUpdater::kVersionKey), "7");
}

TEST_F(Download, ABadPackageChangesNothing) {
    const std::string good = zipOf({{"both.txt", "new"}, {"z.txt", "payload"}});
    std::string corrupted = good;
    // Alters one byte of the content, leaving the archive's structure whole, so only the checksum
    // can tell. The search relies on the entry being stored uncompressed; otherwise at() would
    // throw.
    corrupted.at(corrupted.find("payload")) = 'P';
    // Most of these pair a good entry for both.txt with a bad one, so unpacking straight into the
    // folder could leave "new" behind. The climbing path and the absolute one both lead to
    // "escaped" in the home folder, which one check below covers. The last entry needs a folder
    // where old.txt is already a file.
    const std::string packages[] = {
        "",
        good.substr(0, good.size() / 2),
        corrupted,
        zipOf({{"both.txt", "new"}, {"z/../../escaped", "x"}}),
        zipOf({{(home_.path() / "escaped").string(), "x"}, {"both.txt", "new"}}),
        zipOf({{"both.txt", "new"}, {"old.txt/under-a-file", "x"}}),
    };
    for (const std::string& package : packages) {
        const LogCapture logged;
        EXPECT_EQ(update(package), Result::kFailed);
        EXPECT_EQ(files::read("both.txt"), "old");
        EXPECT_FALSE(files::exists("escaped"));
        EXPECT_FALSE(settings::contains(AssetUpdater::kVersionKey));
        EXPECT_EQ(logged.count(), 1);
    }
}

}  // namespace
