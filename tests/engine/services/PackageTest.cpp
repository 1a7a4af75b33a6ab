/*
 * Installs script packages over a built-in script and takes the last one back. The package folder
 * comes before the home folder in the search paths, so reading "script.lua" shows which copy is in
 * force, while two settings keep the current and the previous version number.
 */
#include "engine/services/AssetUpdater.h"
#include "engine/services/Package.h"
#include "engine/services/Settings.h"
#include "tests/engine/services/ServiceTest.h"
#include "tests/support/Zip.h"

namespace {

using namespace engine;

using Packages = ServiceTest;

TEST_F(Packages, AFallBackPutsBackWhatWasThereBeforeTheLastPackageOnce) {
    const std::string folder = (home_.path() / "assets").string();
    files::setSearchPaths({folder, home_.path().string()});
    home_.write("script.lua", "built in");
    const auto install = [&](int version, const std::string& script) {
        test::writeZip(home_.path() / "package.zip", {{"script.lua", script}});
        ASSERT_TRUE(installPackage(files::read((home_.path() / "package.zip").string()).value(), folder));
        // The version in use is copied before it is overwritten; in the other order both keys
        // would hold the new number.
        settings::setInteger(AssetUpdater::kPreviousVersionKey, settings::getInteger(AssetUpdater::kVersionKey));
        settings::setInteger(AssetUpdater::kVersionKey, version);
    };
    settings::setInteger(AssetUpdater::kVersionKey, 1);

    install(2, "first");
    install(3, "broken");
    EXPECT_EQ(files::read("script.lua"), "broken");
    EXPECT_TRUE(AssetUpdater::fallBack(folder));
    EXPECT_EQ(files::read("script.lua"), "first");
    EXPECT_EQ(settings::getInteger(AssetUpdater::kVersionKey), 2);
    EXPECT_FALSE(AssetUpdater::fallBack(folder)) << "only one package is kept";
    EXPECT_EQ(files::read("script.lua"), "first");

    // Over the built-in data, the first package goes back to it.
    files::remove(folder);
    // With neither an installed package nor a kept one left, the search reaches the script in the
    // home folder again.
    files::remove(previousPackageFolder(folder));
    files::purge();
    install(4, "broken");
    EXPECT_TRUE(AssetUpdater::fallBack(folder));
    EXPECT_EQ(files::read("script.lua"), "built in");
    // The first fall back left version 2, which installing 4 then stored as the previous one.
    EXPECT_EQ(settings::getInteger(AssetUpdater::kVersionKey), 2);
}

}  // namespace
