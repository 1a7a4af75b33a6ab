#include "app/login/AssetsLoader.h"

#include "core/Configs.h"
#include "core/GameTypes.h"
#include "core/Toast.h"
#include "engine/services/AssetUpdater.h"
#include "engine/services/Files.h"
#include "engine/services/Package.h"
#include "engine/services/Settings.h"
#include "engine/text/Label.h"

namespace files = engine::files;
namespace settings = engine::settings;
using engine::AssetUpdater;

AssetsLoader::AssetsLoader(std::function<void()> onFinished)
    : label_(Label::create("", kGameFont, 14)), onFinished_(std::move(onFinished)) {}

AssetsLoader::~AssetsLoader() = default;

void AssetsLoader::start() {
    label_->setString(Configs::getText("ui_waiting_for_update"));
    const std::string folder = files::writablePath() + kAssetsFolder;
    const int clientVersion = configs()->getClientVersion();
    int version = settings::getInteger(AssetUpdater::kVersionKey, -1);

    // Assets that were downloaded for an older client would hide the newer ones that this one ships.
    if (version < clientVersion) {
        files::remove(folder);
        files::remove(engine::previousPackageFolder(folder));
        files::purge();
        version = clientVersion;
        settings::setString(AssetUpdater::kVersionKey, std::to_string(version));
        if (!files::createFolder(folder)) return onSuccess();
    }

    const std::string server = configs()->getSystemConfigStr("assets_server");
    updater_ =
        std::make_unique<AssetUpdater>(formatText("%s/assets_update.php?version=%d&debug=%d", server, version, 0),
                                       formatText("%s/assets_version.php?debug=%d", server, 0), folder);
    updater_->start([this](int percent) { onProgress(percent); },
                    [this](AssetUpdater::Result result) {
                        // The progress text has already loaded the text table, which a package may replace, or which
                        // the assets folder, now first in the search paths, may hold from an earlier update.
                        if (result == AssetUpdater::Result::kUpdated) {
                            configs()->reloadTexts();
                        } else {
                            configs()->reloadTextsIfMoved();
                        }
                        if (result == AssetUpdater::Result::kFailed) showTipIn("login", "tip_update_failed");
                        onSuccess();
                    });
}

void AssetsLoader::onProgress(int percent) {
    label_->setString(Configs::getText("ui_update_process", percent));
}

void AssetsLoader::onSuccess() {
    label_->removeFromParent();
    onFinished_();
}
