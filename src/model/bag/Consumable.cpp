/*
 * Builds a stack from its three numbers or from a text record, then fills star, name, use and
 * price from the config row of its `mid`. The avatar and label take their colour from that star.
 */
#include "model/bag/Consumable.h"

#include "core/Configs.h"
#include "core/Record.h"
#include "core/TextConfigs.h"
#include "model/Looks.h"

Consumable* Consumable::create(int mid, int amount, int boughtTimes) {
    return make<Consumable>(mid, amount, boughtTimes);
}

Consumable* Consumable::createItemWithString(const std::string& text) {
    enum { kMid, kAmount, kBoughtTimes };
    const Record record(text);
    // "12,5,1" gives mid 12, amount 5, bought once.
    return create(record.integer(kMid), record.integer(kAmount), record.integer(kBoughtTimes));
}

bool Consumable::init(int mid, int amount, int boughtTimes) {
    mid_ = mid;
    amount_ = amount;
    boughtTimes_ = boughtTimes;
    // Without a row the stack is still made, with star 0, price 0 and `kNotFromBag`.
    if (const ConfigRow* row = configs()->getConsumableConfig(mid)) {
        star_ = row->integer("star");
        name_ = row->text("name");
        usableInBag_ = row->integer("usableInBag");
        sellPrice_ = row->integer("sellPrice");
    }
    return true;
}

Sprite* Consumable::getAvatar() const {
    return looks::itemBox(star_, looks::boxSizedSprite(formatText("consumable%d.png", mid_)));
}

Label* Consumable::getNameLabel(int fontSize, bool /*withLevel*/) const {
    // The text is looked up by `mid_`, so a change to `name_` does not show here.
    return looks::label(TextConfigs::getConsumableName(mid_), static_cast<float>(fontSize), looks::itemColor(star_));
}
