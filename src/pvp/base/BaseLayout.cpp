/*
 * Packs a base into a dictionary and reads its tower records back, with the count deciding whether
 * there is any text to read.
 */
#include "pvp/base/BaseLayout.h"

#include "core/Utils.h"
#include "engine/values/Dictionary.h"
#include "engine/values/Integer.h"

namespace base_layout {

Dictionary* create(int64_t castleId, int castleMid, int castleLevel, const std::vector<std::string>& towers) {
    Dictionary* layout = Dictionary::create();
    layout->set(kCastleId, Integer::create(castleId));
    layout->set(kCastleMid, Integer::create(castleMid));
    layout->set(kCastleLevel, Integer::create(castleLevel));
    layout->set(kTowerNum, Integer::create(static_cast<int64_t>(towers.size())));
    if (!towers.empty()) {
        std::string joined;
        // The separator goes in only once something has been joined, so "a" and "b" become "a;b"
        // with none at either end.
        for (const std::string& tower : towers) joined += (joined.empty() ? "" : ";") + tower;
        layout->setText(kTowerStr, joined);
    }
    return layout;
}

std::vector<std::string> towers(const Dictionary* layout) {
    // A null layout counts as a base without towers. Testing the count first avoids asking for
    // "towerStr", which create leaves out when there are none.
    if (!layout || layout->integer(kTowerNum) < 1) return {};
    return Utils::splitStr(layout->text(kTowerStr), ";");
}

}  // namespace base_layout
