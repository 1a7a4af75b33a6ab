#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

class Consumable;
class ConsumableItem;
class PageView;

/// How consumables are shown in piles of at most "base_pile_amount", and which of them pair up.
namespace consumable_piles {

/// Never below 1.
int pileSize();
/// The piles that an amount makes: full ones, and then the rest.
std::vector<int> split(int amount, int pileSize);
/// A chest has an odd mid and its key the next one.
int partnerOf(int mid);
/// Higher keys come first.
int sortKey(const Consumable& consumable);
/// Puts pile cells in the order of their keys; the piles of one consumable do not keep their order.
void sortCells(Array* cells);

/// The cells of every owned consumable, in piles, ready to use or to sell. Chests and keys whose partner is owned can
/// be used, so the list must follow the cells' pair announcements with the two functions below.
Array* createCells(Array* consumables, bool forSale);

/// After one half of a pair was used, the server took one of the other half too: the first pile of `partner` loses
/// one, or goes when it was its last.
void takeFromPartner(PageView* list, int partner);
/// When `mid` has run out, the piles of its partner can no longer be used.
void updatePairs(PageView* list, int mid);

}  // namespace consumable_piles

/// The piles picked for sale, and what they fetch.
class ConsumableSale {
public:
    /// After the cell has flipped its selected flag.
    void toggle(ConsumableItem* cell);
    /// A pile of that many picked, or put back.
    void pick(Consumable* consumable, int amount, bool picked);
    void clear();
    bool empty() const { return selection_.empty(); }
    int piles() const { return static_cast<int>(selection_.size()); }
    int total() const { return total_; }
    const std::map<int, int>& amounts() const { return amounts_; }
    /// The argument of "sellconsumable": the number of kinds, then ";mid,amount" for each, by rising mid.
    std::string argument() const;

private:
    std::vector<RefPtr<Consumable>> selection_;
    std::map<int, int> amounts_;
    int total_ = 0;
};
