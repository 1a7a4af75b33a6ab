#pragma once

#include "ui/screens/ContentView.h"

/// The honour exchange.
class HonorExchangeContent : public ContentView {
public:
    static HonorExchangeContent* create();
    bool init();
};
