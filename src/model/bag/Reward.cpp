/*
 * Turns reward text into values and gives each kind of reward its icon, name, description and
 * effect on the account. Drawing and naming first ask isKnown() and then build a short-lived model
 * object, such as a Hero or a Soul, that does the work. Receiving goes through credit(), which
 * changes the player and the bag in memory; grant() adds the general player event.
 */
#include "model/bag/Reward.h"

#include "core/Configs.h"
#include "core/Events.h"
#include "core/Record.h"
#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/bag/Consumable.h"
#include "model/bag/GearFragment.h"
#include "model/bag/GearManager.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Soul.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "model/units/UnitLooks.h"

namespace {

/// Gear and consumables are named in this size, whichever is asked for.
constexpr int kFixedFontSize = 12;
constexpr Color kAmountColor{96, 255, 0};

// Text that does not contain the part is left as it is.
void eraseFirst(std::string& text, std::string_view part) {
    if (const size_t at = text.find(part); at != std::string::npos) text.erase(at, part.size());
}

// Null when the table has no such soul, so callers ask isKnown() first.
Soul* soulOf(const Reward& reward) {
    return Soul::create(Item::create(kItemSoul, reward.id, reward.amount));
}

/// Whether there is a record to draw the reward from.
bool isKnown(const Reward& reward) {
    // Souls, gear and gear fragments need a row in their table. The other kinds are judged by
    // range alone, whatever their id, so this relies on kItemHero and kItemStone being the ends of
    // the ITEM_TYPE values that can be drawn.
    switch (reward.kind) {
        case kItemSoul: return configs()->getSoulConfig(reward.id) != nullptr;
        case kItemGear:
        case kItemGearFragment: return configs()->getGearConfig(reward.id) != nullptr;
        default: return reward.kind >= kItemHero && reward.kind <= kItemStone;
    }
}

Sprite* resourceIcon(const Reward& reward, bool withAmount) {
    Sprite* icon = Item::create(reward.kind, reward.id)->getAvatar();
    if (withAmount) {
        looks::addAnchored(icon, looks::label(std::to_string(reward.amount), 12, kAmountColor), {0.9f, 0}, {45, 4});
    }
    return icon;
}

}  // namespace

Reward Reward::parse(std::string_view text) {
    const Record record(text);
    return {record.integer(0), record.integer(1), record.integer(2), record.integer(3)};
}

// Splitting "([4,0,100],[5,0,20])" at "],[" gives "([4,0,100" and "5,0,20])"; trimming the outer
// brackets leaves "4,0,100" and "5,0,20". With a single reward the first and last piece are the
// same string, and it loses both ends.
std::vector<std::string> Reward::splitList(std::string_view list) {
    if (list.empty() || list == "()") return {};
    std::vector<std::string> pieces = Utils::splitStr(list, "],[");
    eraseFirst(pieces.front(), "([");
    eraseFirst(pieces.back(), "])");
    return pieces;
}

std::vector<Reward> Reward::parseList(std::string_view list) {
    std::vector<Reward> rewards;
    for (const std::string& text : splitList(list)) rewards.push_back(parse(text));
    return rewards;
}

Sprite* Reward::icon(RewardLook look) const {
    Sprite* found = findIcon(look);
    return found ? found : looks::heroPicture(0, 1, "avatar");
}

Sprite* Reward::findIcon(RewardLook look) const {
    // Has to come first: soulOf() may be null for an unknown soul, and the default case below
    // takes whatever kind is left for a resource.
    if (!isKnown(*this)) return nullptr;
    switch (kind) {
        // The arguments are star, then level, the reverse of the reward's own order: "kind,7,10,3"
        // makes unit 7 with 3 stars at level 10.
        case kItemHero: return Hero::create(id, star, amount)->getAvatar(look.unitLevel);
        case kItemSoldier: return SoldierModel::create(id, star, amount)->getAvatar(look.unitLevel);
        case kItemMaterial: return Item::create(kind, id)->getAvatar();
        case kItemSoul: return soulOf(*this)->getAvatar(false);
        case kItemGear: return Gear::create(id, 0, 0, 0)->getAvatar(false);
        case kItemGearFragment: return GearFragment::create(id, amount)->getAvatar();
        case kItemConsumable: return Consumable::create(id, amount, 0)->getAvatar();
        default: return resourceIcon(*this, look.resourceAmount);
    }
}

Label* Reward::nameLabel(int fontSize) const {
    if (!isKnown(*this)) return nullptr;
    switch (kind) {
        case kItemHero: return Hero::create(id, star, amount)->getNameLabel(fontSize);
        case kItemSoldier: return SoldierModel::create(id, star, amount)->getNameLabel(fontSize);
        case kItemSoul: return soulOf(*this)->getNameLabel(fontSize);
        // Gear takes only the id from the reward; its amount and star play no part in the name or
        // the icon.
        case kItemGear: return Gear::create(id, 0, 0, 0)->getNameLabel(kFixedFontSize);
        case kItemGearFragment: return GearFragment::create(id, amount)->getNameLabel(fontSize);
        case kItemConsumable: return Consumable::create(id, amount, 0)->getNameLabel(kFixedFontSize);
        // Materials and resources end here, the kinds that Item can name itself.
        default: return Item::create(kind, id)->getNameLabel(fontSize);
    }
}

std::string Reward::description() const {
    // Only souls are checked against their table, because only they need an object built from it;
    // the other texts are looked up by id. A resource gives its name and amount, as in "Gold x
    // 100", and a kind that fits no case gives an empty text.
    switch (kind) {
        case kItemHero: return TextConfigs::getHeroInfo(id);
        case kItemSoldier: return TextConfigs::getSoldierInfo(id);
        case kItemMaterial: return TextConfigs::getResourceDesc(id);
        case kItemSoul: return isKnown(*this) ? soulOf(*this)->getInfo() : "";
        case kItemGear:
        case kItemGearFragment: return TextConfigs::getGearDesc(id);
        case kItemConsumable: return TextConfigs::getConsumableDesc(id);
        default: return Item::isResource(kind) ? formatText("%s x %d", Item(kind, id).getName(), amount) : "";
    }
}

void Reward::grant() const {
    // The change is made before the event, so listeners read the new totals.
    credit();
    dispatch(events::kUpdatePlayer);
}

void Reward::credit() const {
    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    ItemManager* bag = ItemManager::getInstance();
    switch (kind) {
        case kItemHero:
            writer.setHeroDirty(true);
            // One unit is counted per reward, since the amount is its level: a level 10 hero
            // raises the number by 1. The dirty flag marks the hero list as out of date.
            writer.setHeroNum(player->getHeroNum() + 1);
            break;
        case kItemSoldier:
            writer.setSoldierDirty(true);
            writer.setSoldierNum(player->getSoldierNum() + 1);
            break;
        case kItemGear:
            GearManager::getInstance()->setDirty(true);
            // Sent from here even when the caller holds back its own player event.
            dispatch(events::kUpdateGearStatus);
            break;
        case kItemMaterial:
        case kItemSoul:
        case kItemGearFragment: bag->updateItem(kind, id, amount); break;
        // updateConsumable() sets a total where updateItem() adds a difference, so the held count
        // is added first: 3 held and 2 received makes 5.
        case kItemConsumable: bag->updateConsumable(id, bag->getConsumableCount(id) + amount); break;
        case kItemGold: writer.setGold(player->getGold() + amount); break;
        case kItemDiamond: writer.setCrystal(player->getCrystal() + amount); break;
        case kItemHonor: writer.setHonor(player->getHonor() + amount); break;
        case kItemWood: writer.setWood(player->getWood() + amount); break;
        case kItemStone: writer.setStone(player->getStone() + amount); break;
        default: break;
    }
}
