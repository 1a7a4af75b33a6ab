/*
 * Compares a building with a temporary model of the same kind one level higher, and takes the
 * values, costs and requirements of the upgrade from that model. setData fills the dialog and
 * keeps the sprite; upgrade sends the sprite as an event and does no upgrading itself. Shortages
 * and unmet levels change only the texts shown, not what the button sends.
 */
#include "pvp/base/popups/TowerUpgradePopup.h"

#include "model/Looks.h"
#include "model/Player.h"
#include "model/pvp/CastleModel.h"
#include "pvp/base/popups/TowerTexts.h"
#include "ui/Ui.h"
#include "ui/sprites/MCSprite.h"

namespace {

constexpr float kBackgroundScaleY = 0.85f;
constexpr Color kCurrentColor{255, 255, 255};
constexpr Color kGrownColor{1, 255, 7};

struct Row {
    const char* current;
    const char* next;
    const char* arrow;
    int from;
    int to;
};

}  // namespace

TowerUpgradePopup* TowerUpgradePopup::create() {
    return make<TowerUpgradePopup>();
}

void TowerUpgradePopup::setData(Ref* subject) {
    auto* sprite = dynamic_cast<MCSprite*>(subject);
    TowerModel* tower = sprite ? sprite->getModel<TowerModel>() : nullptr;
    if (!tower || !tower->hasConfig()) return;
    // The kind must match for the comparison to hold, and a tower passes on its gem so that both
    // levels are measured with the same one.
    RefPtr<TowerModel> next = tower->isCastle()
                                  ? CastleModel::create(tower->getMid(), tower->getLevel() + 1)
                                  : TowerModel::create(tower->getMid(), tower->getLevel() + 1, tower->getGem());
    // Without a configuration for the next level there is nothing to compare. Leaving here, before
    // sprite_ and layout_ change, keeps an earlier display whole.
    if (!next->hasConfig()) return;
    sprite_ = sprite;

    looks::loadSheet("items.plist");
    if (layout_) layout_->removeFromParent();
    layout_ = ui::add(this, VLUIView::load("template_tower_upgrade_popup.plist"));
    layout_->node("bg")->setScaleY(kBackgroundScaleY);
    tower_texts::centre(layout_);

    layout_->setNode("avatar1", tower->getAvatar(true));
    layout_->setText("nameText1", tower_texts::nameWithLevel(*tower));
    layout_->setText("nameText2", tower_texts::nameWithLevel(*next));
    layout_->setNode("avatar2", next->getAvatar(true));
    layout_->addButtonHandler("cancelBtn", {this, &Popup::close});
    layout_->addButtonHandler("upgradeBtn", {this, &TowerUpgradePopup::upgrade});

    const Player* player = Player::getInstance();
    // The price is stored with the level being reached: going from 3 to 4 shows the costs of level
    // 4.
    layout_->setNumber("priceText", next->getUpgradeGold());
    layout_->setNumber("currentGoldText", player->getGold());
    layout_->setNumber("resNum1", next->getUpgradeWood());
    layout_->setNumber("resNum2", next->getUpgradeStone());
    // Only hidden here, never shown, so the warning relies on being visible in the template.
    // Having exactly the price is enough.
    if (player->getGold() >= next->getUpgradeGold()) layout_->setPartVisible("noGoldText", false);
    layout_->setPartVisible("noResText",
                            player->getWood() < next->getUpgradeWood() || player->getStone() < next->getUpgradeStone());
    // One label serves both demands, so the castle level is named first and the player level only
    // once that is met.
    if (player->getCastleLevel() < next->getReqCastleLevel()) {
        layout_->setText("requestLabel", Configs::getText("text_need_castlelevel", next->getReqCastleLevel()));
    } else if (player->getLevel() < next->getReqUserLevel()) {
        layout_->setText("requestLabel", Configs::getText("text_need_userlevel", next->getReqUserLevel()));
    }

    for (const Row& row : {Row{"luHp1", "luHp2", "luHpArrow", tower->getHP(), next->getHP()},
                           Row{"luAtk1", "luAtk2", "luAtkArrow", tower->getDamage(), next->getDamage()},
                           Row{"luDef1", "luDef2", "luDefArrow", tower->getDef(), next->getDef()},
                           Row{"luMDef1", "luMDef2", "luMDefArrow", tower->getMDef(), next->getMDef()}}) {
        layout_->setNumber(row.current, row.from);
        layout_->setNumber(row.next, row.to);
        // A rise from 100 to 120 gets the colours and the arrow; an unchanged or lower value stays
        // plain.
        if (row.to <= row.from) continue;
        layout_->label(row.current)->setColor(kCurrentColor);
        layout_->label(row.next)->setColor(kGrownColor);
        layout_->setNode(row.arrow, ui::sprite("ui_main_up_to.png"));
    }
}

void TowerUpgradePopup::upgrade() {
    if (sprite_) dispatch(events::kPvpBuildingUpgrade, sprite_.get());
    close();
}
