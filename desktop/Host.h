#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/GameLibrary.h"
#include "desktop/JavaSide.h"

namespace desktop {

/// Does for the game what a phone does: gives it its files, its Java side and its life cycle. The caller provides
/// the frames, in a window or without one. There is one to a process.
class Host {
public:
    struct Options {
        /// The token with which the platform's sign-in answers.
        std::string account;
        bool ownAccounts = false;
        /// The search paths; earlier folders win.
        std::vector<std::filesystem::path> data;
        /// Where settings and downloads are kept.
        std::filesystem::path home;
        /// Shows the bulletin's web page; the user's browser unless told otherwise.
        PageOpener openPage = openInBrowser;
    };

    /// Loads the game and creates its application. Throws std::runtime_error, with a line for the user, when the
    /// data or the library is missing or the home folder cannot be made.
    explicit Host(Options options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Starts the game; the director's frame size must be set. Throws when the game refuses.
    void launch();
    void enterBackground();
    void enterForeground();

    /// Who signs in from now on.
    void setAccount(std::string account) { options_.account = std::move(account); }

private:
    void prepareFolders() const;

    Options options_;
    GameLibrary library_;
};

}  // namespace desktop
