#pragma once

/// The text of a refusal that "addbuilding", "upgradebuilding", "destroybuilding" and "setgem" share, or null for a
/// code that names no refusal.
const char* buildingRefusalKey(int code, bool gemCommand = false);
/// Shows a named refusal as a toast. Any other failure, -1 too, is an outcome that is unknown: it is reported, with
/// the castle at stake, and true is returned so that the editor shows the base that the server holds.
bool settleBuildingFailure(int code, bool gemCommand = false);
