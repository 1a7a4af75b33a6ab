#pragma once

#include "ui/list/PageViewItem.h"

class Item;

/// The list cell of a material: its icon, amount, name, description and source. It fills 310 × 65 points.
class ResourceItem : public PageViewItem {
public:
    static ResourceItem* create(Item* item);
    explicit ResourceItem(Item* item);

    Item* getItem() const { return item_; }
    void show() override;

private:
    RefPtr<Item> item_;
};
