/*
 * Builds placeholder targets, storing the type directly so that no display is made.
 */
#include "battle/TargetUnit.h"

TargetUnit* TargetUnit::create(int type, int index) {
    auto* unit = construct<TargetUnit>();
    unit->setIndex(index);
    unit->type_ = type;
    return unit;
}
