#pragma once

#include "ui/screens/ContentView.h"

/// The campaign screen.
class DungeonContent : public ContentView {
public:
    static DungeonContent* create();
};
