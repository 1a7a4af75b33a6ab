#include "pvp/base/popups/TowerDetailPopup.h"

#include "model/pvp/CastleModel.h"
#include "pvp/base/popups/TowerTexts.h"
#include "ui/Ui.h"

namespace {

constexpr float kDrop = 20;
constexpr int kGemTower = 6;

struct Bonus {
    const char* value;
    const char* caption;
    int amount;
};

}  // namespace

TowerDetailPopup* TowerDetailPopup::create() {
    return make<TowerDetailPopup>();
}

void TowerDetailPopup::setData(Ref* subject) {
    auto* tower = dynamic_cast<TowerModel*>(subject);
    if (!tower) return;
    if (layout_) layout_->removeFromParent();
    layout_ = ui::add(this, VLUIView::load("template_tower_info.plist"));
    tower_texts::centre(layout_, kDrop);

    layout_->setText("nameText", tower_texts::nameWithLevel(*tower));
    layout_->setText("infoText", tower_texts::description(*tower));
    layout_->setNode("avatar", tower->getAvatar(true));
    layout_->addMenuHandler("cancelBtn", 0, {this, &Popup::close});

    VLUIView* attributes = layout_->replace("attribLayer", VLUIView::load("template_castle_attrib.plist"));
    attributes->setNumber("luHp1", tower->getHP());
    attributes->setNumber("luAtk1", tower->getDamage());
    attributes->setNumber("luDef1", tower->getDef());
    attributes->setNumber("luMDef1", tower->getMDef());

    if (auto* castle = dynamic_cast<CastleModel*>(tower); castle && tower->isCastle()) {
        for (const Bonus& bonus : {Bonus{"luHp2", "luHpLabel2", castle->getExtraHP()},
                                   Bonus{"luAtk2", "luAtkLabel2", castle->getExtraAttack()},
                                   Bonus{"luDef2", "luDefLabel2", castle->getExtraDef()},
                                   Bonus{"luMDef2", "luMDefLabel2", castle->getExtraMDef()}}) {
            const bool shown = bonus.amount >= 1;
            if (shown) attributes->setNumber(bonus.value, bonus.amount);
            attributes->setPartVisible(bonus.value, shown);
            attributes->setPartVisible(bonus.caption, shown);
        }
    } else {
        layout_->setPartVisible("teamText", false);
    }

    if (tower->getMid() == kGemTower) {
        layout_->setNode("gemAvatar", TextureUtils::getSprite(formatText("tower6_gem%d_b0.png", tower->getGem())));
        layout_->setText("gemName", tower_texts::gemName(tower->getGem()));
        layout_->setText("gemInfo", tower_texts::gemDescription(tower->getGem()));
    } else {
        layout_->setPartVisible("gemLayer", false);
    }
}
