/*
 * Draws one server's name over two backgrounds and marks a touch by showing the upper one, which
 * is otherwise hidden.
 */
#include "app/login/ServerItem.h"

#include "core/Configs.h"
#include "ui/Ui.h"

bool ServerItem::init(const std::string& serverName) {
    serverName_ = serverName;
    return true;
}

void ServerItem::show() {
    // The pressed background doubles as the mark that the cell is built, so a repeated call adds
    // nothing twice.
    if (pressedBackground_) return;
    const Point centre = getContentSize().center();
    ui::add(this, ui::sprite("ul_server_item_bg0.png"), centre);
    pressedBackground_ = ui::add(this, ui::hidden(ui::sprite("ul_server_item_bg1.png")), centre);
    ui::add(this, ui::label(serverName_, 11, ui::kBrown), {18, 13}, anchor::kBottomLeft);
    ui::add(this, ui::label(Configs::getText("ui_server_section"), 11, {255, 203, 61}), {80, 13}, anchor::kBottomRight);
}

void ServerItem::onTouchBegan() {
    if (pressedBackground_) pressedBackground_->setVisible(true);
}

void ServerItem::onTouchEnded() {
    if (pressedBackground_) pressedBackground_->setVisible(false);
}
