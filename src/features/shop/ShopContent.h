#pragma once

#include "ui/screens/ContentView.h"

/// The shop.
class ShopContent : public ContentView {
public:
    static ShopContent* create();
    bool init();
    void showBusinessman();
};
