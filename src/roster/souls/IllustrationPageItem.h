#pragma once

#include "ui/list/PageViewItem.h"

class FixedButton;
class Reply;
class Soul;

/// A card of the book of souls. One with souls enough for a merge carries a button that merges in place.
class IllustrationPageItem : public PageViewItem {
public:
    static IllustrationPageItem* create(Soul* soul);
    bool init(Soul* soul);

    Soul* getSoul() const { return soul_; }

    void onExit() override;
    bool onSelect(Touch* touch) override;
    void show() override;
    void onTouchBegan() override;

    void MergePopup();
    void merge();
    void onMerge(const Reply& reply);

private:
    RefPtr<FixedButton> mergeButton_;
    RefPtr<Soul> soul_;
};
