#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/AccountChanges.h"
#include "model/bag/Reward.h"
#include "model/units/UnitModel.h"

class Gear;
class Hero;
class Mail;
class TowerModel;

/// What a command's answer changes in the account's own records — its units, gear, bag, stages and buildings —
/// together with the totals that the same answer carries. Each applies the whole change and announces it once, so that
/// a screen only draws what the account then holds.
namespace account {

/// Materials of the bag that a command spent.
struct Material {
    int mid = 0;
    int amount = 0;
};

/// A hero's skill raised to `level`: the gold left, and the materials that it cost taken from the bag.
void raiseSkill(Hero* hero, int skill, int level, int gold, const std::vector<Material>& spent);
/// A unit fed with others: its level and experience now, and the gold left if the answer gives it; the units offered
/// leave the roster.
void feedUnit(UnitModel* receiver, int level, int exp, std::optional<int> gold, bool heroes, const Units& offered);
/// A unit's star raised: the gold left; the units and materials spent leave the roster and the bag.
void enhanceUnit(UnitModel* unit, int star, int gold, bool heroes, const Units& spentUnits,
                 const std::vector<Material>& spent);
/// Souls of kind `soulMid` merged into a unit: `spent` of them leave the bag, the roster counts one more hero or
/// soldier, to be loaded again, and the gold is what the server gives.
void mergeSouls(int soulMid, int spent, bool hero, int gold);
/// A unit protected against sacrifice and sale, or no longer. Does not announce: the account's totals do not change.
void lockUnit(UnitModel* unit, bool locked);
/// Units sold for the gold total that the server gives.
void sellUnits(bool heroes, const Units& sold, int gold);
/// Pieces of gear sold: they leave the gear list. The sale's gold is the account's already (`takeSaleGold`).
void sellGears(const std::vector<Gear*>& sold);
/// Consumables sold, an amount for each kind: they come off the bag's piles in `piles`. The sale's gold is the
/// account's already (`takeSaleGold`).
void sellConsumables(const std::map<int, int>& sold, Array* piles);
/// A piece of gear raised to `level`, in the gear list too, with the totals after paying for it.
void upgradeGear(Gear* gear, int level, const Totals& totals);
/// An elite stage's attempts given back for diamonds.
void resetEliteStage(int chapter, int stage, int resetsToday, int diamonds);
/// A building of the player's base one level up, the castle's level with it, and the resources after paying.
void upgradeBuilding(TowerModel* building, const Totals& totals);
/// Goods bought in a shop, as a reward names them (for a unit, `amount` is its level and `star` its star), with the
/// totals after paying.
void takeGoods(const Totals& totals, int kind, int mid, int amount, int star);
/// Rewards claimed — a mission's, a day's attendance — each credited, then announced once.
void takeRewards(const std::vector<Reward>& rewards);
/// A mail's body as its opening or its letter's page gives it, with the attachments that they list, if they list
/// them. Does not announce: the account's totals do not change.
void takeMailText(Mail* mail, const std::string& text, const std::optional<std::vector<std::string>>& attachments);
void takeMailLetter(Mail* mail, const std::string& text, const std::optional<std::vector<std::string>>& attachments);
/// A mail's attachments claimed: the mail reads as collected and each attachment is credited.
void claimMail(Mail* mail, const std::vector<Reward>& attachments);
/// A summon's draws, each credited, and the totals after paying. A free summon spends the free one of its kind:
/// `freeDiamondUsed` says whether that was the diamond one or the spark one.
void takeSummon(const Totals& totals, const std::vector<Reward>& draws, std::optional<bool> freeDiamondUsed);
/// A consumable used: the pile that is left, and what it gave.
void useConsumable(int mid, int remaining, std::optional<ConsumableGain> gain, int outcome);

}  // namespace account
