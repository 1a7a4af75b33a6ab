#pragma once

#include <functional>
#include <string>

namespace desktop {

/// A random id that is made on first use and kept in the writable folder.
std::string installationId();

/// Shows a web page to the player.
using PageOpener = std::function<void(const std::string& address)>;

/// Opens the page in the user's browser.
void openInBrowser(const std::string& address);

/// The bulletin's address on the static web server of the game's "system" table; empty when the table names none or
/// is only there scrambled.
std::string bulletinAddress();

/// Registers stand-ins for the static methods of the phone's Java side and its SDKs. Nothing is sent anywhere.
/// `signIn` is called where the account SDK would show its sign-in dialog, and `openPage` where the phone would show
/// the bulletin.
void standInForJava(const std::function<void()>& signIn, PageOpener openPage = openInBrowser);

}  // namespace desktop
