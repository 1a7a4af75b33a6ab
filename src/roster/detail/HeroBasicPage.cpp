/*
 * Puts gear slots around the hero of the basic page and opens the matching gear panel when one is
 * tapped. The slots are one menu that is made once, added to the screen by build and taken off by
 * leave. A slot's tag is its gear position, which both the drawing and the tap handler rely on.
 * showGears and showReadyMarks redraw from the gear manager, after build as well as on gear
 * events. For a hero that is not the player's own, the slots stay empty and taps do nothing.
 */
#include "roster/detail/HeroBasicPage.h"

#include "model/Player.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "model/units/Hero.h"
#include "roster/UnitFacts.h"
#include "roster/detail/HeroDetail.h"
#include "roster/gear/GearInfo.h"
#include "roster/gear/GearListOfPosition.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr int kSlotCount = 6;
constexpr int kSlotsZ = 101;
constexpr int kGearPanelZ = 204;
constexpr int kWornGearTag = 2;
constexpr int kWornGearZ = 2;
constexpr int kReadyMarkTag = 3;
constexpr int kReadyMarkZ = 0;
constexpr Color kReadyColor{156, 255, 0};

/// Two columns of three, from the top left.
Point placeOf(int position) {
    // Odd positions go left and even ones right, two to a row. Positions 3 and 4 both give 1 in
    // the integer division, so they share the height 310 - 70 = 240, at x = 40 and x = 280.
    return {position % 2 == 1 ? 40 : 280, 310 - 70 * ((position - 1) / 2)};
}

Node* createReadyMark(Size slot) {
    Node* mark = Node::create();
    ui::add(mark, ui::sprite("ui_ready_to_arm.png"), {slot.width - 20, slot.height - 20});
    ui::add(mark, ui::label(Configs::getText("ui_ready_to_arm"), 14, kReadyColor), {slot.width / 2, 10},
            anchor::kBottom);
    return mark;
}

// The guide leads to a slot twice: to put a piece on, and then to upgrade it.
void reportSlotToGuide() {
    if (!guide::inFeatureGuide(guide::FeatureGuide::kGear)) return;
    // Steps are compared by number: once the guide has reached kSlotUsed, a further tap counts as
    // the second visit.
    const bool again = guide::featureStep() >= guide::gearGuide::kSlotUsed;
    guide::playFeatureStep(again ? guide::gearGuide::kSlotUsedAgain : guide::gearGuide::kSlotUsed);
}

}  // namespace

HeroBasicPage::HeroBasicPage(UnitDetail& screen, const std::vector<Link>& links)
    : BasicPage(screen, links), slots_(ui::menu()) {
    // Counts from 1, because the number serves as the slot's tag and as part of its picture's and
    // node's names.
    for (int position = 1; position <= kSlotCount; ++position) {
        const std::string picture = formatText("ua_gear_placeholder_%d.png", position);
        MenuItem* slot = ui::menuItem(picture, picture, {this, &HeroBasicPage::onGearClicked});
        ui::add(slots_, ui::named(slot, formatText("gearSlot%d", position)), placeOf(position), 0, position);
    }
    slots_->listen(events::kGearChanged, {this, &HeroBasicPage::showGears});
    slots_->listen(events::kUpdateGearWithLevel, {this, &HeroBasicPage::showGears});
    // A change of status touches the marks alone, so the worn pieces and the statistics are not
    // drawn again for it.
    slots_->listen(events::kUpdateGearStatus, {this, &HeroBasicPage::showReadyMarks});
}

void HeroBasicPage::build() {
    BasicPage::build();
    // The slots hang on the screen itself and not on one of the page's panels, so leave has to
    // remove them. slots_ keeps the menu alive in between.
    screen_.addChild(slots_, kSlotsZ);
    showGears();
}

void HeroBasicPage::leave() {
    BasicPage::leave();
    slots_->removeFromParent();
}

// Ids are not enough: another player's hero can have the id of one of ours.
bool HeroBasicPage::isOwned() const {
    return Player::getInstance()->findHeroById(unit()->getId()) == unit();
}

void HeroBasicPage::showGears() {
    const Dictionary* worn = isOwned() ? GearManager::getInstance()->getGearsByHeroId(unit()->getId()) : nullptr;
    for (Node* slot : slots_->getChildren()) {
        // Clearing by tag keeps repeated calls from stacking pictures and leaves the ready mark
        // alone. For a hero of another player worn is null, so each slot ends up bare.
        slot->removeChildByTag(kWornGearTag);
        if (const Gear* gear = worn ? worn->at<Gear>(slot->getTag()) : nullptr) {
            ui::add(slot, gear->getAvatar(true), slot->getContentSize().center() + Point{0, 2}, anchor::kCenter,
                    kWornGearZ, kWornGearTag);
        }
    }
    // Putting a piece on or taking it off also changes which ones are spare.
    showReadyMarks();
    unit_facts::showStats(view_, unit());
}

void HeroBasicPage::showReadyMarks() {
    const Array* bag = isOwned() ? GearManager::getInstance()->getGears() : nullptr;
    for (Node* slot : slots_->getChildren()) {
        slot->removeChildByTag(kReadyMarkTag);
        // A piece that no hero wears has the hero id 0.
        const auto isSpare = [&](const Gear* gear) {
            return gear->getPosition() == slot->getTag() && gear->getHeroId() == 0;
        };
        // Also over a worn piece: a spare one could take its place. The worn piece covers the mark's picture.
        if (bag && bag->find<Gear>(isSpare)) {
            slot->addChild(createReadyMark(slot->getContentSize()), kReadyMarkZ, kReadyMarkTag);
        }
    }
}

void HeroBasicPage::onGearClicked(Node* slot) {
    if (!isOwned()) return;
    const int unlockLevel = configs()->getSystemConfig("function_gear_level");
    if (Player::getInstance()->getLevel() < unlockLevel) return showTip("tip_gear_unlock_level", unlockLevel);
    // Placed after the two refusals, so that a tap turned away there does not advance the guide.
    reportSlotToGuide();

    const int position = slot->getTag();
    if (Node* panel = createGearPanel(position)) {
        screen_.addChild(panel, kGearPanelZ);
        // This page listens to the event too and redraws its ready marks.
        dispatch(events::kUpdateGearStatus);
    } else {
        showTip("ui_no_gear_in_position", Configs::getText(formatText("ui_gear_position_%d", position)),
                Configs::getText("ui_equip"));
    }
}

// The worn piece, or else the pieces that could be worn; null when there are none.
Node* HeroBasicPage::createGearPanel(int position) {
    const int64_t heroId = unit()->getId();
    GearManager* gears = GearManager::getInstance();
    if (Gear* worn = gears->getGearsByHeroId(heroId)->at<Gear>(position)) return GearInfo::create(worn, true);

    const Array* bag = gears->getGears();
    // Only the position is compared here, not whether the piece is spare as in showReadyMarks. The
    // list can therefore open for a slot without a mark, when the fitting pieces are worn by other
    // heroes.
    if (!bag || !bag->find<Gear>([&](const Gear* gear) { return gear->getPosition() == position; })) return nullptr;
    GearListOfPosition* list = GearListOfPosition::create(position, heroId);
    // The player may have put on a piece in the list, so the slots are redrawn when it closes. If
    // no list could be made, null goes back and onGearClicked shows the same tip as for a bag
    // without a fitting piece.
    if (list) list->setCloseCallBack([refresh = Handler{this, &HeroBasicPage::showGears}] { refresh(); });
    return list;
}
