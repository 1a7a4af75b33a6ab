#pragma once

#include <functional>
#include <string>

namespace desktop {

/// A random id that is made on first use and kept in the writable folder.
std::string installationId();

/// Registers stand-ins for the static methods of the phone's Java side and its SDKs. Nothing is sent anywhere.
/// `signIn` is called where the account SDK would show its sign-in dialog.
void standInForJava(const std::function<void()>& signIn);

}  // namespace desktop
