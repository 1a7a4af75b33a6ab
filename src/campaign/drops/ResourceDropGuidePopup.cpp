/*
 * Fills a popup template for one material with its icon, name, owned amount and a close button,
 * then lists the stages that drop it. The configured drop text is parsed by `ResourceDropItem`,
 * which also makes each row and handles its button.
 */
#include "campaign/drops/ResourceDropGuidePopup.h"

#include "campaign/drops/ResourceDropItem.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Reward.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr float kRaise = 50;

PageView* createPlaceList(const std::vector<StageId>& places) {
    Array* rows = Array::create();
    for (const StageId& place : places) rows->add(ResourceDropItem::create(place));
    PageView* list = PageView::createColumn({216, 120}, {216, 38});
    list->showAll(rows);
    return list;
}

}  // namespace

ResourceDropGuidePopup* ResourceDropGuidePopup::create(int itemId) {
    return make<ResourceDropGuidePopup>(itemId);
}

bool ResourceDropGuidePopup::init(int itemId) {
    layout_ = ui::add(this, VLUIView::load("template_resource_drop_popup.plist"));
    // The popup takes its size from the template's background first, since `centreBox` on the next
    // line is given that size.
    setContentSize(layout_->node("bg")->getContentSize());
    centreBox(getContentSize());
    setPositionY(getPositionY() + kRaise);
    setAnchorPoint({0.5f, 0.2f});

    const Reward material{.kind = kItemMaterial, .id = itemId, .amount = 1};
    layout_->setNode("icon", material.icon());
    layout_->setNode("name", material.nameLabel(12));
    layout_->setText("collected",
                     formatText("已收集:  %d 个", ItemManager::getInstance()->getItem(kItemMaterial, itemId)->amount));
    layout_->setNode("confirmBtn", FixedButton::createSmall(Configs::getText("ui_close"), {this, &Popup::close}));

    const std::vector<StageId> places = ResourceDropItem::parsePlaces(configs()->getItemDrop(itemId));
    // A material without a usable place gets no list, and the template's own "pageview" node stays
    // as loaded.
    if (!places.empty()) layout_->setNode("pageview", createPlaceList(places));
    return true;
}
