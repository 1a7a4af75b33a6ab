/*
 * Builds the description, picture and name of a consumable, sets them where the placement says and
 * raises them in an InfoPopup on behalf of the asker.
 */
#include "features/bag/ConsumableInfo.h"

#include "core/TextConfigs.h"
#include "model/bag/Consumable.h"
#include "ui/Ui.h"
#include "ui/popup/InfoPopup.h"
#include "ui/screens/ContentView.h"

namespace {
constexpr float kTextSize = 14;
constexpr float kTextWidth = 150;
constexpr float kNameScale = 1.2f;
}  // namespace

void showConsumableInfo(Node* asker, Consumable* consumable, const ConsumableInfoPlacement& placement) {
    Label* text =
        ui::paragraph(TextConfigs::getConsumableDesc(consumable->getMid()), kTextSize, kTextWidth, placement.textColor);
    ui::at(text, placement.description, anchor::kLeft);
    Sprite* avatar = ui::at(consumable->getAvatar(), placement.avatar, anchor::kCenter);
    Point namePlace = placement.name;
    // Uses the measured text: with kBagInfo and a description 40 high the name goes to 110 + 20 =
    // 130, while kCompactInfo keeps it at 93.
    if (placement.nameFollowsText) namePlace.y += text->getHeight() / 2;
    Label* name = ui::at(ui::scaled(consumable->getNameLabel(12, false), kNameScale), namePlace, anchor::kLeft);
    ContentView::askFrom(asker, InfoPopup::create(text, false, false, name, avatar));
}
