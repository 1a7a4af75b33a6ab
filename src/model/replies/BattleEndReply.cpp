/*
 * Reads the end of a battle from the server's reply and can write the same reply back as text.
 * Both directions go by one set of field numbers, so a battle that the game answers itself can
 * pass through the same reader as one that the server answers. `result` then picks out what
 * changes the account.
 */
#include "model/replies/BattleEndReply.h"

#include "core/Commands.h"
#include "core/Reply.h"
#include "model/replies/ReplyText.h"

namespace {

enum Field {
    kUid = 1,
    kLevel,
    kExp,
    kEnergy,
    kGold,
    kDiamonds,
    kLastRecovery,
    kNormalChapter,
    kNormalStage,
    kEliteChapter,
    kEliteStage,
    kSpare,
    kMerchant,
};

}  // namespace

BattleEndReply BattleEndReply::read(const Reply& reply) {
    // The elite stage is field 11, so a success needs 12 fields. The two fields after it are not
    // required, and a missing merchant's flag reads as 0, which means no merchant.
    return {.code = reply.code(kEliteStage + 1),
            .uid = reply.text(kUid),
            .level = reply.integer(kLevel),
            .exp = reply.integer(kExp),
            .energy = reply.integer(kEnergy),
            .gold = reply.integer(kGold),
            .diamonds = reply.integer(kDiamonds),
            .lastRecovery = reply.longInteger(kLastRecovery),
            .normalChapter = reply.integer(kNormalChapter),
            .normalStage = reply.integer(kNormalStage),
            .eliteChapter = reply.integer(kEliteChapter),
            .eliteStage = reply.integer(kEliteStage),
            .spare = reply.integer(kSpare),
            .merchant = reply.integer(kMerchant) > 0};
}

// Must put each field that `read` takes, under the same number; a field added to one belongs in
// the other too. The flag is written as 1 or 0 because `read` tests for a number above 0.
std::string BattleEndReply::text() const {
    return ReplyText(commands::kBattleEnd, code)
        .put(kUid, uid)
        .put(kLevel, level)
        .put(kExp, exp)
        .put(kEnergy, energy)
        .put(kGold, gold)
        .put(kDiamonds, diamonds)
        .put(kLastRecovery, lastRecovery)
        .put(kNormalChapter, normalChapter)
        .put(kNormalStage, normalStage)
        .put(kEliteChapter, eliteChapter)
        .put(kEliteStage, eliteStage)
        .put(kSpare, spare)
        .put(kMerchant, merchant ? 1 : 0)
        .text();
}

// Leaves out the user id, the recovery time, the spare field and the merchant, which a caller
// takes from the reply itself.
account::BattleResult BattleEndReply::result() const {
    return {.level = level,
            .exp = exp,
            .energy = energy,
            .gold = gold,
            .diamonds = diamonds,
            .normalChapter = normalChapter,
            .normalStage = normalStage,
            .eliteChapter = eliteChapter,
            .eliteStage = eliteStage};
}
