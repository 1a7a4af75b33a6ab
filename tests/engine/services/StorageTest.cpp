/*
 * Exercises file lookup and the settings file on a real folder. Settings are written, then read
 * back through a reload, so that the checks see what reached the disk and not what was in memory.
 * The last test kills a writing process at several moments to see that earlier settings survive.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/services/Settings.h"
#include "tests/engine/services/ServiceTest.h"

namespace {

using namespace engine;
using namespace std::literals;
namespace fs = std::filesystem;

using Storage = ServiceTest;

TEST_F(Storage, TheFirstSearchPathWinsAndNamesCannotClimbOut) {
    home_.write("secret", "s");
    home_.write("base/a", "base");
    home_.write("base/b", "x\0y"sv);
    home_.write("patch/a", "patch");
    files::setSearchPaths({home_.path() / "base", home_.path() / "patch"});
    EXPECT_EQ(files::read("a"), "base");

    // A path that is already listed moves to the front, so the count stays at two.
    files::prependSearchPath(home_.path() / "patch");
    EXPECT_EQ(files::searchPaths().size(), 2U);
    EXPECT_EQ(files::read("a"), "patch");
    EXPECT_EQ(files::read("b"), "x\0y"s);
    // The last name holds a zero byte: cut off there, it would wrongly find the existing file "a".
    for (const auto name : {"../secret"sv, "absent"sv, ""sv, "."sv, "a\0.png"sv}) EXPECT_FALSE(files::read(name));
}

TEST_F(Storage, SettingsKeepAnyTextAndAreTheirOwnersOnly) {
    // Used as both key and value, this holds the separator, line breaks, a backslash before an n,
    // a zero byte and a byte that is not UTF-8.
    const std::string awkward = "a=b\nend\n\\n\\\0\xff"s;
    settings::setString(awkward, awkward);
    settings::setInteger("count", -7);
    settings::setBool("music", false);
    settings::reload();

    EXPECT_EQ(settings::getString(awkward), awkward);
    EXPECT_EQ(settings::getInteger("count"), -7);
    // The default is the opposite of the stored value, so a lost entry would show.
    EXPECT_FALSE(settings::getBool("music", true));
    EXPECT_TRUE(settings::getBool("absent", true));
    EXPECT_EQ(fs::status(home_.path() / "settings.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, DamagedSettingsReadAsDefaults) {
    const LogCapture logged;
    // One bad part spoils the whole file: even the well-formed "count=12" is ignored, and each
    // content logs one line.
    for (const char* content : {"", "count=12", "count=12\n", "count=12\nrubbish\nend\n"}) {
        home_.write("settings.txt", content);
        settings::reload();
        EXPECT_EQ(settings::getInteger("count", 5), 5) << content;
    }
    EXPECT_EQ(logged.count(), 4);
}

TEST_F(Storage, AKillDuringAWriteLosesNoEarlierSetting) {
    settings::setString("name", "Ada");
    for (int round = 1; round <= 5; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the tests.
            // The long text gives the kill a better chance to land inside a write.
            for (int i = 0;; ++i) settings::setString("bulk", std::string(20000, 'x') + std::to_string(i));
        }
        std::this_thread::sleep_for(round * 3ms);
        kill(writer, SIGKILL);
        // Waiting makes sure that the writer is gone before its file is read.
        waitpid(writer, nullptr, 0);

        settings::reload();
        EXPECT_EQ(settings::getString("name"), "Ada");
    }
}

}  // namespace
