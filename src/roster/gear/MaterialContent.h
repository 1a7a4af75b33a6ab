/*
 * Declares a screen whose list layer and page view are kept for reuse, while materials_ is
 * replaced by lookups and loads and must be non-null before showResouces runs.
 */
#pragma once

#include "ui/screens/ContentView.h"

class PageView;

/// The list of the materials that the player owns.
class MaterialContent : public ContentView {
public:
    static MaterialContent* create();
    bool init();

    void enter(Node* container) override;

private:
    void showResoucesType();
    void onItemsLoaded(Event* event);
    void showResouces();
    void backBtnHandler() { backHome(); }

    RefPtr<Layer> pageLayer_;
    RefPtr<Array> materials_;
    RefPtr<Layer> listLayer_;
    RefPtr<PageView> pageView_;
    Subscription loadListener_;
};
