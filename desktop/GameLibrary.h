#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// The folder of the running program.
std::filesystem::path programFolder();

/// The game's shared library, reached only through its exports, as on a phone. It stays loaded until the process ends.
class GameLibrary {
public:
    /// Loads the library beside the program. Throws std::runtime_error when it or an export is missing.
    GameLibrary();

    void initApplication() const;
    void useOwnAccounts() const;
    /// Calls the native method through which the account SDK hands over its token.
    void login(std::string token) const;

private:
    template <class Function>
    Function* find(const char* name) const;

    void* handle_;
};

}  // namespace desktop
