/*
 * Holds a count that starts at the most runs allowed and is moved by the minus and plus buttons.
 * changeTimes() keeps it in range, and updateInfo() then works out the costs from it again, so the
 * labels hold no state of their own. Confirming hands the count to countHandler.
 */
#include "campaign/stages/InstantSweepPopup.h"

#include <algorithm>

#include "campaign/StageRules.h"
#include "model/bag/ItemManager.h"
#include "ui/Ui.h"

namespace {
constexpr Size kBox{276, 200};
constexpr Point kCounterPosition{138, 140};
constexpr Size kCounterSize{136, 30};
constexpr Color kHintColor{84, 84, 84};
}  // namespace

InstantSweepPopup* InstantSweepPopup::create(bool hasConfirm, bool hasCancel, int energyPerSweep, int maxTimes) {
    return make<InstantSweepPopup>(hasConfirm, hasCancel, energyPerSweep, maxTimes);
}

bool InstantSweepPopup::init(bool hasConfirm, bool hasCancel, int energyPerSweep, int maxTimes) {
    if (!TextPopup::init("", hasConfirm, hasCancel)) return false;
    times_ = maxTimes_ = maxTimes;
    energyPerSweep_ = energyPerSweep;
    // The cards are counted once, so the costs shown are those for the bag as it was on opening.
    cards_ = ItemManager::getInstance()->getConsumableCount(stages::kSweepCard);
    setBoxSize(kBox);
    setNoClose();

    ui::add(this, ui::scaled(ui::sprite("ui_sweep_charactor.png"), 0.8f), {138, 175});
    addCounter();
    Node* plate = ui::add(this, ui::sprite("ui_sweep_info_bg.png"), {138, 115});
    ui::add(plate, ui::label(Configs::getText("ui_text_sweep_info"), 7, kHintColor), {plate->getWidth() / 2, 3},
            anchor::kBottom);
    cardLabel_ = addCost("ui_sweep_icon.png", {40, 80});
    energyLabel_ = addCost("ui_main_energy.png", {170, 90});
    diamondLabel_ = addCost("ui_main_diamond.png", {170, 70});
    // Comes last because it writes to the four labels made above.
    updateInfo();
    return true;
}

void InstantSweepPopup::addCounter() {
    Node* box = ui::add(this, ui::panel(ui::Panel::kAlpha, kCounterSize), kCounterPosition);
    timesLabel_ = ui::add(box, ui::named(ui::label("", 20), "sweepTimes"), {68, 5}, anchor::kBottom);
    Menu* menu = ui::menu(ui::imageItem("ui_sweep_minus", [this] { changeTimes(-1); }),
                          ui::imageItem("ui_sweep_plus", [this] { changeTimes(1); }));
    menu->alignItemsHorizontally(kCounterSize.width);
    ui::add(this, menu, kCounterPosition);
}

Label* InstantSweepPopup::addCost(const char* icon, Point position) {
    ui::add(this, ui::sprite(icon), position);
    return ui::add(this, ui::label("", 12, ui::kBrown), position + Point{10, 0}, anchor::kLeft);
}

void InstantSweepPopup::changeTimes(int change) {
    // With a maximum of 5, plus at 5 stays at 5 and minus at 1 stays at 1. The lower bound is
    // applied last, so it wins if the maximum is below 1.
    times_ = std::max(1, std::min(times_ + change, maxTimes_));
    updateInfo();
}

void InstantSweepPopup::updateInfo() {
    // Cards go first and diamonds pay for the rest: 5 sweeps with 3 cards use 3 cards and twice
    // the price, and with 8 cards they use 5 cards and no diamonds.
    const int cardsUsed = std::min(cards_, times_);
    const int diamonds = (times_ - cardsUsed) * configs()->getSystemConfig("instant_battle_price");
    timesLabel_->setString(formatText("%02d", times_));
    cardLabel_->setString(Configs::getText("ui_text_use_sweep_card", cardsUsed, cards_));
    energyLabel_->setString(Configs::getText("ui_text_use_energy", energyPerSweep_ * times_));
    diamondLabel_->setString(Configs::getText("ui_text_use_diamond", diamonds));
}

void InstantSweepPopup::callConfirmHandler() {
    if (countHandler) countHandler(times_);
    TextPopup::callConfirmHandler();
}
