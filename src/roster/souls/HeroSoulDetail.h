#pragma once

#include "ui/screens/ContentView.h"

class Soul;

/// One hero soul.
class HeroSoulDetail : public ContentView {
public:
    static HeroSoulDetail* create();
    bool init();
    void setSoul(Soul* soul);
};
