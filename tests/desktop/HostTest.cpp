#include <gmock/gmock.h>

#include <cstdlib>

#include "desktop/Arguments.h"
#include "desktop/Host.h"
#include "desktop/JavaSide.h"
#include "engine/services/Files.h"
#include "engine/widgets/MessageBox.h"
#include "tests/support/Paths.h"

namespace {

using namespace desktop;
using testing::HasSubstr;

TEST(Arguments, MalformedSizesAndServersAreRefused) {
    const test::TempDir home;
    EXPECT_EQ(parseFrameSize("720x1280"), engine::Size(720, 1280));
    for (const char* size : {"", "720", "720x", "0x0", "720x1280x2", "720x99999"}) {
        EXPECT_THROW(parseFrameSize(size), std::runtime_error) << size;
    }

    const auto table =
        engine::files::read((writeServerOverlay("a.test:99", home.path()) / "server_list_360.debug").string());
    EXPECT_THAT(table.value(), HasSubstr("Login;a.test;99;"));
    for (const char* server : {"a.test", ":99", "a.test:0", "a.test:70000", "a;b:99"}) {
        EXPECT_THROW(writeServerOverlay(server, home.path()), std::runtime_error) << server;
    }
}

TEST(Host, MissingDataNamesThePathsSearched) {
    const test::TempDir home;
    const auto start = [&] { Host({.data = {"/nowhere", "/neither"}, .home = home.path()}); };
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr("/nowhere/, /neither/")));
}

TEST(JavaSide, TheIdIsStablePerInstallation) {
    const test::TempDir first;
    const test::TempDir second;
    const auto idIn = [](const test::TempDir& home) {
        engine::files::setWritablePath(home.path());
        return installationId();
    };
    EXPECT_NE(idIn(first), idIn(second));
    EXPECT_EQ(idIn(first), idIn(first));
}

// The development server's table overlay names the web server, and its last row of a key wins.
TEST(JavaSide, TheBulletinIsTheNewsPageOfTheTablesWebServer) {
    const test::TempDir data;
    engine::files::setSearchPaths({data.path()});
    EXPECT_EQ(bulletinAddress(), "");
    ASSERT_TRUE(engine::files::write((data.path() / "system.debug").string(),
                                     "key;value\nstatic_server;http://a.test:1\nstatic_server;http://b.test:2\r\n"));
    EXPECT_EQ(bulletinAddress(), "http://b.test:2/php/system_news.php");
}

// Without a program to open it, the player is told so in words; the address itself is for the log.
TEST(JavaSide, NoBrowserIsToldWithoutTheAddress) {
    const test::TempDir nothing;
    const std::string path = std::getenv("PATH");
    setenv("PATH", nothing.path().c_str(), 1);
    openInBrowser("http://127.0.0.1:8080/php/system_news.php");
    setenv("PATH", path.c_str(), 1);
    engine::MessageBox* box = engine::MessageBox::getCurrent();
    ASSERT_NE(box, nullptr);
    EXPECT_THAT(box->getText(), HasSubstr("no web browser"));
    EXPECT_THAT(box->getText(), testing::Not(HasSubstr("127.0.0.1")));
    box->dismiss();
}

}  // namespace
