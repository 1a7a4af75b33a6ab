/*
 * Holds the verdicts and sums of a castle battle as plain functions without state of their own.
 * decide and loseType judge the battle, the next three work out healing, mana loss and skill
 * damage, and the last two pass on the server's end reply: endData for PvPBattleEndPopup,
 * storeTotals for the account.
 */
#include "pvp/battle/PvPBattleRules.h"

#include "engine/values/Dictionary.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/replies/PvPReplies.h"

namespace pvp_rules {
namespace {

constexpr int kHealPercent = 0;
constexpr int kHealPoints = 1;
/// The clock stops at -1, and a result seconds later still counts as lost in time.
constexpr int kLatestOutOfTime = -9;

}  // namespace

Outcome decide(bool baseBeaten, bool attacksInFlight, int secondsLeft, bool heroFallen) {
    // A beaten base is tested first, so it outranks the clock and a fallen hero, but the win waits
    // until no attack is in flight. At 0 seconds the battle still runs; at -1 it is lost.
    if (baseBeaten) return attacksInFlight ? Outcome::kRunning : Outcome::kWon;
    if (secondsLeft < 0) return Outcome::kOutOfTime;
    return heroFallen ? Outcome::kHeroFell : Outcome::kRunning;
}

int loseType(int secondsLeft) {
    // -1 to -9 gives 1; 0 or -10 gives 2.
    return secondsLeft >= kLatestOutOfTime && secondsLeft <= -1 ? 1 : 2;
}

int healAmount(int mode, float value, int fullHp) {
    if (mode == kHealPoints) return static_cast<int>(value);
    // The fraction is cut off: 15 percent of 850 is 127.5 and heals 127.
    if (mode == kHealPercent) return static_cast<int>(static_cast<float>(fullHp) * value / 100);
    return 0;
}

int manaLoss(int value, int segmentSize) {
    constexpr int kLeastTenths = 4;
    // From 4 up the value counts tenths, so 40 costs 4. Below that it counts whole segments: 3
    // with a segment of 10 costs 30.
    return value >= kLeastTenths ? value / 10 : value * segmentSize;
}

float towerSkillDamage(int value, int damageType, const Guard& guard) {
    // Burning is reduced by the guard as magic; other types pass through unchanged.
    return skillDamage(value, damageType == kDamageBurning ? kDamageMagic : damageType, guard);
}

Dictionary* endData(const PvPBattleEndReply& reply, bool won, int battleType, int originRank) {
    Dictionary* data = Dictionary::create();
    data->setInteger("result", won ? 1 : 0);
    data->setInteger("battleType", battleType);
    for (const auto& [key, value] : {std::pair{"honor", reply.honorGained},
                                     {"gold", reply.goldGained},
                                     {"wood", reply.woodGained},
                                     {"stone", reply.stoneGained},
                                     {"sysgold", reply.systemGold},
                                     {"syswood", reply.systemWood},
                                     {"sysstone", reply.systemStone}}) {
        data->setInteger(key, value);
    }
    data->setInteger("originRank", originRank);
    return data;
}

void storeTotals(const PvPBattleEndReply& reply) {
    // These are the new totals, not the gains that endData carries.
    account::takePvPResult(reply.ranking, reply.ladderBattlesLeft, reply.lootBattlesLeft,
                           {.gold = reply.gold,
                            .diamonds = reply.diamonds,
                            .honor = reply.honor,
                            .wood = reply.wood,
                            .stone = reply.stone});
}

}  // namespace pvp_rules
