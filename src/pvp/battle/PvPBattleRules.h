#pragma once

#include "battle/common/StrikeRules.h"
#include "core/EngineTypes.h"

struct PvPBattleEndReply;

/// The arithmetic and the end rules of the castle battle, apart from anything drawn.
namespace pvp_rules {

/// The clock of every castle battle.
inline constexpr int kBattleSeconds = 180;

/// The damage type of a tower skill that also burns the hero's mana; the hero's magic defence meets it.
inline constexpr int kDamageBurning = 5;

enum class Outcome { kRunning, kWon, kOutOfTime, kHeroFell };

/// What a frame of the battle decides. A base that is beaten wins even as the clock runs out, but only once no
/// attack is in flight any more; until then the battle runs on.
Outcome decide(bool baseBeaten, bool attacksInFlight, int secondsLeft, bool heroFallen);

/// Why the battle was lost, for the result popup: 1 when the clock ran out, 2 when the hero fell.
int loseType(int secondsLeft);

/// The hit points that a heal gives: mode 0 a percentage of the full ones, mode 1 a number of points.
int healAmount(int mode, float value, int fullHp);

/// The mana that "event_hero_mp_decrease" takes: a value of 4 or more is tenths of points, as a burning strike sends
/// them; a smaller one is whole segments, as a hero skill spends them.
int manaLoss(int value, int segmentSize);

/// The damage of a tower skill's strike, which always lands; at least 1.
float towerSkillDamage(int value, int damageType, const Guard& guard);

/// The result that the popup shows, from a successful reply. Every value is an Integer.
Dictionary* endData(const PvPBattleEndReply& reply, bool won, int battleType, int originRank);

/// Copies the reply's rank, battle counts and totals into the account.
void storeTotals(const PvPBattleEndReply& reply);

}  // namespace pvp_rules
