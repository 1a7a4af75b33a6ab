#pragma once

#include "ui/screens/ContentView.h"

class Soul;

/// One soldier soul.
class SoldierSoulDetail : public ContentView {
public:
    static SoldierSoulDetail* create();
    bool init();
    void setSoul(Soul* soul);
};
