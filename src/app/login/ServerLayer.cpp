/*
 * Turns the rows given to `setServers` into cells of a `PageView` and answers taps with the
 * `kChooseServer` event; a cell's index is the link back to its row.
 */
#include "app/login/ServerLayer.h"

#include "app/login/ServerItem.h"
#include "core/Events.h"
#include "engine/events/Touch.h"
#include "engine/values/Values.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

bool ServerLayer::init() {
    setTouchEnabled(true);
    ui::add(this, ui::halfSprite("ui_general_popup_bg_normal-h.png"), {160, 240});
    ui::add(this, ui::label(Configs::getText("ui_select_server"), 14), {160, 328});
    ui::add(this, ui::panel(ui::Panel::kAlpha, {240, 140}), {160, 230});
    return true;
}

void ServerLayer::setServers(Array* servers) {
    // Keeps the array itself, not a copy, and an empty one for null, so `selectServer` has rows to
    // look in that match the cells.
    servers_ = servers ? servers : Array::create();
    Array* cells = Array::create();
    for (const Dictionary* row : servers_->items<Dictionary>()) cells->add(ServerItem::create(row->text("name")));

    PageView* list = PageView::create({220, 130}, {100, 28});
    list->setColumns(2);
    list->setItemSpacing({14, 10});
    list->setRows(cells->count());
    list->setItems(cells);
    list->setWithAnimation(false);
    list->show(0);
    list->hidePageNum();
    list->setAnchorPoint({0.5f, 0.5f});
    list->registerItemSelectHandler({this, &ServerLayer::selectServer});

    if (list_) list_->removeFromParent();
    list_ = ui::add(this, list, {50, 165});
}

void ServerLayer::selectServer(PageViewItem* cell) {
    if (cell) dispatch(events::kChooseServer, servers_->at<Dictionary>(cell->getIndex()));
}

void ServerLayer::onTouchEnded(Touch* touch) {
    const Rect band{20, 20, getWidth() - 40, 280};
    // On a layer 320 wide the band spans 20 to 300 both across and upwards; a release outside it
    // sends the event without a row.
    if (!band.contains(convertToNodeSpace(touch->getLocation()))) dispatch(events::kChooseServer);
}
