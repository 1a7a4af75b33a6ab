#pragma once

#include <string>

/// The text that a failed building command shows. The codes are those that "addbuilding", "upgradebuilding",
/// "destroybuilding" and "setgem" share; `otherwise` is the command's own text for any other code.
const char* buildingFailureKey(int code, const char* otherwise, bool gemCommand = false);
/// Shows it as a toast; the network failure gets the toast of its own.
void showBuildingFailure(int code, const char* otherwise, bool gemCommand = false);
