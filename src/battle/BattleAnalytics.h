#pragma once

/// What the analytics SDK is told about the current mission.
void reportMissionCompleted();
void reportMissionFailed(const char* reason);
/// Also serves sweeps.
void reportEnergyUse(int energy);
