#pragma once

#include "ui/screens/ContentView.h"

/// The book of souls.
class IllustrationContent : public ContentView {
public:
    static IllustrationContent* create();
    bool init();
};
