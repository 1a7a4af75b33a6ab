#pragma once

#include "ui/screens/ContentView.h"

/// The team editor.
class TeamContent : public ContentView {
public:
    static TeamContent* create();
};
