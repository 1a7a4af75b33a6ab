#pragma once

#include "ui/screens/ContentView.h"

/// The list of consumables.
class ConsumableContent : public ContentView {
public:
    static ConsumableContent* create();
    bool init();
};
