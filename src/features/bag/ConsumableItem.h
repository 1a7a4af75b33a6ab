#pragma once

#include "ui/list/PageViewItem.h"

class Consumable;
class Reply;
struct Reward;
class VLUIView;

/// The list cell of one pile of a consumable, with its use button and its sale mark. A chest or a key can only be
/// used while the list has told the cell that its partner is owned.
class ConsumableItem : public PageViewItem {
public:
    static ConsumableItem* create(Consumable* consumable);
    bool init(Consumable* consumable);

    void setUseBtnVisible(bool visible);
    void setSellLayerVisible(bool visible);
    void setDescVisible(bool visible);
    void setDescBgVisible(bool visible);
    /// The sale mark; the selection itself is the cell's selected flag.
    void setSelected(bool selected);
    /// The pile size, shown against a full pile.
    void setAmount(int amount);
    int getAmount() const { return amount_; }
    Consumable* getConsumable() const { return consumable_; }
    int getUsable() const { return usable_; }
    PROPERTY(bool, HasPair, hasPair_, false);

    bool onSelect(Touch* touch) override;
    void showInfo([[maybe_unused]] Ref* item) {}

private:
    void useBtnHandler();
    void onUseConsumable(const Reply& reply);
    void showReward(const Reward& prize);
    void showAmount();

    RefPtr<Consumable> consumable_;
    RefPtr<VLUIView> view_;
    int amount_ = 0;
    int usable_ = -1;
};
