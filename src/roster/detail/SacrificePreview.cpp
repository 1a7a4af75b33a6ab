#include "roster/detail/SacrificePreview.h"

#include "core/Configs.h"

namespace {

double percentSetting(const char* key) {
    return configs()->getSystemConfig(key) / 100.0;
}

int64_t expOf(UnitKind kind, const UnitModel* unit) {
    if (unit->getSpecialExp() >= 1) return unit->getSpecialExp();
    return static_cast<int64_t>(kind.expOffered(unit->getStar(), unit->getLevel()) *
                                percentSetting("enhance_exp_times"));
}

}  // namespace

// Fractions are dropped after each unit, as the server drops them.
SacrificePreview previewSacrifice(UnitKind kind, const UnitModel* receiver, const Units& offered) {
    const double goldRate = percentSetting(kind.isHero() ? "exp_to_gold_rate_hero" : "exp_to_gold_rate_warrior");
    int64_t total = 0;
    int64_t gold = 0;
    for (const UnitModel* unit : offered) {
        const int64_t exp = expOf(kind, unit);
        gold = static_cast<int64_t>(static_cast<double>(gold) + static_cast<double>(exp) * goldRate);
        total += exp;
    }
    SacrificePreview preview = previewExpGain(kind, receiver, total);
    preview.gold = gold;
    return preview;
}

SacrificePreview previewExpGain(UnitKind kind, const UnitModel* receiver, int64_t exp) {
    const int cap = receiver->getMaxLevel();
    int level = receiver->getLevel();
    int64_t rest = exp - (kind.expToFill(receiver->getStar(), level) - receiver->getExp());
    while (rest >= 0 && level < cap) {
        const int needed = kind.expToFill(receiver->getStar(), ++level);
        if (needed > rest) break;
        rest -= needed;
    }
    // At the cap only what the level still has room for counts, also for a unit that was there already.
    return {level, level == cap ? exp - rest : exp};
}
