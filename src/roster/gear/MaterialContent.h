#pragma once

#include "ui/screens/ContentView.h"

/// The list of materials.
class MaterialContent : public ContentView {
public:
    static MaterialContent* create();
    bool init();
};
