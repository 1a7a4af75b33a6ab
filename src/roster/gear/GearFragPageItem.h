#pragma once

#include "ui/list/PageViewItem.h"

class GearFragment;
class Reply;
class VLUIView;

/// The list cell of a pile of gear fragments, which merges them into a new piece once there are enough.
class GearFragPageItem : public PageViewItem {
public:
    static GearFragPageItem* create(GearFragment* fragment);
    bool init(GearFragment* fragment);

    GearFragment* getFragment() const { return fragment_; }
    void updateMergeState();
    bool onSelect(Touch* touch) override;

private:
    void merge();
    void onMerge(const Reply& reply);

    RefPtr<GearFragment> fragment_;
    RefPtr<VLUIView> view_;
};
