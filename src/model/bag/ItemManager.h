#pragma once

#include <deque>
#include <string>

#include "core/EngineTypes.h"

class Item;
class Reply;

/// The cache of the bag. Lists are loaded on demand, one kind at a time; every kind here is an ITEM_TYPE.
class ItemManager : public Ref {
public:
    static ItemManager* getInstance();
    ItemManager();

    /// Consumables for their kind, Items for the others; null until loaded. The soul list holds every soul of the
    /// table, the unowned ones last and with amount 0.
    Array* getItems(int kind) const;
    /// Queues a load, unless the list is there and clean. The items-loaded event then carries the whole bag.
    void loadItems(int kind);
    void loadNext();
    /// Consumables also come unasked, with the account, possibly while another kind is in flight.
    void onConsumablesLoaded(const Reply& reply);

    /// Never null: what is not cached is a new Item of amount 0.
    Item* getItem(int kind, int id) const;
    int getConsumableCount(int mid) const;
    /// Changes an amount, never below 0. Does nothing while the list is not loaded.
    void updateItem(int kind, int id, int delta);
    /// Sets the amount of a cached consumable; 0 removes it.
    void updateConsumable(int mid, int amount);

    /// While dirty, every kind is loaded again. Only a list of consumables clears the flag, so marking the bag forgets
    /// the lists of the other kinds, which are then loaded when next asked for.
    READONLY_PROPERTY(bool, Dirty, dirty_, true);
    void setDirty();
    /// Empties the bag and whatever waits to be loaded, for the next account.
    void clear();

    // The operations of Reward, for callers that hold its four values.
    void process_Add_Item_To_User(int kind, int id, int amount, int star = 0);
    Sprite* getSprite(int kind, int id, int amount, int star = 0) const;
    Label* getNameLabel(int kind, int id, int amount, int star, int fontSize = 12) const;
    std::string getInfo(int kind, int id, int amount, int star) const;

private:
    static constexpr int kNothing = -1;

    void onItemsLoaded(const Reply& reply);
    void store(int kind, Array* list);

    RefPtr<Dictionary> bag_;
    std::deque<int> queue_;
    int kindInFlight_ = kNothing;
};
