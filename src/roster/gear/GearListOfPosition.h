#pragma once

#include <cstdint>

#include "ui/screens/InfoContainer.h"

/// Lists the gear that fits one position of a hero, each piece with a button to put it on.
class GearListOfPosition : public InfoContainer {
public:
    static GearListOfPosition* create(int position, int64_t heroId);
};
