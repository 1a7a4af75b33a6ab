#pragma once

#include "ui/screens/ContentView.h"

/// The friends screen.
class FriendContent : public ContentView {
public:
    static FriendContent* create();
    bool init();
};
