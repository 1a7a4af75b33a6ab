/*
 * Puts the present gem and the new one side by side with the price of the change. setData fills
 * both sides through one helper and stores the new gem; the change button then sends that number
 * as an event, which PvPSetGemLayer checks and turns into a server command.
 */
#include "pvp/base/popups/TowerSetGemPopup.h"

#include "pvp/base/popups/TowerTexts.h"
#include "ui/Ui.h"

namespace {
constexpr Point kBackgroundScale{0.8f, 0.6f};
constexpr Point kHalfBox{119, 89};
}  // namespace

TowerSetGemPopup* TowerSetGemPopup::create() {
    return make<TowerSetGemPopup>();
}

void TowerSetGemPopup::setData(int currentGem, int newGem) {
    newGem_ = newGem;
    if (layout_) layout_->removeFromParent();
    layout_ = ui::add(this, VLUIView::load("template_tower_setgem_popup.plist"));
    Node* background = layout_->node("bg");
    background->setScaleX(kBackgroundScale.x);
    background->setScaleY(kBackgroundScale.y);
    layout_->setPosition(winSize().width / 2 - kHalfBox.x, winSize().height / 2 - kHalfBox.y);

    // The side number completes the part names: 1 is the present gem, 2 the new one.
    const auto describe = [this](int gem, int side) {
        layout_->setNode(formatText("avatar%d", side), TextureUtils::getSprite(formatText("tower6_gem%d_b0.png", gem)));
        layout_->setText(formatText("nameText%d", side), tower_texts::gemName(gem));
        layout_->setText(formatText("name%d", side), tower_texts::gemName(gem));
        layout_->setText(formatText("infoText%d", side), tower_texts::gemDescription(gem));
    };
    describe(currentGem, 1);
    describe(newGem, 2);
    layout_->addButtonHandler("cancelBtn", {this, &Popup::close});
    layout_->addButtonHandler("changeBtn", {this, &TowerSetGemPopup::setGem});

    const Dictionary* row = configs()->getGemConfig(newGem);
    const int gold = row ? row->integer("gold") : 0;
    // Gold goes first: gold 500 and diamond 20 show 500 gold, gold 0 and diamond 20 show 20
    // diamonds, and a gem without a row shows 0 diamonds.
    const bool diamonds = gold < 1;
    layout_->setNode("resIcon", ui::sprite(diamonds ? "ui_main_diamond.png" : "ui_main_gold.png"));
    layout_->setNumber("cost", diamonds ? (row ? row->integer("diamond") : 0) : gold);
}

void TowerSetGemPopup::setGem() {
    dispatch(events::kPvpBuildingSetgem, newGem_);
    close();
}
