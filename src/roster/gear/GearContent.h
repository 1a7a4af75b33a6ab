#pragma once

#include "ui/screens/ContentView.h"

/// The bag.
class GearContent : public ContentView {
public:
    static GearContent* create();
    bool init();
};
