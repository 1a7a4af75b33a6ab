#pragma once

#include "ui/screens/InfoContainer.h"

class Gear;

/// The information panel of one piece of gear.
class GearInfo : public InfoContainer {
public:
    /// A piece that a hero wears gets the buttons to change it and to take it off.
    static GearInfo* create(Gear* gear, bool withButtons);
};
