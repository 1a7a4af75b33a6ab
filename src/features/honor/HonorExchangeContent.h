#pragma once

#include "ui/screens/ContentView.h"

class PageView;
class Reply;

/// Where honour from the arena buys heroes, soldiers, items, gold, diamonds and gear.
class HonorExchangeContent : public ContentView {
public:
    static HonorExchangeContent* create();
    bool init();

    void enter(Node* container) override;
    void exit(ContentView* next) override;
    void onLoadHonorExcStatus(const Reply& reply);
    void showExchangePage();
    void back();
    void updateHonor();

private:
    Array* createExchangeItems() const;

    RefPtr<PageView> pageView_;
};
