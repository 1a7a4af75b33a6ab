#pragma once

#include <functional>

#include "ui/list/PageView.h"

/// A sideways strip of building or gem cards. A card is chosen by a tap, and in the editor also by dragging it up out
/// of the strip onto the base; the owner hears both.
class PvPBuildingList : public PageView {
public:
    static PvPBuildingList* create();
    ~PvPBuildingList() override;
    bool init();

    /// Lets cards be dragged out.
    void enableBuild(bool enabled) { buildEnabled_ = enabled; }

    void show(int page, bool force = false) override;
    void select(PageViewItem* item) override;

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

    /// A card leaves the strip; the result says whether the drag is taken.
    std::function<bool(Touch*, PageViewItem*)> startHandler;
    std::function<void(Touch*)> moveHandler;
    std::function<void(Touch*)> endHandler;

protected:
    void deaccelerateScrolling(float dt) override;

private:
    void addArrow();
    void blinkArrows();
    void updateArrows();
    void startBuilding(Touch* touch);
    void endBuilding(Touch* touch);
    void unselectAll(PageViewItem* except = nullptr);

    RefPtr<Sprite> leftArrow_;
    RefPtr<Sprite> rightArrow_;
    RefPtr<PageViewItem> candidate_;
    bool buildEnabled_ = false;
    bool dragging_ = false;
};
