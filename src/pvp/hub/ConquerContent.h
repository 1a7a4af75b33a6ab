#pragma once

#include "ui/screens/ContentView.h"

/// The hub of player versus player.
class ConquerContent : public ContentView {
public:
    static ConquerContent* create();
    bool init();
};
