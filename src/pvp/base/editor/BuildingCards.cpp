/*
 * Fills the cards from which a building or a gem is chosen, and keeps track of whether a card is
 * selected or locked. Creating a card stores only its kind; show then works out the requirements
 * and passes them to the shared fill, which loads the layout, shows one price and locks the card
 * if the player's levels are too low. The view that fill returns is completed by show with the
 * avatar and the name.
 */
#include "pvp/base/editor/BuildingCards.h"

#include "model/Player.h"
#include "model/pvp/TowerModel.h"
#include "ui/Ui.h"

namespace {

constexpr Size kTipSize{86, 39};
constexpr float kPressedScale = 0.98f;
constexpr int kUserLevelLock = 0;
constexpr int kCastleLevelLock = 1;

}  // namespace

bool BuildingCard::init(int kind) {
    kind_ = kind;
    return true;
}

VLUIView* BuildingCard::fill(const char* layout, const Requirements& requirements, bool preferDiamonds) {
    removeAllChildren();
    view_ = ui::add(this, VLUIView::load(layout));
    // A single price is shown, and the flag says which currency wins when both are set. With 500
    // gold and 5 diamonds, a building card shows 5 diamonds and a gem card 500 gold. If the
    // preferred price is below 1, the other one is used.
    const bool diamonds = preferDiamonds ? requirements.diamonds >= 1 : requirements.gold < 1;
    view_->setNode("resIcon", ui::sprite(diamonds ? "ui_main_diamond.png" : "ui_main_gold.png"));
    view_->setNumber("cost", diamonds ? requirements.diamonds : requirements.gold);

    const Player* player = Player::getInstance();
    // The player's level is tested first, so a player who lacks both levels is told only about
    // this one.
    if (player->getLevel() < requirements.userLevel) {
        lock(kUserLevelLock, requirements.userLevel);
    } else if (player->getCastleLevel() < requirements.castleLevel) {
        lock(kCastleLevelLock, requirements.castleLevel);
    }
    return view_;
}

// The lock has its own background. Both onSelect and unSelected return early while locked_ is set,
// which keeps the selection signs from replacing it.
void BuildingCard::lock(int kind, int level) {
    view_->setText(
        "lock",
        Configs::getText(kind == kCastleLevelLock ? "text_unlock_by_castlelevel" : "text_unlock_by_userlevel", level));
    view_->setPartVisible("resIcon", false);
    view_->setPartVisible("cost", false);
    view_->setNode("bg", ui::sprite("ui_pvp_establish_lock_bg.png"));
    locked_ = true;
}

// A second tap takes the selection back. False means that the card is locked and its state has not
// changed.
bool BuildingCard::onSelect(Touch* /*touch*/) {
    if (locked_) return false;
    selected_ = !selected_;
    if (selected_) {
        addSelectSign();
    } else {
        clearSelectSign();
    }
    return true;
}

void BuildingCard::unSelected() {
    if (locked_) return;
    selected_ = false;
    clearSelectSign();
}

void BuildingCard::onTouchBegan() {
    if (!isDisabled()) setScale(kPressedScale);
}

void BuildingCard::onTouchEnded() {
    if (!isDisabled()) setScale(1);
}

PvPBuildingListItem* PvPBuildingListItem::create(int mid) {
    return make<PvPBuildingListItem>(mid);
}

void PvPBuildingListItem::show() {
    // A level 1 tower is made just to read its costs, required levels and avatar; the RefPtr holds
    // it until show is done.
    const RefPtr<TowerModel> tower = TowerModel::create(kind_, 1);
    VLUIView* view = fill(
        "template_pvp_building_item.plist",
        {tower->getUpgradeGold(), tower->getUpgradeDiamond(), tower->getReqUserLevel(), tower->getReqCastleLevel()},
        true);
    view->setNode("avatar", tower->getAvatar(true));
    view->setText("name", Configs::getText(formatText("building_name_%d", kind_)));
    setTip(Configs::getText(formatText("building_desc_%d", kind_)), kTipSize);
}

// A card that has not come into view yet has nothing to show.
void PvPBuildingListItem::addSelectSign() {
    // Changing the background before show has run would have no view to work on.
    if (view_) view_->setNode("bg", ui::sprite("ui_pvp_establish_bg1.png"));
}

void PvPBuildingListItem::clearSelectSign() {
    if (view_) view_->setNode("bg", ui::sprite("ui_pvp_establish_bg0.png"));
}

PvPGemListItem* PvPGemListItem::create(int gem) {
    return make<PvPGemListItem>(gem);
}

void PvPGemListItem::show() {
    const Dictionary* row = configs()->getGemConfig(kind_);
    // The values go by position: gold, diamonds, player level, castle level. A gem that the table
    // lacks gets default requirements, and its card is still drawn.
    const Requirements requirements = row ? Requirements{row->integer("gold"), row->integer("diamond"),
                                                         row->integer("userlevel"), row->integer("castlelevel")}
                                          : Requirements{};
    VLUIView* view = fill("template_pvp_gem_item.plist", requirements, false);
    view->setNode("avatar", TextureUtils::getSprite(formatText("tower6_gem%d_b0.png", kind_)));
    view->setText("name", Configs::getText(formatText("gem_name_%d", kind_)));
    setTip(Configs::getText(formatText("gem_desc_%d", kind_)), kTipSize);
}
