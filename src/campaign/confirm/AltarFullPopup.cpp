/*
 * Compares the player's heroes and soldiers with their limits and, when one is reached, asks what
 * to do about it. Each button closes the popup. Selling and sacrificing then dispatch an event for
 * the kind that is full, while expanding sets a flag that the close handler turns into a request
 * for the altar view.
 */
#include "campaign/confirm/AltarFullPopup.h"

#include "model/Player.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {
constexpr Size kBox{300, 190};
constexpr Point kPlace{10, 200};
}  // namespace

AltarFullPopup* AltarFullPopup::create(int kind) {
    return make<AltarFullPopup>(kind);
}

bool AltarFullPopup::presentIfFull(Node* asker) {
    const Player* player = Player::getInstance();
    // Reaching the limit is enough: 50 heroes of 50 count as full. When both rosters are full, the
    // popup speaks of heroes, and soldiers come up only once the heroes have room.
    const bool heroesFull = player->getHeroNum() >= player->getHeroLimit();
    if (!heroesFull && player->getSoldierNum() < player->getSoldierLimit()) return false;
    ContentView::askFrom(asker, create(heroesFull ? kItemHero : kItemSoldier));
    return true;
}

bool AltarFullPopup::init(int kind) {
    forHeroes_ = kind == kItemHero;
    setContentSize(kBox);
    setPosition(ui::designOrigin() + kPlace);
    ui::addCentred(this, ui::panel(ui::Panel::kBox, kBox));

    const std::string unit = Configs::getText(forHeroes_ ? "hero" : "soldier");
    const std::string text = Configs::getText("tip_camp_full", unit, unit);
    ui::add(this, ui::paragraph(text, 14, 226, ui::kBrown), {150, 162}, anchor::kTop);

    const auto addButton = [this](const char* key, Point position, Handler handler) {
        ui::add(this, FixedButton::createSmall(Configs::getText(key), std::move(handler)), position);
    };
    addButton("ui_sacrifice", {90, 75}, {this, &AltarFullPopup::showSacrifice});
    addButton("ui_sell", {205, 75}, {this, &AltarFullPopup::showSell});
    addButton("ui_expand", {90, 40}, {this, &AltarFullPopup::showExpand});
    addButton("ui_cancel", {205, 40}, {this, &AltarFullPopup::close});
    onClose({this, &AltarFullPopup::closeHandler});
    return true;
}

void AltarFullPopup::showSacrifice() {
    close();
    dispatch(forHeroes_ ? events::kSacrificeHero : events::kSacrificeSoldier);
}

void AltarFullPopup::showSell() {
    close();
    dispatch(forHeroes_ ? events::kSellHero : events::kSellSoldier);
}

void AltarFullPopup::showExpand() {
    // Must precede close, because the close handler reads it.
    opensAltar_ = true;
    close();
}

void AltarFullPopup::closeHandler() {
    // The other buttons close the popup with the flag still false, so no altar is asked for.
    if (opensAltar_) dispatch(events::kPushContent, static_cast<int>(kViewAltar));
}
