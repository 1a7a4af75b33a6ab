#include "battle/BattleTypes.h"

#include "core/GameTypes.h"
#include "core/Record.h"

struct_gain struct_gain::parse(std::string_view text) {
    const Record record(text);
    struct_gain gain{.kind = record.integer(0), .mid = record.integer(1)};
    if (gain.kind == kItemHero || gain.kind == kItemSoldier) {
        gain.amount = record.integer(2);
        gain.star = record.integer(3);
    } else if ((gain.kind == kItemGold || gain.kind == kItemDiamond) && record.has(2)) {
        gain.count = gain.amount = record.integer(2);
    }
    return gain;
}
