/*
 * Applies an accepted command to the account by passing each part to its owner: totals to
 * `storeTotals`, fields of a unit, gear or mail to `RecordWriter`, stock to the item and gear
 * managers, and departures to the roster. Where the event is sent, it follows the last write, so
 * that listeners find totals and records in agreement. Success is not checked here, so callers
 * must come with an accepted answer.
 */
#include "model/RecordChanges.h"

#include <algorithm>

#include "core/Events.h"
#include "core/GameTypes.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/RecordWriter.h"
#include "model/bag/Consumable.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "model/bag/ItemManager.h"
#include "model/progress/StageRecordManager.h"
#include "model/pvp/CastleModel.h"
#include "model/social/Mail.h"
#include "model/units/Hero.h"

namespace account {

namespace {

void announce() {
    dispatch(events::kUpdatePlayer);
}

void spendMaterials(const std::vector<Material>& spent) {
    for (const Material& material : spent) {
        // `updateItem` takes a change, not a total: 3 spent passes -3.
        ItemManager::getInstance()->updateItem(kItemMaterial, material.mid, -material.amount);
    }
}

// Only what is in the roster may lower its count.
void removeOwned(bool heroes, const Units& units) {
    const Array* owned = heroes ? Player::getInstance()->getHeros() : Player::getInstance()->getSoldiers();
    // Gathered in a second array, so the roster is not altered while it is walked. Units match by
    // address, and one offered twice is taken once: three offered with one no longer owned gives
    // two leaving.
    Array* leaving = Array::create();
    if (owned) {
        for (UnitModel* unit : owned->items<UnitModel>()) {
            if (std::find(units.begin(), units.end(), unit) != units.end()) leaving->add(unit);
        }
    }
    removeUnits(heroes, leaving);
}

}  // namespace

void raiseSkill(Hero* hero, int skill, int level, int gold, const std::vector<Material>& spent) {
    spendMaterials(spent);
    storeTotals({.gold = gold});
    RecordWriter::setSkillLevel(*hero, skill, level);
    announce();
}

void feedUnit(UnitModel* receiver, int level, int exp, std::optional<int> gold, bool heroes, const Units& offered) {
    storeTotals({.gold = gold});
    RecordWriter::setLevel(*receiver, level);
    RecordWriter::setExp(*receiver, exp);
    // Runs after both level and experience are set and before the event, so that what it works out
    // rests on the new values.
    receiver->applyConfig();
    removeOwned(heroes, offered);
    announce();
}

void enhanceUnit(UnitModel* unit, int star, int gold, bool heroes, const Units& spentUnits,
                 const std::vector<Material>& spent) {
    storeTotals({.gold = gold});
    RecordWriter::setStar(*unit, star);
    unit->applyConfig();
    removeOwned(heroes, spentUnits);
    spendMaterials(spent);
    announce();
}

void mergeSouls(int soulMid, int spent, bool hero, int gold) {
    storeTotals({.gold = gold});
    ItemManager::getInstance()->updateItem(kItemSoul, soulMid, -spent);
    countNewUnit(hero);
    announce();
}

void lockUnit(UnitModel* unit, bool locked) {
    RecordWriter::setLocked(*unit, locked);
}

void sellUnits(bool heroes, const Units& sold, int gold) {
    storeTotals({.gold = gold});
    removeOwned(heroes, sold);
    announce();
}

void sellGears(const std::vector<Gear*>& sold) {
    GearManager::getInstance()->removeGears(sold);
    announce();
}

void sellConsumables(const std::map<int, int>& sold, Array* piles) {
    if (piles) {
        for (Consumable* pile : piles->items<Consumable>()) {
            const auto amount = sold.find(pile->getMid());
            // A pile of 5 with 2 sold keeps 3; kinds not in `sold` and piles already empty are
            // left alone.
            if (pile->getAmount() > 0 && amount != sold.end()) pile->setAmount(pile->getAmount() - amount->second);
        }
    }
    announce();
}

void upgradeGear(Gear* gear, int level, const Totals& totals) {
    storeTotals(totals);
    RecordWriter::setLevel(*gear, level);
    // Written by id as well, so that the gear list agrees with the object passed in.
    GearManager::getInstance()->setLevelOf(gear->getId(), level);
    announce();
}

void resetEliteStage(int chapter, int stage, int resetsToday, int diamonds) {
    StageRecordManager::getInstance()->resetStage(kDungeonElite, chapter, stage, resetsToday);
    storeTotals({.diamonds = diamonds});
    announce();
}

void upgradeBuilding(TowerModel* building, const Totals& totals) {
    storeTotals(totals);
    RecordWriter::setLevel(*building, building->getLevel() + 1);
    // Read after the write above, so the castle's level is the new one: a castle at 4 is stored
    // and passed on as 5.
    if (building->isCastle()) takeCastleLevel(building->getLevel());
    announce();
}

void takeGoods(const Totals& totals, int kind, int mid, int amount, int star) {
    storeTotals(totals);
    const bool unit = kind == kItemHero || kind == kItemSoldier;
    // For kinds other than heroes and soldiers the star becomes 0, whatever the caller passed.
    Reward{kind, mid, amount, unit ? star : 0}.credit();
    announce();
}

void takeRewards(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) reward.credit();
    announce();
}

void takeMailText(Mail* mail, const std::string& text, const std::optional<std::vector<std::string>>& attachments) {
    if (attachments) RecordWriter::setAttachments(*mail, *attachments);
    RecordWriter::setText(*mail, text);
}

void takeMailLetter(Mail* mail, const std::string& text, const std::optional<std::vector<std::string>>& attachments) {
    if (attachments) RecordWriter::setAttachments(*mail, *attachments);
    RecordWriter::setLetter(*mail, text);
}

void claimMail(Mail* mail, const std::vector<Reward>& attachments) {
    // Marked before the rewards, because `takeRewards` sends the event and a screen that redraws
    // then must find the mail collected.
    RecordWriter::setAttachmentState(*mail, Mail::kCollected);
    takeRewards(attachments);
}

void takeSummon(const Totals& totals, const std::vector<Reward>& draws, std::optional<bool> freeDiamondUsed) {
    storeTotals(totals);
    for (const Reward& draw : draws) draw.credit();
    // Empty means that no free summon was used and leaves the flags alone; false is a value of its
    // own and means the spark one.
    if (freeDiamondUsed) freeSummonUsed(*freeDiamondUsed);
    announce();
}

void useConsumable(int mid, int remaining, std::optional<ConsumableGain> gain, int outcome) {
    if (gain) {
        PlayerWriter writer;
        // For energy and gold `outcome` is the new total, not the amount gained: 80 energy with 20
        // added arrives as 100.
        switch (*gain) {
            case ConsumableGain::kEnergy: writer.setEnergy(outcome); break;
            case ConsumableGain::kGold: writer.setGold(outcome); break;
            // The period ends that many seconds from now, on the device clock.
            case ConsumableGain::kProtection: writer.setAvoidLootTime(outcome); break;
        }
    }
    // `remaining` is what is left, unlike the change that `updateItem` takes, and is passed on
    // even without a gain.
    ItemManager::getInstance()->updateConsumable(mid, remaining);
    announce();
}

}  // namespace account
