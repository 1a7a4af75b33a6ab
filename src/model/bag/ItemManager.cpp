/*
 * Caches the bag's lists by kind and fetches them from the server through a queue with one request
 * out at a time. A load goes from loadItems() to loadNext(); the reply handler then reads the
 * list, stores it under its kind, announces the bag and calls loadNext() for the next kind.
 * updateItem() and updateConsumable() edit the cached lists in place and send no event. The last
 * four methods only build a Reward and hand the work to it.
 */
#include "model/bag/ItemManager.h"

#include <algorithm>

#include "core/Configs.h"
#include "core/Events.h"
#include "model/ListReplies.h"
#include "model/Session.h"
#include "model/bag/Consumable.h"
#include "model/bag/Item.h"
#include "model/bag/Reward.h"

namespace {

constexpr int kItemFields = 4;
constexpr int kConsumableFields = 3;

Item* findItem(const Array* items, int mid) {
    return items ? items->find<Item>([mid](const Item* item) { return item->mid == mid; }) : nullptr;
}

Consumable* findConsumable(const Array* consumables, int mid) {
    if (!consumables) return nullptr;
    return consumables->find<Consumable>([mid](const Consumable* consumable) { return consumable->getMid() == mid; });
}

/// The collection book shows every soul, owned or not.
void addUnownedSouls(Array* souls) {
    // The search covers what this loop has added too, so a mid that stood in two rows would still
    // be added once. With souls 3 and 5 in the list and 3, 4 and 5 in the table, only 4 is added.
    for (const ConfigRow* row : configs()->getSoulConfigs()->items<ConfigRow>()) {
        const int mid = row->integer("mid");
        if (!findItem(souls, mid)) souls->add(Item::create(kItemSoul, mid));
    }
}

}  // namespace

ItemManager* ItemManager::getInstance() {
    return Session::current().get<ItemManager>();
}

ItemManager::ItemManager() : bag_(Dictionary::create()) {
    onReply(commands::kLoadItem, this, &ItemManager::onItemsLoaded);
    onReply(commands::kLoadConsumables, this, &ItemManager::onConsumablesLoaded);
}

void ItemManager::setDirty() {
    dirty_ = true;
    // The consumables stay in the bag, so their counts can be read until a new list replaces them.
    for (const int kind : {kItemMaterial, kItemSoul, kItemGearFragment}) bag_->remove(kind);
}

Array* ItemManager::getItems(int kind) const {
    return bag_->array(kind);
}

void ItemManager::loadItems(int kind) {
    if (!dirty_ && getItems(kind)) return;
    queue_.push_back(kind);
    loadNext();
}

void ItemManager::loadNext() {
    if (kindInFlight_ != kNothing || queue_.empty()) return;
    kindInFlight_ = queue_.front();
    queue_.pop_front();
    if (kindInFlight_ == kItemConsumable) {
        sendCommand(commands::kLoadConsumables);
    } else {
        sendCommand(commands::kLoadItem, kindInFlight_);
    }
}

// The reply does not name its kind, which is why only one is ever in flight. A list that is refused leaves the kind to
// be loaded where it is next shown.
void ItemManager::onItemsLoaded(const Reply& reply) {
    const int kind = kindInFlight_;
    // With nothing in flight, as after clear(), a late reply cannot be matched to a kind and is
    // dropped.
    if (kind == kNothing || kind == kItemConsumable) return;
    // Released before store(), whose event may lead a listener to call loadItems(): the next
    // request can then go out at once.
    kindInFlight_ = kNothing;

    if (const ListReply list = ListReply::read(reply); acceptWholeList(list, kItemFields)) {
        Array* items = readRecords(list.records, kItemFields, Item::createItemWithString);
        if (kind == kItemSoul) addUnownedSouls(items);
        store(kind, items);
    }
    // Runs after a refused list too; otherwise the kinds still queued would wait for another
    // loadItems().
    loadNext();
}

void ItemManager::onConsumablesLoaded(const Reply& reply) {
    // An unasked list must not release another kind: if souls are in flight, their reply still has
    // to find kItemSoul here.
    if (kindInFlight_ == kItemConsumable) kindInFlight_ = kNothing;

    if (const ListReply list = ListReply::read(reply); acceptWholeList(list, kConsumableFields)) {
        // Cleared before the event, so a listener that calls loadItems() for a list already held
        // causes no new request.
        dirty_ = false;
        store(kItemConsumable, readRecords(list.records, kConsumableFields, Consumable::createItemWithString));
    }
    loadNext();
}

void ItemManager::store(int kind, Array* list) {
    bag_->set(kind, list);
    dispatch(events::kItemsLoaded, bag_);
}

Item* ItemManager::getItem(int kind, int id) const {
    Item* item = findItem(getItems(kind), id);
    // The new Item is not added to the bag, so changing it leaves the cache as it was.
    return item ? item : Item::create(kind, id);
}

int ItemManager::getConsumableCount(int mid) const {
    const Consumable* consumable = findConsumable(getItems(kItemConsumable), mid);
    return consumable ? consumable->getAmount() : 0;
}

void ItemManager::updateItem(int kind, int id, int delta) {
    Array* items = getItems(kind);
    if (!items || kind == kItemConsumable) return;
    if (Item* item = findItem(items, id)) {
        // An amount of 5 with a delta of -8 becomes 0, and the entry stays in the list.
        item->amount = std::max(0, item->amount + delta);
    } else if (delta > 0) {
        items->add(Item::create(kind, id, delta));
    }
}

void ItemManager::updateConsumable(int mid, int amount) {
    Array* consumables = getItems(kItemConsumable);
    Consumable* consumable = findConsumable(consumables, mid);
    if (!consumable) return;
    consumable->setAmount(amount);
    if (amount == 0) consumables->remove(consumable);
}

// Also forgets the kind in flight: a request that timed out while the tutorial ran never reached its handler, and would
// hold up every later load of the bag.
void ItemManager::clear() {
    bag_->clear();
    queue_.clear();
    kindInFlight_ = kNothing;
}

void ItemManager::process_Add_Item_To_User(int kind, int id, int amount, int star) {
    Reward{kind, id, amount, star}.grant();
}

Sprite* ItemManager::getSprite(int kind, int id, int amount, int star) const {
    return Reward{kind, id, amount, star}.icon();
}

Label* ItemManager::getNameLabel(int kind, int id, int amount, int star, int fontSize) const {
    return Reward{kind, id, amount, star}.nameLabel(fontSize);
}

std::string ItemManager::getInfo(int kind, int id, int amount, int star) const {
    return Reward{kind, id, amount, star}.description();
}
