/*
 * Finds what the player's power would be by putting the previewed level or star on the real
 * object, reading the total and putting the old value back.
 */
#include "model/PowerPreview.h"

#include "model/Player.h"
#include "model/RecordWriter.h"

namespace {

template <class Thing, class Setter>
int powerWith(Thing* thing, Setter set, int current, int previewed) {
    const auto apply = [&](int value) {
        set(*thing, value);
        thing->applyConfig();
    };
    apply(previewed);
    const int power = Player::getInstance()->getPower();
    // Setting the field back is not enough: `applyConfig` must run again on the old value, as it
    // did on the previewed one.
    apply(current);
    return power;
}

}  // namespace

int powerAtLevel(UnitModel* unit, int level) {
    return powerWith(
        unit, [](UnitModel& it, int value) { RecordWriter::setLevel(it, value); }, unit->getLevel(), level);
}

int powerAtLevel(Gear* gear, int level) {
    return powerWith(
        gear, [](Gear& it, int value) { RecordWriter::setLevel(it, value); }, gear->getLevel(), level);
}

int powerAtStar(UnitModel* unit, int star) {
    return powerWith(
        unit, [](UnitModel& it, int value) { RecordWriter::setStar(it, value); }, unit->getStar(), star);
}
