#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

/// The base as the hub keeps it and the editor hands it back: a dictionary of "castleId", "castleMid", "castleLevel",
/// "towerNum" and, when there are towers, "towerStr", their records joined by ";". The castle is not among them.
namespace base_layout {

inline constexpr char kCastleId[] = "castleId";
inline constexpr char kCastleMid[] = "castleMid";
inline constexpr char kCastleLevel[] = "castleLevel";
inline constexpr char kTowerNum[] = "towerNum";
inline constexpr char kTowerStr[] = "towerStr";

/// What a base without a castle record keeps.
inline constexpr int kDefaultCastleMid = 1;
inline constexpr int kDefaultCastleLevel = 1;

Dictionary* create(int64_t castleId, int castleMid, int castleLevel, const std::vector<std::string>& towers);
/// The tower records; none when "towerNum" is below 1.
std::vector<std::string> towers(const Dictionary* layout);

}  // namespace base_layout
