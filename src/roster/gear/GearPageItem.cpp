/*
 * Draws one gear cell and turns touches into events: the picture asks for the information panel,
 * the button for the upgrade panel, and a touch elsewhere toggles the selection. Name and
 * statistics are redrawn when kGearUpdated carries the same piece; picture and wearer are set
 * once. The sale cell builds on this and keeps its tick in step with the selection.
 */
#include "roster/gear/GearPageItem.h"

#include "model/Player.h"
#include "model/bag/Gear.h"
#include "model/units/Hero.h"
#include "roster/gear/GearRules.h"
#include "ui/Ui.h"

namespace {

constexpr float kAvatarColumn = 60;

// By the wearer's star.
constexpr std::array<Color, 6> kWearerColors{Color{0, 0, 0},      Color{135, 255, 55}, Color{135, 255, 55},
                                             Color{28, 210, 255}, Color{28, 210, 255}, Color{253, 55, 255}};

Color wearerColor(int star) {
    // The max comes before the cast, because a negative star would turn into a huge size_t and get
    // the last colour. Star -1 gives entry 0, and star 8 entry 5.
    return kWearerColors[std::clamp<size_t>(static_cast<size_t>(std::max(star, 0)), 0, kWearerColors.size() - 1)];
}

}  // namespace

GearPageItem* GearPageItem::create(Gear* gear) {
    return make<GearPageItem>(gear);
}

bool GearPageItem::init(Gear* gear) {
    gear_ = gear;
    view_ = ui::add(this, VLUIView::load("template_gear_item.plist"));
    view_->setNode("avatar", gear->getAvatar(false));
    // Id 0 means unworn. A wearer that findHeroById does not find hides the layer as well.
    const Hero* wearer = gear->getHeroId() != 0 ? Player::getInstance()->findHeroById(gear->getHeroId()) : nullptr;
    if (wearer) {
        Label* text = view_->label("heroInfoText");
        text->setString(wearer->getHeroType());
        text->setColor(wearerColor(wearer->getStar()));
    } else {
        view_->setPartVisible("heroInfoLayer", false);
    }
    view_->addMenuHandlers("upgradeMenu", {this, &GearPageItem::upgradeGear});
    listenAlways(events::kGearUpdated, &GearPageItem::onGearUpdated);
    updateUI();
    return true;
}

void GearPageItem::updateUI() {
    view_->setNode("gearNameText", gear_->getNameLabel(12, true));
    view_->setText("property1Text", gear_rules::statText(*gear_, 0));
    view_->setText("property2Text", gear_rules::statText(*gear_, 1));
}

void GearPageItem::upgradeGear() {
    dispatch(events::kShowGearUpgrade, gear_);
}

void GearPageItem::onGearUpdated(Event* event) {
    const Gear* changed = event->getObject<Gear>();
    // Compared by id, so another object for the same piece counts too; the texts are still read
    // from gear_.
    if (changed && changed->getId() == gear_->getId()) updateUI();
}

bool GearPageItem::isOnAvatar(Touch* touch) const {
    return touch && convertToNodeSpace(touch->getLocation()).x < kAvatarColumn;
}

bool GearPageItem::onSelect(Touch* touch) {
    if (isOnAvatar(touch)) {
        dispatch(events::kShowGearInfo, gear_);
        return false;
    }
    selected_ = !selected_;
    return true;
}

GearSellPageItem* GearSellPageItem::create(Gear* gear) {
    return make<GearSellPageItem>(gear);
}

bool GearSellPageItem::init(Gear* gear) {
    if (!GearPageItem::init(gear)) return false;
    view_->setPartVisible("sellLayer", true);
    view_->setPartVisible("upgradeBtn", false);
    view_->setNumber("priceText", gear_rules::sellPrice(*gear));
    selectIcon_ = view_->node("selectIcon");
    selectIcon_->setVisible(false);
    return true;
}

bool GearSellPageItem::onSelect(Touch* touch) {
    // The base call comes first, since it may flip selected_. After a touch on the picture the
    // tick is set to what it already was.
    const bool reported = GearPageItem::onSelect(touch);
    selectIcon_->setVisible(selected_);
    return reported;
}
