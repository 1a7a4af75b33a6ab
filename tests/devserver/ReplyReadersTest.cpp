#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "core/Reply.h"
#include "core/platform/LoginReply.h"
#include "devserver/world/Text.h"
#include "model/replies/ActivityReply.h"
#include "model/replies/BaseReplies.h"
#include "model/replies/BattleEndReply.h"
#include "model/replies/BuyEnergyReply.h"
#include "model/replies/BuyItemReply.h"
#include "model/replies/CampaignReplies.h"
#include "model/replies/Defender.h"
#include "model/replies/GearReplies.h"
#include "model/replies/GrowthReplies.h"
#include "model/replies/HonorReplies.h"
#include "model/replies/ListReply.h"
#include "model/replies/LoadUserReply.h"
#include "model/replies/MailReplies.h"
#include "model/replies/PvPReplies.h"
#include "model/replies/RewardReplies.h"
#include "model/replies/SaleReply.h"
#include "model/replies/ShopReplies.h"
#include "model/replies/SocialReplies.h"
#include "model/replies/SummonReply.h"
#include "model/replies/TowerReplies.h"
#include "model/replies/UseConsumableReply.h"
#include "tests/devserver/ServerFixture.h"

namespace devserver {
namespace {

/// The game's reader of each command's answer, on the server's own reply: every named field gives back what the
/// server holds after the command. The veteran's totals are made distinct first, so that a field read from its
/// neighbour's position shows.
class ReplyReadersTest : public ServerFixture {
protected:
    ReplyReadersTest() {
        enterAs();
        EXPECT_TRUE(server->editAccount("veteran", {{"exp", 4101},
                                                    {"energy", 43},
                                                    {"gold", 123402},
                                                    {"diamonds", 8403},
                                                    {"honor", 2404},
                                                    {"wood", 15405},
                                                    {"stone", 16406},
                                                    {"energyRecoveredAt", kStartTime - 407},
                                                    {"normal", {{"chapter", 3}, {"stage", 5}}},
                                                    {"elite", {{"chapter", 2}, {"stage", 4}}}}));
    }

    /// The answer to a command, as the game reads it.
    template <class Answer>
    Answer answer(const std::string& command, const std::string& arguments = "",
                  Answer (*read)(const Reply&) = &Answer::read) const {
        const std::string text = game(command, arguments);
        EXPECT_TRUE(text.starts_with(command + ";")) << text;
        return read(Reply::parse(std::string_view(text).substr(std::min(text.size(), command.size() + 1))));
    }

    nlohmann::json veteran() const { return account(); }
    /// The veteran's hero, soldier or gear of that id.
    nlohmann::json unit(const char* list, int64_t id) const {
        const nlohmann::json account = veteran();
        for (const nlohmann::json& unit : account[list]) {
            if (unit["id"] == id) return unit;
        }
        return nullptr;
    }
};

/// The account's hero, soldier or gear of that id.
nlohmann::json unitOf(const nlohmann::json& account, const char* list, int64_t id) {
    for (const nlohmann::json& unit : account[list]) {
        if (unit["id"] == id) return unit;
    }
    return nullptr;
}

/// The account holds a unit of the draw's kind, id, level and star, or the item or soul.
bool holds(const nlohmann::json& account, const SummonReply::Draw& draw) {
    const auto hasUnit = [&](const char* list) {
        return std::ranges::any_of(account[list], [&](const nlohmann::json& unit) {
            return unit["mid"] == draw.mid && unit["level"] == draw.level && unit["star"] == draw.star;
        });
    };
    const auto hasStack = [&](const char* list) {
        return std::ranges::any_of(account[list], [&](const nlohmann::json& stack) { return stack[0] == draw.mid; });
    };
    switch (draw.kind) {
        case 0: return hasUnit("heroes");
        case 1: return hasUnit("soldiers");
        case 2: return hasStack("items");
        case 3: return hasStack("souls");
        default: return false;
    }
}

TEST_F(ReplyReadersTest, Summon) {
    const auto summon = answer<SummonReply>("summon", "10;1");
    ASSERT_EQ(summon.code, 0);
    const nlohmann::json after = veteran();
    EXPECT_EQ(summon.gold, after["gold"]);
    EXPECT_EQ(summon.diamonds, after["diamonds"]);
    EXPECT_TRUE(summon.whole);
    ASSERT_EQ(summon.draws.size(), 10U);
    for (const SummonReply::Draw& draw : summon.draws) {
        EXPECT_TRUE(holds(after, draw)) << draw.kind << "," << draw.mid << "," << draw.level << "," << draw.star;
    }
}

TEST_F(ReplyReadersTest, BattleEnd) {
    const auto start = answer<BattleStartReply>("battlestart", "1;1;1");
    ASSERT_EQ(start.code, 0);
    EXPECT_EQ(start.gains, veteran()["states"]["battle"]["drops"].get<std::vector<std::string>>());
    const auto end = answer<BattleEndReply>("battleend", "0;0");
    ASSERT_EQ(end.code, 0);
    const nlohmann::json after = veteran();
    EXPECT_EQ(end.uid, uid);
    EXPECT_EQ(end.level, after["level"]);
    EXPECT_EQ(end.exp, after["exp"]);
    EXPECT_EQ(end.energy, after["energy"]);
    EXPECT_EQ(end.gold, after["gold"]);
    EXPECT_EQ(end.diamonds, after["diamonds"]);
    EXPECT_EQ(end.lastRecovery, after["energyRecoveredAt"]);
    EXPECT_EQ(end.normalChapter, after["normal"]["chapter"]);
    EXPECT_EQ(end.normalStage, after["normal"]["stage"]);
    EXPECT_EQ(end.eliteChapter, after["elite"]["chapter"]);
    EXPECT_EQ(end.eliteStage, after["elite"]["stage"]);
    EXPECT_EQ(end.spare, 0);
    EXPECT_FALSE(end.merchant);
}

TEST_F(ReplyReadersTest, BuyItem) {
    // Goods 6 are a gear fragment 15, twice a day, for gold; the second is bought here.
    ASSERT_EQ(answer<BuyItemReply>("buyitem", "0;6").code, 0);
    const auto goods = answer<BuyItemReply>("buyitem", "0;6");
    ASSERT_EQ(goods.code, 0);
    const nlohmann::json after = veteran();
    EXPECT_EQ(goods.gold, after["gold"]);
    EXPECT_EQ(goods.diamonds, after["diamonds"]);
    EXPECT_EQ(goods.kind, 8);
    EXPECT_EQ(goods.mid, 15);
    EXPECT_EQ(goods.boughtToday, 2);
    EXPECT_EQ(goods.amount, 1);
    EXPECT_EQ(goods.star, 0);
}

// The spark summon is free after four hours and the diamond one after a day: both were just taken.
TEST_F(ReplyReadersTest, ShopLists) {
    ASSERT_EQ(answer<SummonReply>("summon", "1;2").code, 0);
    now += 100;
    ASSERT_EQ(answer<SummonReply>("summon", "1;1").code, 0);
    now += 20;
    const auto free = answer<FreeSummonTimeReply>("loadfreesummontime");
    ASSERT_EQ(free.code, 0);
    EXPECT_EQ(free.sparkSeconds, 14400 - 120);
    EXPECT_GT(free.diamondSeconds, 14400);

    ASSERT_EQ(answer<BuyItemReply>("buyitem", "0;4").code, 0);
    ASSERT_EQ(answer<BuyItemReply>("buyitem", "0;6").code, 0);
    ASSERT_EQ(answer<BuyItemReply>("buyitem", "0;6").code, 0);
    const auto record = answer<BuyRecordReply>("loadbuyrecord");
    ASSERT_EQ(record.code, 0);
    EXPECT_THAT(record.bought,
                testing::UnorderedElementsAre(BuyRecordReply::Bought{4, 1}, BuyRecordReply::Bought{6, 2}));

    // The merchant came by a moment ago, and stays for 600 s more.
    ASSERT_TRUE(server->editAccount("veteran", {{"states", {{"merchant", {{"leavesAt", kStartTime + 720}}}}}}));
    const auto shop = answer<SecretShopReply>("loadsecretshop", "0");
    ASSERT_EQ(shop.code, 0);
    EXPECT_EQ(shop.diamonds, veteran()["diamonds"]);
    EXPECT_EQ(shop.staySeconds, 600);
    EXPECT_GT(shop.renewsAt, kStartTime);
    ASSERT_FALSE(shop.offers.empty());
    const SecretShopReply::Offer offer = shop.offers.front();
    EXPECT_FALSE(offer.bought);
    const auto bought = answer<BuyItemReply>("buyitem", "1;" + std::to_string(offer.id));
    ASSERT_EQ(bought.code, 0);
    EXPECT_EQ(bought.kind, offer.kind);
    EXPECT_EQ(bought.mid, offer.mid);
    EXPECT_EQ(bought.amount, offer.amount);
    EXPECT_TRUE(answer<SecretShopReply>("loadsecretshop", "0").offers.front().bought);
}

TEST_F(ReplyReadersTest, BuyEnergy) {
    ASSERT_EQ(answer<BuyEnergyReply>("buyenergy").code, 0);
    const auto energy = answer<BuyEnergyReply>("buyenergy");
    EXPECT_EQ(energy.code, 0);
    EXPECT_EQ(energy.purchasesToday, 2);
}

// Hero 11 and soldier 7 grow on fodder of their kind, and grow a star on items of the bag.
TEST_F(ReplyReadersTest, ExpUpAndEnhance) {
    for (const auto& [command, list, id, fodder] :
         {std::tuple{"heroexpup", "heroes", 11, "14,15"}, std::tuple{"soldierexpup", "soldiers", 7, "18,19,20"}}) {
        SCOPED_TRACE(command);
        const auto gain = answer<ExpUpReply>(command, std::to_string(id) + ";" + fodder + ";500");
        ASSERT_EQ(gain.code, 0);
        const nlohmann::json after = unit(list, id);
        EXPECT_EQ(gain.level, after["level"]);
        EXPECT_EQ(gain.exp, after["exp"]);
        EXPECT_NE(gain.level, gain.exp);
        EXPECT_EQ(gain.gold, veteran()["gold"]);
    }
    for (const auto& [command, list, id] :
         {std::tuple{"heroenhance", "heroes", 11}, std::tuple{"soldierenhance", "soldiers", 7}}) {
        SCOPED_TRACE(command);
        const auto enhancement = answer<EnhanceReply>(command, std::to_string(id) + ";900;0;0");
        ASSERT_EQ(enhancement.code, 0);
        EXPECT_EQ(enhancement.star, unit(list, id)["star"]);
        EXPECT_EQ(enhancement.star, 3);
        EXPECT_EQ(enhancement.gold, veteran()["gold"]);
    }
}

// Soul 1 is ready to become its unit.
TEST_F(ReplyReadersTest, SoulMerge) {
    const auto merged = answer<SoulMergeReply>("soulmerge", "1");
    ASSERT_EQ(merged.code, 0);
    EXPECT_EQ(merged.gold, veteran()["gold"]);
    EXPECT_LT(merged.gold, 123402);
}

TEST_F(ReplyReadersTest, SkillLevelUp) {
    const auto raised = answer<SkillUpReply>("skilllevelup", "1;2");
    ASSERT_EQ(raised.code, 0);
    EXPECT_EQ(raised.level, unit("heroes", 1)["skills"][1]);
    EXPECT_EQ(raised.level, 2);
    EXPECT_EQ(raised.gold, veteran()["gold"]);
}

TEST_F(ReplyReadersTest, Sales) {
    for (const auto& [command, arguments] :
         {std::pair{"sellhero", "14"}, {"sellsoldier", "18,19"}, {"sellgears", "24"}, {"sellconsumable", "1;3,2"}}) {
        SCOPED_TRACE(command);
        const int before = veteran()["gold"];
        const auto sale = answer<SaleReply>(command, arguments);
        ASSERT_EQ(sale.code, 0);
        EXPECT_GT(sale.gold, before);
        EXPECT_EQ(sale.gold, veteran()["gold"]);
    }
}

// Gear 24 and 30 are both weapons (mids 1 and 11), so the second takes the first off hero 6.
TEST_F(ReplyReadersTest, Gear) {
    ASSERT_EQ(answer<PutOnGearReply>("putongear", "24;6;900").code, 0);
    const auto move = answer<PutOnGearReply>("putongear", "30;6;900");
    ASSERT_EQ(move.code, 0);
    EXPECT_EQ(move.gearId, 30);
    EXPECT_EQ(move.heroId, 6);
    EXPECT_EQ(unit("gears", 30)["heroId"], 6);
    EXPECT_EQ(move.takenOffId, 24);
    EXPECT_EQ(unit("gears", 24)["heroId"], 0);

    const auto merged = answer<MergeGearReply>("mergegear", "16");
    ASSERT_EQ(merged.code, 0);
    EXPECT_EQ(unit("gears", merged.gearId)["mid"], 16);

    for (const char* command : {"upgradegear", "upgradegearmax"}) {
        SCOPED_TRACE(command);
        const auto upgrade = answer<UpgradeGearReply>(command, "25;900");
        ASSERT_EQ(upgrade.code, 0);
        EXPECT_EQ(upgrade.gearId, 25);
        EXPECT_EQ(upgrade.level, unit("gears", 25)["level"]);
        EXPECT_GT(upgrade.level, 0);
        EXPECT_EQ(upgrade.gold, veteran()["gold"]);
        EXPECT_EQ(upgrade.diamonds, veteran()["diamonds"]);
    }
}

// A coin pouch (3) gives gold; a gold key (14) opens a gold chest (13), one of whose prizes it gives.
TEST_F(ReplyReadersTest, UseConsumable) {
    const auto pouch = answer<UseConsumableReply>("useconsumable", "3");
    ASSERT_EQ(pouch.code, 0);
    EXPECT_EQ(pouch.mid, 3);
    EXPECT_EQ(pouch.remaining, 4);
    EXPECT_EQ(pouch.outcome, veteran()["gold"]);

    const auto key = answer<UseConsumableReply>("useconsumable", "14");
    ASSERT_EQ(key.code, 0);
    EXPECT_EQ(key.mid, 14);
    EXPECT_EQ(key.remaining, 4);
    const std::vector<Reward> prizes{{8, 22, 8, 0}, {5, 0, 150, 0}, {9, 4, 1, 0}};
    EXPECT_THAT(prizes, testing::Contains(key.prize));
}

TEST_F(ReplyReadersTest, DailyTaskReward) {
    // 35 points of the tasks of the day open the first chest.
    ASSERT_TRUE(server->editAccount("veteran", {{"deedsToday", {{"clearStage", 3}, {"clearElite", 1}}}}));
    const auto chest = answer<DailyTaskRewardReply>("getdailytaskreward", "1");
    ASSERT_EQ(chest.code, 0);
    EXPECT_THAT(chest.rewards, testing::ElementsAre(Reward{4, 0, 2000, 0}, Reward{2, 1, 2, 0}));

    // Task 2 counts the stages cleared, and task 3 the elite ones.
    const auto list = answer<DailyTasksReply>("loaddailytask");
    ASSERT_EQ(list.code, 0);
    EXPECT_EQ(list.claimedMask, 1);
    ASSERT_GE(list.tasks.size(), 2U);
    EXPECT_EQ(list.tasks[0], (DailyTasksReply::Progress{2, 3}));
    EXPECT_EQ(list.tasks[1], (DailyTasksReply::Progress{3, 1}));
}

// The first day pays once; the second, which VIP 1 doubles, pays twice.
TEST_F(ReplyReadersTest, AttendanceReward) {
    const auto first = answer<AttendanceRewardReply>("getattendancereward", "1");
    ASSERT_EQ(first.code, 0);
    EXPECT_EQ(first.cell, 0);
    EXPECT_FALSE(first.doubled);
    EXPECT_THAT(first.rewards, testing::ElementsAre(Reward{4, 0, 1000, 0}));

    now += 24 * 3600;
    const auto second = answer<AttendanceRewardReply>("getattendancereward", "2");
    ASSERT_EQ(second.code, 0);
    EXPECT_EQ(second.cell, 1);
    EXPECT_TRUE(second.doubled);
    EXPECT_THAT(second.rewards, testing::ElementsAre(Reward{2, 1, 2, 0}, Reward{2, 1, 2, 0}));

    const auto calendar = answer<AttendanceReply>("loaddailyattendance");
    ASSERT_EQ(calendar.code, 0);
    EXPECT_EQ(calendar.gained, 0b11U | 1U << 31);
    EXPECT_EQ(calendar.doubled, 0b10U);
}

TEST_F(ReplyReadersTest, Missions) {
    const auto list = answer<MissionListReply>("loadmission");
    ASSERT_EQ(list.code, 0);
    ASSERT_FALSE(list.missions.empty());
    const std::string first = list.missions.front();
    const int64_t id = std::stoll(first.substr(0, first.find(',')));

    const auto claim = answer<MissionRewardReply>("getmissionreward", std::to_string(id));
    ASSERT_EQ(claim.code, 0);
    EXPECT_TRUE(claim.named);
    EXPECT_EQ(claim.missionId, id);
    EXPECT_TRUE(claim.whole);
    EXPECT_EQ(claim.missions.size(), list.missions.size() - 1);
    EXPECT_EQ(claim.missions, answer<MissionListReply>("loadmission").missions);
}

// Mail 3 is Pip's, and mail 4 the welcome with gold and a consumable.
// The login server's answer names the account and gives the code that authorises it on a game server.
TEST_F(ReplyReadersTest, Login) {
    const std::string text = login("login;veteran");
    ASSERT_TRUE(text.starts_with("login;")) << text;
    const auto signedIn = LoginReply::read(Reply::parse(std::string_view(text).substr(std::size("login;") - 1)));
    ASSERT_EQ(signedIn.code, 0);
    EXPECT_EQ(signedIn.uid, uid);
    EXPECT_EQ(game("authorize", signedIn.authCode), "authorize;0");
    EXPECT_NE(game("authorize", signedIn.authCode + "0"), "authorize;0");
}

// The account as each sign-in loads it: the figures, the stage records and, after them, the counts of today and ever,
// the team and the activities on offer.
TEST_F(ReplyReadersTest, LoadUser) {
    ASSERT_TRUE(server->editAccount(
        "veteran", {{"vip", 3},
                    {"recharged", 4708},
                    {"deedsToday", {{"buyEnergy", 2}, {"sendEnergy", 5}, {"receiveEnergy", 6}}},
                    {"deedsEver", {{"expandHeroes", 7}, {"expandSoldiers", 8}, {"expandFriends", 9}}}}));
    // It comes first of the answers that "loadall" joins.
    const std::string loaded = split(game("loadall"), ':').front();
    ASSERT_TRUE(loaded.starts_with("loaduser;")) << loaded;
    const auto user = LoadUserReply::read(Reply::parse(std::string_view(loaded).substr(std::size("loaduser;") - 1)));
    ASSERT_EQ(user.code, 0);
    const nlohmann::json account = veteran();
    EXPECT_EQ(std::to_string(user.uid), uid);
    EXPECT_EQ(user.nickname, account["nickname"]);
    EXPECT_EQ(user.level, account["level"]);
    EXPECT_EQ(user.exp, 4101);
    EXPECT_EQ(user.energy, account["energy"]);
    EXPECT_EQ(user.gold, 123402);
    EXPECT_EQ(user.diamonds, 8403);
    EXPECT_EQ(user.honor, 2404);
    EXPECT_EQ(user.vip, 3);
    EXPECT_EQ(user.recharged, 4708);
    EXPECT_EQ(user.lastRecovery, account["energyRecoveredAt"]);
    const nlohmann::json& team = account["teams"][account["teamId"].get<int>() - 1];
    EXPECT_EQ(user.activeHero, team["heroId"]);
    EXPECT_EQ(std::count(user.activeSoldiers.begin(), user.activeSoldiers.end(), ',') + 1,
              std::ssize(team["soldierIds"]));
    EXPECT_EQ(std::tuple(user.normalChapter, user.normalStage, user.eliteChapter, user.eliteStage),
              std::tuple(3, 5, 2, 4));
    EXPECT_EQ(user.serverTime, kStartTime);
    EXPECT_EQ(std::pair(user.energyReceived, user.energySent), std::pair(6, 5));
    EXPECT_EQ(std::tuple(user.heroExpansions, user.soldierExpansions, user.friendExpansions), std::tuple(7, 8, 9));
    EXPECT_EQ(user.guideRecord, account["guideRecord"]);
    EXPECT_EQ(user.stageRecords.size(), account["stages"].size());
    EXPECT_EQ(user.energyPurchases, 2);
    EXPECT_EQ(user.teamId, account["teamId"]);
    ASSERT_TRUE(user.activities);
    EXPECT_EQ(user.activities->size(), 2U);
}

TEST_F(ReplyReadersTest, Mail) {
    const auto box = answer<ListReply>("loadmail");
    ASSERT_EQ(box.code, 0);
    EXPECT_TRUE(box.whole);
    ASSERT_EQ(box.records.size(), veteran()["states"]["mail"]["mails"].size());
    EXPECT_FALSE(box.records.empty());

    const auto letter = answer<OpenMailReply>("openmail", "3");
    ASSERT_EQ(letter.code, 0);
    EXPECT_EQ(letter.mailId, 3);
    EXPECT_EQ(letter.senderUid, "1002");
    EXPECT_EQ(letter.text, "Thanks for the energy, friend! Shall we take on the trial tower together?");
    EXPECT_EQ(letter.rewardCount, 0);

    const auto welcome = answer<OpenMailReply>("openmail", "4");
    ASSERT_EQ(welcome.code, 0);
    EXPECT_EQ(welcome.rewardCount, 2);
    EXPECT_THAT(welcome.rewards, testing::ElementsAre("4,0,1000,0", "9,1,2,0"));

    const auto deleted = answer<DeleteMailReply>("deletemail", "3");
    ASSERT_EQ(deleted.code, 0);
    EXPECT_EQ(deleted.mailId, 3);
}

// A raid on Pip, won: the ladder's five battles a day and the raids' ten are counted apart.
TEST_F(ReplyReadersTest, CastleBattle) {
    ASSERT_TRUE(server->editAccount("veteran", {{"deedsToday", {{"fightLadder", 2}}}}));
    const nlohmann::json before = veteran();
    const nlohmann::json pipAccount = account("Pip");
    const std::string pip = std::to_string(pipAccount["uid"].get<int>());
    const auto base = answer<DefenderBaseReply>("loadbuildingsbyid", pip + ";1");
    ASSERT_EQ(base.code, 0);
    ASSERT_TRUE(base.defender);
    EXPECT_EQ(base.defender->battleType, 1);
    EXPECT_EQ(base.defender->uid, pipAccount["uid"]);
    EXPECT_EQ(base.defender->nickname, "Pip");
    EXPECT_EQ(base.defender->buildings.size(), pipAccount["states"]["base"]["buildings"].size());
    // A raid takes a tenth of each resource, and honour by the level.
    EXPECT_EQ(base.honor, 20 + pipAccount["level"].get<int>());
    EXPECT_EQ(base.gold, pipAccount["gold"].get<int>() / 10);
    EXPECT_EQ(base.wood, pipAccount["wood"].get<int>() / 10);
    EXPECT_EQ(base.stone, pipAccount["stone"].get<int>() / 10);
    EXPECT_EQ(base.spare, 0);

    const std::string start = game("pvpbattlestart", pip + ";1");
    ASSERT_TRUE(start.starts_with("pvpbattlestart;0;")) << start;
    const Reply started = Reply::parse(std::string_view(start).substr(sizeof "pvpbattlestart"));
    EXPECT_EQ(Defender::battleTypeIn(started), 1);
    const std::optional<Defender> defender = Defender::read(started);
    ASSERT_TRUE(defender);
    EXPECT_EQ(defender->uid, pipAccount["uid"]);
    EXPECT_EQ(defender->nickname, "Pip");
    EXPECT_EQ(defender->buildings.size(), base.defender->buildings.size());
    const auto end = answer<PvPBattleEndReply>("pvpbattleend", "1;1");
    ASSERT_EQ(end.code, 0);
    const nlohmann::json after = veteran();
    EXPECT_EQ(end.ranking, after["states"]["arena"]["rank"]);
    EXPECT_EQ(end.ladderBattlesLeft, 3);
    EXPECT_EQ(end.lootBattlesLeft, 9);
    EXPECT_EQ(end.honor, after["honor"]);
    EXPECT_EQ(end.gold, after["gold"]);
    EXPECT_EQ(end.diamonds, after["diamonds"]);
    EXPECT_EQ(end.wood, after["wood"]);
    EXPECT_EQ(end.stone, after["stone"]);
    EXPECT_EQ(end.honor - end.honorGained, before["honor"]);
    EXPECT_EQ(end.gold - end.goldGained - end.systemGold, before["gold"]);
    EXPECT_EQ(end.wood - end.woodGained - end.systemWood, before["wood"]);
    EXPECT_EQ(end.stone - end.stoneGained - end.systemStone, before["stone"]);
    EXPECT_GT(end.goldGained, 0);
    EXPECT_GT(end.systemGold, 0);
    EXPECT_EQ(end.spare, 0);
    EXPECT_EQ(end.systemSpare, 0);

    now += 400;
    const auto cooldown = answer<ResetPvPCooldownReply>("resetpvpcd", "1");
    ASSERT_EQ(cooldown.code, 0);
    EXPECT_EQ(cooldown.arena, 1);
    EXPECT_EQ(cooldown.diamonds, veteran()["diamonds"]);
    EXPECT_LT(cooldown.diamonds, 8403);

    const auto lottery = answer<PvPLotteryReply>("pvplottery", "2");
    ASSERT_EQ(lottery.code, 0);
    EXPECT_EQ(lottery.drawn, 2);
    ASSERT_EQ(lottery.cards.size(), 3U);
    for (const std::optional<Reward>& card : lottery.cards) EXPECT_TRUE(card.has_value());
}

// Elite stage 1-3 is swept for its two attempts of the day, and reset, twice.
TEST_F(ReplyReadersTest, SweepAndReset) {
    ASSERT_TRUE(server->editAccount("veteran", {{"energy", 150}}));
    for (int reset = 1; reset <= 2; ++reset) {
        const int cards = veteran()["consumables"][9][1];
        const auto sweep = answer<InstantBattleReply>("instantbattle", "2;1;3;2");
        ASSERT_EQ(sweep.code, 0);
        EXPECT_EQ(sweep.runs, 2);
        EXPECT_EQ(sweep.sweepCards, cards - 2);
        const auto result = BattleEndReply::read(sweep.result);
        ASSERT_EQ(result.code, 0);
        EXPECT_EQ(result.uid, uid);
        EXPECT_EQ(
            result.gold, veteran()["gold"].get<int>() - [&] {
                int gold = 0;
                for (const std::string& gain : sweep.gains) {
                    if (gain.starts_with("4,")) gold += std::stoi(gain.substr(gain.rfind(',') + 1));
                }
                return gold;
            }());
        EXPECT_EQ(result.exp, veteran()["exp"]);

        const auto refreshed = answer<ResetEliteReply>("resetelitestage", "1;3");
        ASSERT_EQ(refreshed.code, 0);
        EXPECT_EQ(refreshed.chapter, 1);
        EXPECT_EQ(refreshed.stage, 3);
        EXPECT_EQ(refreshed.resetsToday, reset);
        EXPECT_EQ(refreshed.diamonds, veteran()["diamonds"]);
    }
}

TEST_F(ReplyReadersTest, StarChests) {
    const auto before = answer<StarChestStatusReply>("loadstarrewardstatus", "1;1");
    ASSERT_EQ(before.code, 0);
    EXPECT_EQ(before.claimedMask, 1);
    const auto chest = answer<StarChestReply>("getstarreward", "1;1;2");
    ASSERT_EQ(chest.code, 0);
    EXPECT_EQ(chest.chest, 2);
    EXPECT_FALSE(chest.rewards.empty());
    EXPECT_EQ(answer<StarChestStatusReply>("loadstarrewardstatus", "1;1").claimedMask, 3);
}

// The tower's floor 3; the revival is paid in diamonds while no revival item is held.
TEST_F(ReplyReadersTest, TrialRelive) {
    ASSERT_TRUE(server->editAccount("veteran", {{"consumables", {{6, 2}}}}));
    ASSERT_EQ(answer<BattleStartReply>("battlestart", "4;1;3").code, 0);
    const auto revival = answer<TrialReliveReply>("trialrelive", "1;3");
    ASSERT_EQ(revival.code, 0);
    EXPECT_EQ(revival.reviveItems, 1);
    EXPECT_EQ(revival.diamonds, veteran()["diamonds"]);
    EXPECT_EQ(revival.diamonds, 8403);
}

// The veteran stands on floor 3 of the tower, with 5 the best: a reset takes him to floor 1, whence a skip climbs.
TEST_F(ReplyReadersTest, Trial) {
    const auto before = answer<TrialProgressReply>("trialprogress");
    ASSERT_EQ(before.code, 0);
    EXPECT_EQ(before.floor, 3);
    EXPECT_EQ(before.record, 5);
    EXPECT_EQ(before.secondsLeft, 0);
    EXPECT_GT(before.resetsLeft, 0);

    const auto reset = answer<ResetTrialReply>("resettrial", "1");
    ASSERT_EQ(reset.code, 0);
    EXPECT_EQ(reset.floor, 1);
    EXPECT_EQ(reset.record, 5);
    EXPECT_EQ(reset.resetsLeft, before.resetsLeft - 1);

    const auto skip = answer<InstantTrialReply>("instanttrial", "1");
    ASSERT_EQ(skip.code, 0);
    EXPECT_GT(skip.seconds, 0);
    now += 7;
    const auto waiting = answer<TrialProgressReply>("trialprogress");
    EXPECT_EQ(waiting.secondsLeft, skip.seconds - 7);
    EXPECT_EQ(waiting.resetsLeft, reset.resetsLeft);
}

TEST_F(ReplyReadersTest, DiamondHunt) {
    ASSERT_TRUE(server->editAccount("veteran", {{"states",
                                                 {{"diamond",
                                                   {{"day", "2023-11-14"},
                                                    {"stage", 2},
                                                    {"challenges", 1},
                                                    {"freeRefreshUsed", false},
                                                    {"bounty", 37},
                                                    {"restUntil", kStartTime + 99}}}}}}));
    const auto hunt = answer<DiamondHuntReply>("loaddiamondstagerecord");
    ASSERT_EQ(hunt.code, 0);
    EXPECT_EQ(hunt.stage, 2);
    EXPECT_EQ(hunt.challengesUsed, 1);
    EXPECT_FALSE(hunt.freeRefreshUsed);
    EXPECT_EQ(hunt.bounty, 37);
    EXPECT_EQ(hunt.cooldown, 99);

    const auto refreshed = answer<DiamondHuntReply>("freshdiamondstage", "", &DiamondHuntReply::readRefresh);
    ASSERT_EQ(refreshed.code, 0);
    EXPECT_EQ(refreshed.stage, 3);
    EXPECT_TRUE(refreshed.freeRefreshUsed);
    EXPECT_EQ(refreshed.bounty, 37);
    EXPECT_EQ(refreshed.cooldown, 0);
    EXPECT_EQ(refreshed.diamonds, veteran()["diamonds"]);
}

// Pip, the veteran's friend, has sent energy; he leads with the first hero of his first team.
TEST_F(ReplyReadersTest, Friends) {
    const auto accepted = answer<AcceptAllEnergyReply>("instantacceptenergy");
    ASSERT_EQ(accepted.code, 0);
    EXPECT_EQ(accepted.energy, veteran()["energy"]);
    EXPECT_GT(accepted.energy, 44);
    EXPECT_EQ(accepted.friends.size(), 3U);

    const auto sent = answer<SendAllEnergyReply>("instantsendenergy");
    ASSERT_EQ(sent.code, 0);
    const std::vector<std::string> listed = split(game("loadfriend"), ';');
    EXPECT_EQ(sent.friends, std::vector(listed.begin() + 3, listed.end()));

    const auto recommended = answer<RecommendedPlayersReply>("loadrecommendfriend");
    ASSERT_EQ(recommended.code, 0);
    EXPECT_FALSE(recommended.players.empty());

    const nlohmann::json pip = account("Pip");
    const auto profile = answer<PlayerProfileReply>("loaduserbyid", std::to_string(pip["uid"].get<int>()));
    ASSERT_EQ(profile.code, 0);
    EXPECT_TRUE(profile.whole);
    EXPECT_EQ(profile.nickname, "Pip");
    EXPECT_EQ(profile.level, pip["level"]);
    EXPECT_EQ(profile.levelText, std::to_string(pip["level"].get<int>()));
    EXPECT_EQ(profile.vip, pip["vip"]);
    EXPECT_EQ(profile.power, pip["power"]);
    EXPECT_GT(profile.activeTime, 0);
    EXPECT_FALSE(profile.arenaRank.empty());
    EXPECT_FALSE(profile.trialRank.empty());
    const int leader = pip["teams"][0]["heroId"];
    for (const nlohmann::json& hero : pip["heroes"]) {
        if (hero["id"] != leader) continue;
        EXPECT_EQ(profile.heroMid, hero["mid"]);
        EXPECT_EQ(profile.heroLevel, hero["level"]);
        EXPECT_EQ(profile.heroStar, hero["star"]);
    }
    EXPECT_EQ(profile.teams.size(), pip["teams"].size());

    const nlohmann::json& firstTeam = pip["teams"][0];
    const ProfileTeam team = ProfileTeam::read(profile.teams.at(0));
    EXPECT_TRUE(team.complete);
    const auto expectMember = [](const ProfileTeam::Member& member, const nlohmann::json& unit) {
        EXPECT_EQ(member.mid, unit["mid"]);
        EXPECT_EQ(member.level, unit["level"]);
        EXPECT_EQ(member.star, unit["star"]);
    };
    expectMember(team.hero, unitOf(pip, "heroes", firstTeam["heroId"]));
    ASSERT_EQ(team.soldiers.size(), firstTeam["soldierIds"].size());
    for (size_t slot = 0; slot < team.soldiers.size(); ++slot) {
        const int id = firstTeam["soldierIds"][slot];
        if (id == 0) continue;
        expectMember(team.soldiers[slot], unitOf(pip, "soldiers", id));
    }
}

// Offer 1 may be taken thrice a day; it was taken four times before today.
TEST_F(ReplyReadersTest, HonorExchange) {
    ASSERT_TRUE(server->editAccount("veteran", {{"deedsEver", {{"honorExchange1", 4}}}}));
    const auto exchanged = answer<HonorExchangeReply>("honorexc", "1");
    ASSERT_EQ(exchanged.code, 0);
    EXPECT_EQ(exchanged.honor, veteran()["honor"]);
    EXPECT_EQ(exchanged.index, 1);
    EXPECT_EQ(exchanged.today, 1);
    EXPECT_EQ(exchanged.total, 5);

    const auto status = answer<HonorStatusReply>("loadhonorexcstate");
    ASSERT_EQ(status.code, 0);
    ASSERT_FALSE(status.offers.empty());
    EXPECT_EQ(status.offers.front(), (HonorStatusReply::Offer{1, 1, 5}));
}

// Activity 1 follows the level, which has passed its second section.
TEST_F(ReplyReadersTest, Activity) {
    const auto loaded = answer<ActivityReply>("loadact", "1");
    ASSERT_EQ(loaded.code, 0);
    EXPECT_EQ(loaded.activity, 1);
    const auto claim = answer<ActivityReply>("act", "1;2");
    ASSERT_EQ(claim.code, 0);
    EXPECT_EQ(claim.activity, 1);
    EXPECT_TRUE(claim.namesSection);
    EXPECT_EQ(claim.section, 2);
    EXPECT_TRUE(claim.claimed);
}

// The veteran's base: a castle and four towers, one of them the gem tower 6, and defence team 1. A tower
// goes up on place 4, which the castle opens, and comes down again.
TEST_F(ReplyReadersTest, OwnBase) {
    ASSERT_TRUE(server->editAccount("veteran", {{"protectedUntil", kStartTime + 501}}));
    const auto checkResources = [&](const BaseResources& resources) {
        const nlohmann::json after = veteran();
        EXPECT_EQ(resources.honor, after["honor"]);
        EXPECT_EQ(resources.gold, after["gold"]);
        EXPECT_EQ(resources.diamonds, after["diamonds"]);
        EXPECT_EQ(resources.wood, after["wood"]);
        EXPECT_EQ(resources.stone, after["stone"]);
    };
    const auto base = answer<OwnBaseReply>("loadpvpinfo");
    ASSERT_EQ(base.code, 0);
    EXPECT_EQ(base.protectionSeconds, 501);
    EXPECT_EQ(base.defendTeam, 1);
    ASSERT_TRUE(base.buildings);
    EXPECT_EQ(base.buildings->size(), 5U);
    checkResources(base.resources);

    const auto added = answer<AddBuildingReply>("addbuilding", "2;4");
    ASSERT_EQ(added.code, 0);
    EXPECT_EQ(added.id, 7);
    EXPECT_EQ(added.kind, 2);
    EXPECT_EQ(added.place, 4);
    EXPECT_EQ(added.level, 1);
    checkResources(added.resources);
    EXPECT_LT(added.resources.gold + added.resources.wood + added.resources.stone, 123402 + 15405 + 16406);

    for (const auto& [command, arguments] :
         {std::pair{"upgradebuilding", "7"}, {"setgem", "6;1"}, {"destroybuilding", "7"}}) {
        SCOPED_TRACE(command);
        const auto changed = answer<BuildingChangeReply>(command, arguments);
        ASSERT_EQ(changed.code, 0);
        checkResources(changed.resources);
    }
}

// Each list that the model loads holds a record for each of the veteran's own.
TEST_F(ReplyReadersTest, Lists) {
    const nlohmann::json veteran = this->veteran();
    const auto size = [&](const char* list) { return veteran[list].size(); };
    for (const auto& [command, arguments, records] : {std::tuple{"loadhero", "", size("heroes")},
                                                      {"loadsoldier", "", size("soldiers")},
                                                      {"loadgears", "", size("gears")},
                                                      {"loaditem", "2", size("items")},
                                                      {"loaditem", "3", size("souls")},
                                                      {"loaditem", "8", size("fragments")},
                                                      {"loadconsumables", "", size("consumables")},
                                                      {"loadteam", "", size("teams")},
                                                      {"loadfriend", "", size_t{3}},
                                                      {"loadfriendreq", "", size_t{2}}}) {
        SCOPED_TRACE(std::string(command) + " " + arguments);
        const auto list = answer<ListReply>(command, arguments);
        ASSERT_EQ(list.code, 0);
        EXPECT_TRUE(list.hasCount);
        EXPECT_TRUE(list.whole);
        EXPECT_EQ(list.records.size(), records);
    }
    const auto news = answer<ListReply>("loadnews", "0");
    EXPECT_EQ(news.code, 0);
    EXPECT_TRUE(news.whole);

    const auto assistants = answer<AssistantsReply>("loadassistant");
    ASSERT_EQ(assistants.code, 0);
    EXPECT_TRUE(assistants.offered);
    ASSERT_FALSE(assistants.assistants.empty());
    // Friends come first.
    const AssistantRecord lender = AssistantRecord::read(assistants.assistants.front());
    const nlohmann::json owner = account(lender.nickname);
    EXPECT_EQ(lender.uid, std::to_string(owner["uid"].get<int>()));
    EXPECT_TRUE(lender.isFriend);
    const nlohmann::json hero = unitOf(owner, "heroes", owner["teams"][owner["teamId"].get<int>() - 1]["heroId"]);
    EXPECT_EQ(lender.heroId, hero["id"]);
    EXPECT_EQ(lender.mid, hero["mid"]);
    EXPECT_EQ(lender.level, hero["level"]);
    EXPECT_EQ(lender.star, hero["star"]);
    EXPECT_EQ(lender.skillLevels, (hero["skills"].get<std::array<int, AssistantRecord::kSkills>>()));

    // The badges of friends' requests (4) and gifts (5) show.
    const auto tip = answer<NewTipReply>("loadnewtip");
    ASSERT_EQ(tip.code, 0);
    EXPECT_EQ(tip.mask & 0b11 << 4, 0b11 << 4);
}

TEST_F(ReplyReadersTest, ArenaLists) {
    ASSERT_TRUE(server->editAccount(
        "veteran",
        {{"deedsToday", {{"fightLadder", 2}, {"fightLoot", 4}}},
         {"states", {{"arena", {{"ladderCooldownEnd", kStartTime + 77}, {"lootCooldownEnd", kStartTime + 88}}}}}}));
    const auto rank = answer<PvPRankReply>("loadpvprank");
    ASSERT_EQ(rank.code, 0);
    EXPECT_EQ(rank.ranking, veteran()["states"]["arena"]["rank"]);
    EXPECT_FALSE(rank.players.empty());

    for (const auto& [command, cooldown] : {std::pair{"loadpvptargets", 77}, {"loadloottargets", 88}}) {
        SCOPED_TRACE(command);
        const auto targets = answer<PvPTargetsReply>(command);
        ASSERT_EQ(targets.code, 0);
        EXPECT_EQ(targets.ladderBattlesLeft, 3);
        EXPECT_EQ(targets.lootBattlesLeft, 6);
        EXPECT_EQ(targets.cooldown, cooldown);
        EXPECT_FALSE(targets.targets.empty());
    }
    for (const char* command : {"trialrank", "loadbattlefieldreport"}) {
        SCOPED_TRACE(command);
        const auto list = answer<ListReply>(command);
        ASSERT_EQ(list.code, 0);
        EXPECT_TRUE(list.whole);
        EXPECT_EQ(list.wholeCode(), 0);
    }
}

}  // namespace
}  // namespace devserver
