/*
 * Turns the owned consumables into sorted pile cells and keeps chests and keys in step as they are
 * used. createCells splits each amount, marks the cells whose partner is owned and sorts them;
 * afterwards takeFromPartner and updatePairs change those cells in place, with the item manager's
 * counts deciding when a pair is broken. ConsumableSale separately gathers the piles picked for
 * sale, their amounts by mid and their price.
 */
#include "features/bag/ConsumablePiles.h"

#include <algorithm>

#include "core/Configs.h"
#include "core/Events.h"
#include "core/Format.h"
#include "core/Utils.h"
#include "engine/values/Array.h"
#include "features/bag/ConsumableItem.h"
#include "model/bag/Consumable.h"
#include "model/bag/ItemManager.h"
#include "ui/list/PageView.h"

namespace consumable_piles {

namespace {
constexpr int kStarWeight = 1000;
// More than a bag can hold; an amount beyond it, as from a garbled reply, goes into the last pile rather than into
// millions of cells.
constexpr size_t kMostPiles = 100;

// An entry with an amount of 0 does not count as owned.
bool owns(const Array* consumables, int mid) {
    return consumables->find<Consumable>(
        [mid](const Consumable* c) { return c->getMid() == mid && c->getAmount() > 0; });
}
}  // namespace

int pileSize() {
    // The floor matters to split: a size of 0 would yield 99 empty piles before the last one took
    // everything.
    return std::max(1, configs()->getSystemConfig("base_pile_amount"));
}

// 250 in piles of 99 gives 99, 99 and 52; 0 or less gives no pile.
std::vector<int> split(int amount, int size) {
    std::vector<int> piles;
    for (int remaining = amount; remaining > 0; remaining -= piles.back()) {
        // The hundredth pile takes all that is left: 10000 in piles of 99 makes 99 full ones, 9801
        // in all, and a last one of 199.
        piles.push_back(piles.size() + 1 == kMostPiles ? remaining : std::min(remaining, size));
    }
    return piles;
}

int partnerOf(int mid) {
    // Odd goes up and even goes down: 5 gives 5 + 2 - 1 = 6, and 6 gives 6 + 0 - 1 = 5, so
    // applying it twice returns the first mid.
    return mid + 2 * (mid & 1) - 1;
}

int sortKey(const Consumable& consumable) {
    // Stars outrank mids as long as mids stay below 1000: 3 stars and mid 12 give 3012, ahead of 2
    // stars and mid 40 with 2040.
    return consumable.getStar() * kStarWeight + consumable.getMid();
}

Array* createCells(Array* consumables, bool forSale) {
    Array* cells = Array::create();
    for (Consumable* consumable : consumables->items<Consumable>()) {
        // Worked out once per consumable, so all its piles carry the same flag.
        const bool paired = consumable->getUsableInBag() == Consumable::kPaired &&
                            owns(consumables, partnerOf(consumable->getMid())) && consumable->getAmount() > 0;
        for (const int pile : split(consumable->getAmount(), pileSize())) {
            ConsumableItem* cell = ConsumableItem::create(consumable);
            cell->setUseBtnVisible(!forSale);
            cell->setSellLayerVisible(forSale);
            cell->setDescVisible(!forSale);
            cell->setSelected(false);
            cell->setAmount(pile);
            cell->setHasPair(paired);
            cells->add(cell);
        }
    }
    sortCells(cells);
    return cells;
}

// The piles of one consumable come in the order that this sort leaves equal keys in, and a key takes its chest from
// the first of them.
void sortCells(Array* cells) {
    // The cast is unchecked, so the array may hold nothing but ConsumableItem cells.
    const auto keyOf = [](Ref* cell) { return sortKey(*static_cast<ConsumableItem*>(cell)->getConsumable()); };
    Utils::quickSortArray(cells, 0, cells->count() - 1, [&keyOf](Ref* a, Ref* b) { return keyOf(a) > keyOf(b); });
}

// The whole count goes down by one, whatever the pile that shows it.
void takeFromPartner(PageView* list, int partner) {
    Array* cells = list->getItems();
    ConsumableItem* cell = cells ? cells->find<ConsumableItem>([partner](const ConsumableItem* pile) {
        return pile->getConsumable()->getMid() == partner;
    })
                                 : nullptr;
    if (!cell) return;
    // The used-up event below can take the cell out of the list, which may hold its last
    // reference.
    const RefPtr<ConsumableItem> keepAlive = cell;
    ItemManager* bag = ItemManager::getInstance();
    // Lowered before the events, because updatePairs reads this count, and never below 0.
    bag->updateConsumable(partner, std::max(0, bag->getConsumableCount(partner) - 1));
    // A pile of 99 just shows 98; a pile of 1 is removed instead.
    if (cell->getAmount() >= 2) return cell->setAmount(cell->getAmount() - 1);
    dispatch(events::kConsumableUsedup, cell->getIndex());
    dispatch(events::kConsumableUpdatepair, partner);
}

void updatePairs(PageView* list, int mid) {
    // While other piles of the mid remain, the partner's cells keep their flag.
    if (!list->getItems() || ItemManager::getInstance()->getConsumableCount(mid) != 0) return;
    for (ConsumableItem* cell : list->getItems()->items<ConsumableItem>()) {
        // With mid 6 gone, the cells of mid 5 lose the flag, and their use button then answers
        // with a tip instead of a command.
        if (cell->getConsumable()->getMid() == partnerOf(mid)) cell->setHasPair(false);
    }
}

}  // namespace consumable_piles

void ConsumableSale::toggle(ConsumableItem* cell) {
    cell->setSelected(cell->isSelected());
    pick(cell->getConsumable(), cell->getAmount(), cell->isSelected());
}

void ConsumableSale::pick(Consumable* consumable, int amount, bool picked) {
    // The same amount must come when the pile is put back, or the total drifts.
    const int value = amount * consumable->getSellPrice();
    if (picked) {
        // One entry per pile, so a consumable can appear several times. Piles of 99 and 52 of mid
        // 5 make two entries and an amount of 151.
        selection_.emplace_back(consumable);
        amounts_[consumable->getMid()] += amount;
        total_ += value;
        return;
    }
    // Any entry of the same consumable will do, as they are alike; one goes, and the others stay
    // picked.
    const auto found = std::ranges::find(selection_, consumable, &RefPtr<Consumable>::get);
    // A pile that was not picked leaves the amounts and the total alone.
    if (found == selection_.end()) return;
    selection_.erase(found);
    amounts_[consumable->getMid()] -= amount;
    total_ -= value;
}

void ConsumableSale::clear() {
    selection_.clear();
    amounts_.clear();
    total_ = 0;
}

std::string ConsumableSale::argument() const {
    std::string text = std::to_string(amounts_.size());
    // The map is ordered by mid, so 150 of mid 3 and 20 of mid 5 give "2;3,150;5,20" whatever the
    // order of picking.
    for (const auto& [mid, amount] : amounts_) text += formatText(";%d,%d", mid, amount);
    return text;
}
