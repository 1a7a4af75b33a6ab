/*
 * Describes an item by its type and `mid`: the two give its star, name and picture, and the star
 * gives the colour of its box and label. Materials are looked up by `mid`, while the other types
 * have a fixed star and, if they are resources, a fixed name.
 */
#include "model/bag/Item.h"

#include "core/Configs.h"
#include "core/Record.h"
#include "core/TextConfigs.h"
#include "model/Looks.h"

namespace {

int starOf(int type, int mid) {
    switch (type) {
        case kItemMaterial: return configs()->getItemStar(mid);
        case kItemGold: return 3;
        case kItemDiamond: return 4;
        default: return 1;
    }
}

/// Null for a type that is no resource.
const char* resourceNameKey(int type) {
    switch (type) {
        case kItemGold: return "ui_gold";
        case kItemDiamond: return "ui_diamond";
        case kItemHonor: return "ui_honor";
        case kItemWood: return "ui_wood";
        case kItemStone: return "ui_stone";
        default: return nullptr;
    }
}

}  // namespace

// The star is worked out once, from the parameters: changing `type` or `mid` later does not renew
// it.
Item::Item(int itemType, int itemMid) : star_(starOf(itemType, itemMid)), type(itemType), mid(itemMid) {}

Item* Item::create(int type, int mid, int amount) {
    Item* item = construct<Item>(type, mid);
    item->amount = amount;
    return item;
}

Item* Item::createItemWithString(const std::string& text) {
    // The field at index 1 is skipped: "a,b,c,d" gives type a, mid c and amount d.
    enum { kType = 0, kMid = 2, kAmount = 3 };
    const Record record(text);
    return create(record.integer(kType), record.integer(kMid), record.integer(kAmount));
}

bool Item::isResource(int type) {
    // The name table is also the test, so a type given a key there becomes a resource everywhere.
    return resourceNameKey(type) != nullptr;
}

std::string Item::getName() const {
    if (type == kItemMaterial) return TextConfigs::getResourceName(mid);
    // The test comes first so that `getText` is not handed a null key.
    return isResource(type) ? Configs::getText(resourceNameKey(type)) : "unknow name";
}

Sprite* Item::getAvatar() const {
    const bool hasBacking = type == kItemGold || type == kItemDiamond;
    return looks::itemBox(star_, looks::itemSprite(formatText("item%d_%d.png", type, mid)),
                          hasBacking ? looks::itemSprite("item_mask.jpg") : nullptr);
}

Label* Item::getNameLabel(int fontSize) const {
    const bool isNamed = type == kItemMaterial || isResource(type);
    // Types that `getName` cannot name are drawn white instead of in the colour of their default
    // star, 1.
    return looks::label(getName(), static_cast<float>(fontSize), isNamed ? looks::itemColor(star_) : color::kWhite);
}
