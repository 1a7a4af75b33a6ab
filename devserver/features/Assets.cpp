// The asset update: whatever package lies in the server's asset folder is on offer.

#include "devserver/Feature.h"

namespace devserver {
namespace {

std::string versionPage(World& world, const Query&) {
    return readFile(world.folder / kAssetFolder / "version").value_or("0");
}

std::string packagePage(World& world, const Query&) {
    const std::optional<std::string> package = readFile(world.folder / kAssetFolder / "package.zip");
    if (!package) throw Refusal{code::kNotOwned};
    return *package;
}

const Feature kFeature([](Features& f) {
    f.page("/assets_version.php", versionPage);
    f.page("/assets_update.php", packagePage);
});

}  // namespace
}  // namespace devserver
