#pragma once

#include <string>

// The static methods of the Java class JNIHelper. A missing method does nothing.

/// The digest of the device's identifier; empty when it has none.
std::string getAndroidUUID();
/// Opens the bulletin page.
void showWebPage();
/// Names the user in crash reports.
void setTestinUser(const std::string& uid);
