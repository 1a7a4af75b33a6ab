#pragma once

#include <functional>
#include <memory>

#include "core/EngineTypes.h"

namespace engine {
class AssetUpdater;
}

/// Brings the downloaded assets up to date and reports its progress in one line of text.
class AssetsLoader {
public:
    /// `onFinished` is called once, however the update ends.
    explicit AssetsLoader(std::function<void()> onFinished);
    ~AssetsLoader();

    /// The progress text; the caller places it, and it removes itself at the end.
    Label* getOption() const { return label_; }
    void start();

private:
    void onProgress(int percent);
    void onSuccess();

    RefPtr<Label> label_;
    std::function<void()> onFinished_;
    std::unique_ptr<engine::AssetUpdater> updater_;
};
