/*
 * Fills a fresh copy of the dialog's template with one building's texts and combat values each
 * time setData gets a tower. Parts that suit only some buildings, the team bonuses of a castle and
 * the gem of a gem tower, are filled for those and hidden for the rest.
 */
#include "pvp/base/popups/TowerDetailPopup.h"

#include "model/pvp/CastleModel.h"
#include "pvp/base/popups/TowerTexts.h"
#include "ui/Ui.h"

namespace {

constexpr float kDrop = 20;
constexpr int kGemTower = 6;

}  // namespace

TowerDetailPopup* TowerDetailPopup::create() {
    return make<TowerDetailPopup>();
}

void TowerDetailPopup::setData(Ref* subject) {
    auto* tower = dynamic_cast<TowerModel*>(subject);
    // Any other subject leaves the popup as it was.
    if (!tower) return;
    if (layout_) layout_->removeFromParent();
    layout_ = ui::add(this, VLUIView::load("template_tower_info.plist"));
    tower_texts::centre(layout_, kDrop);

    layout_->setText("nameText", tower_texts::nameWithLevel(*tower));
    layout_->setText("infoText", tower_texts::description(*tower));
    layout_->setNode("avatar", tower->getAvatar(true));
    layout_->addMenuHandler("cancelBtn", 0, {this, &Popup::close});

    VLUIView* attributes = layout_->replace("attribLayer", VLUIView::load("template_castle_attrib.plist"));
    // These parts belong to the inserted attribute view, so they are set there and not on layout_.
    attributes->setNumber("luHp1", tower->getHP());
    attributes->setNumber("luAtk1", tower->getDamage());
    attributes->setNumber("luDef1", tower->getDef());
    attributes->setNumber("luMDef1", tower->getMDef());

    // Both tests must hold; a plain TowerModel hides teamText even if isCastle is true.
    if (auto* castle = dynamic_cast<CastleModel*>(tower); castle && tower->isCastle()) {
        tower_texts::showTeamBonuses(attributes, *castle);
    } else {
        layout_->setPartVisible("teamText", false);
    }

    if (tower->getMid() == kGemTower) {
        // Gem 3 gives tower6_gem3_b0.png.
        layout_->setNode("gemAvatar", TextureUtils::getSprite(formatText("tower6_gem%d_b0.png", tower->getGem())));
        layout_->setText("gemName", tower_texts::gemName(tower->getGem()));
        layout_->setText("gemInfo", tower_texts::gemDescription(tower->getGem()));
    } else {
        layout_->setPartVisible("gemLayer", false);
    }
}
