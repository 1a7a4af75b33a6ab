/*
 * Fills a material's list cell from its layout, with the texts looked up by the item's `mid`.
 */
#include "roster/cells/ResourceItem.h"

#include "core/TextConfigs.h"
#include "engine/text/AtlasLabel.h"
#include "model/bag/Item.h"
#include "ui/Ui.h"

ResourceItem* ResourceItem::create(Item* item) {
    return construct<ResourceItem>(item);
}

ResourceItem::ResourceItem(Item* item) : item_(item) {}

void ResourceItem::show() {
    // Starting afresh keeps a repeated call from stacking views and lets it pick up a changed
    // amount.
    removeAllChildren();
    VLUIView* view = ui::add(this, VLUIView::load("template_item.plist"), {0, -5});
    view->setNode("avatar", item_->getAvatar());
    view->setNode("amount", TextureUtils::getNumberLabel(item_->amount));
    view->setText("nameText", TextConfigs::getResourceName(item_->mid));
    view->setText("descText", TextConfigs::getResourceDesc(item_->mid));
    view->setText("sourceText", TextConfigs::getResourceSource(item_->mid));
}
