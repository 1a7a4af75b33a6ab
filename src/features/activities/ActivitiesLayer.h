#pragma once

#include "engine/scene/Layer.h"
#include "ui/list/PageViewItem.h"

class PageView;
class VLUIView;

/// The timed events: a row of tabs, one per running activity, over a page that the activity's own script draws.
/// The screen knows nothing of an activity's content; it calls the fixed functions of "activitiesN.lua".
class ActivitiesLayer : public engine::Layer {
public:
    static ActivitiesLayer* create();
    ~ActivitiesLayer() override;
    bool init();

    /// Selects the activity's tab and lets its script draw the page.
    void showActs(int id);
    void selectHeadItem(PageViewItem* tab);
    void back();
    void createHeadPage();
    /// The scripts draw their own pages.
    void createContentPage(Array* /*items*/, int /*id*/) {}

    Layer* getContentLayer() const { return content_; }

    void onEnter() override;
    void onExit() override;

private:
    RefPtr<PageView> tabs_;
    RefPtr<Layer> content_;
    RefPtr<VLUIView> view_;
    bool scrolledOnce_ = false;
};
