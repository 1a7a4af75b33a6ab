#pragma once

#include "model/Player.h"

// Commands that strengthen something report the team's power as it will be once the server has agreed.

/// The player's power while a unit or a piece of gear has another value. The thing is left as it was.
template <class Thing, class Setter>
int powerWith(Thing* thing, Setter set, int current, int previewed) {
    const auto apply = [&](int value) {
        (thing->*set)(value);
        thing->applyConfig();
    };
    apply(previewed);
    const int power = Player::getInstance()->getPower();
    apply(current);
    return power;
}

template <class Thing>
int powerAtLevel(Thing* thing, int level) {
    return powerWith(thing, &Thing::setLevel, thing->getLevel(), level);
}

template <class Thing>
int powerAtStar(Thing* thing, int star) {
    return powerWith(thing, &Thing::setStar, thing->getStar(), star);
}
