#pragma once

#include <string>

// What the native methods of the Java class HeroNative do. These run on the main thread.

/// The platform's account SDK has signed the player in.
void qihoo_login(const std::string& token);
void qihoo_tokenInvalid(bool invalid);
void qihoo_notAdult(int state);
