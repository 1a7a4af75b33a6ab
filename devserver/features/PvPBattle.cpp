// A battle against another player's base: its start, its end, and the card drawn after a victory.

#include "devserver/features/PvP.h"
#include "devserver/features/PvPReports.h"

namespace devserver::pvp {
namespace {

// Applies to both kinds of battle, won or lost, but each kind has its own clock.
constexpr int kCooldownSeconds = 300;
/// A base that has been looted cannot be raided again for a while.
constexpr int kProtectionSeconds = 4 * 3600;
constexpr int kCards = 3;
constexpr int kTeamSoldiers = 4;

/// The battle that was started last. Its end names no battle, and a repeated end or draw gets the same answer.
struct OpenBattle {
    static constexpr auto kKey = "pvpbattle";
    // 0 as long as no battle has been started; the end of a battle is refused then.
    int defender = 0;
    int type = kLadder;
    bool ended = false;
    bool won = false;
    std::vector<std::string> result;
    std::vector<std::string> lottery;
};
STORED(OpenBattle, defender, type, ended, won, result, lottery)

template <class... Fields>
std::vector<std::string> fieldsOf(const Fields&... fields) {
    return {Response::field(fields)...};
}

Response fromFields(const std::vector<std::string>& fields) {
    Response response;
    for (const std::string& field : fields) response.add(field);
    return response;
}

// Follows the order of the team's slots, not that of the account's list. Empty slots (id 0) and
// soldiers no longer owned are passed over, so the result may be shorter than the team.
std::vector<const Unit*> defenceSoldiers(Account& account) {
    const Team& team = account.teams.at(static_cast<size_t>(std::clamp(baseOf(account).defendTeam, 1, 3) - 1));
    std::vector<const Unit*> soldiers;
    for (const int id : team.soldierIds) {
        for (const Unit& soldier : account.soldiers) {
            if (id != 0 && soldier.id == id && std::ssize(soldiers) < kTeamSoldiers) soldiers.push_back(&soldier);
        }
    }
    return soldiers;
}

/// The defender as the game builds its base: the hero, its soldiers and the hero's gear, then the buildings.
void addDefender(Response& response, Account& defender) {
    // Without a defending hero the fields are still sent: three zeros, a soldier count of 0 and an
    // empty gear list. The buildings follow in either case, for the base can be attacked all the
    // same.
    const Unit* hero = defenceHero(defender);
    response.add(hero ? hero->mid : 0, hero ? hero->star : 0, hero ? hero->level : 0);
    const std::vector<const Unit*> soldiers = hero ? defenceSoldiers(defender) : std::vector<const Unit*>{};
    // The count goes first because each soldier then follows as a field of its own, not as one
    // list.
    response.add(soldiers.size());
    for (const Unit* soldier : soldiers)
        response.add(fmt::format("{},{},{}", soldier->mid, soldier->star, soldier->level));
    std::vector<std::string> gears;
    for (const Gear& gear : defender.gears) {
        if (hero && gear.heroId == hero->id) gears.push_back(fmt::format("{},{}", gear.mid, gear.level));
    }
    response.addList(gears);
    response.addList(baseOf(defender).buildings, &Building::record);
}

// Starting costs nothing: the day's count and the cool-down are written by `endBattle`. A battle
// that is started and never ended therefore uses up no attack.
Response startBattle(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    Account* defender = world.find(request.integer(0));
    // A number other than kLadder is taken as a raid, so the stored type is one of the two.
    const int type = request.integer(1) == kLadder ? kLadder : kLoot;
    require(defender && defender != &player && !defender->nickname.empty(), code::kMalformed);
    require(battlesLeft(world, player, type) > 0, code::kNoAttacksLeft);
    const Arena& arena = arenaOf(player);
    // The two cool-downs are independent: a ladder battle just fought does not hold back a raid.
    // An end equal to the present moment has run out.
    require((type == kLadder ? arena.ladderCooldownEnd : arena.lootCooldownEnd) <= world.now, code::kCoolingDown);

    // Replaces the whole record, which also resets the result and the cards of the battle before.
    // A card not drawn by now is lost.
    player.state<OpenBattle>() = {.defender = defender->uid, .type = type};
    Response response(type, defender->uid, defender->nickname);
    addDefender(response, *defender);
    return response;
}

/// Everyone from that rank down moves one place down, to make room.
void makeRoomAt(World& world, int rank) {
    for (Account* other : world.players()) {
        Arena& arena = arenaOf(*other);
        if (arena.rank >= rank) ++arena.rank;
    }
}

/// A victory on the ladder takes the defender's place when that is the better one.
void climb(World& world, Account& player, Account& defender) {
    Arena& mine = arenaOf(player);
    Arena& theirs = arenaOf(defender);
    // Nothing moves if the defender has no place to take, or if the player already stands higher.
    // A player without a place goes on to the next step.
    if (theirs.rank == 0 || (mine.rank != 0 && mine.rank <= theirs.rank)) return;
    if (mine.rank == 0) {
        // Copied before the shift, because `theirs` refers to the live record and `makeRoomAt`
        // raises it too. Beating rank 4 as a newcomer puts the defender on 5 and the player on 4;
        // reading the rank afterwards would give both 5.
        const int place = theirs.rank;
        makeRoomAt(world, place);
        mine.rank = place;
    } else {
        // Only these two change: a player at 9 who beats rank 5 leaves the defender at 9, and
        // ranks 6 to 8 stay as they are.
        std::swap(mine.rank, theirs.rank);
    }
}

// Gold, wood and stone come out of the defender's stock, while the system amounts are created for
// the raider. They are kept apart because the answer lists them separately and the defender's
// report names only what was taken.
struct Gains {
    int honor = 0;
    int gold = 0;
    int wood = 0;
    int stone = 0;
    int systemGold = 0;
    int systemWood = 0;
    int systemStone = 0;
};

/// A raid won takes what `lootOf` says; and the game adds a share by the castle's level, half of it to a raider
/// who lost.
Gains raid(World& world, Account& defender, bool won) {
    const int castle = baseOf(defender).castle().level;
    // For a castle of level 3 a victory adds 300 gold, 90 wood and 60 stone, a defeat 150, 45 and
    // 30. The defender pays none of it.
    const int share = won ? 2 : 1;
    Gains gains{.honor = 1,
                .systemGold = 50 * castle * share,
                .systemWood = 15 * castle * share,
                .systemStone = 10 * castle * share};
    if (won) {
        // Worked out once, before anything is deducted, so that the amounts credited to the raider
        // are exactly those the defender loses.
        const Loot loot = lootOf(defender);
        // The maximum keeps a protection that already lasts longer from being cut short.
        defender.protectedUntil = std::max(defender.protectedUntil, world.now + kProtectionSeconds);
        gains.honor = loot.honor;
        gains.gold = loot.gold;
        gains.wood = loot.wood;
        gains.stone = loot.stone;
        defender.gold -= loot.gold;
        defender.wood -= loot.wood;
        defender.stone -= loot.stone;
    }
    return gains;
}

Response endBattle(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    OpenBattle& open = player.state<OpenBattle>();
    const bool won = request.integer(0) != 0;
    // The end carries only the outcome and the type. The type must match the battle on record, so
    // the end of a raid cannot close a ladder battle.
    require(open.defender != 0 && request.integer(1) == open.type, code::kMalformed);
    // Must stay ahead of the limit check: after the last attack of the day a repeated end would
    // otherwise be refused instead of getting its answer again.
    if (open.ended) return fromFields(open.result);
    // Asked again although the start asked too, since starting a battle does not count it.
    require(battlesLeft(world, player, open.type) > 0, code::kNoBattlesLeft);
    Account* defender = world.find(open.defender);
    require(defender != nullptr, code::kMalformed);

    const bool ladder = open.type == kLadder;
    // Counted before the result is put together, so the battles left in the answer already leave
    // this one out.
    player.count(ladder ? deed::kFightLadder : deed::kFightLoot);
    Arena& arena = arenaOf(player);
    (ladder ? arena.ladderCooldownEnd : arena.lootCooldownEnd) = world.now + kCooldownSeconds;

    Gains gains;
    if (ladder) {
        gains.honor = won ? 20 : 2;
        if (won) climb(world, player, *defender);
    } else {
        gains = raid(world, *defender, won);
    }
    // Comes after the climb because `arena` refers to the live record: the report then shows the
    // rank the attacker has now. For a raid the same field holds the gold taken, which is 0 after
    // a defeat.
    addReport(*defender, {.time = world.now,
                          .attackerUid = player.uid,
                          .nickname = player.nickname,
                          .type = open.type,
                          .state = won ? 1 : 0,
                          .rankOrGold = ladder ? arena.rank : gains.gold,
                          .wood = gains.wood,
                          .stone = gains.stone});
    player.honor += gains.honor;
    player.gold += gains.gold + gains.systemGold;
    player.wood += gains.wood + gains.systemWood;
    player.stone += gains.stone + gains.systemStone;

    // Built from the player's new totals and then kept. A repeated end returns these figures even
    // if the player has spent something since.
    open.result =
        fieldsOf(arena.rank, battlesLeft(world, player, kLadder), battlesLeft(world, player, kLoot), player.honor,
                 player.gold, player.diamonds, player.wood, player.stone, gains.honor, gains.gold, 0, gains.wood,
                 gains.stone, gains.systemGold, 0, gains.systemWood, gains.systemStone);
    open.ended = true;
    open.won = won;
    return fromFields(open.result);
}

std::vector<Reward> rollCards(World& world, int castleLevel) {
    // Gold, wood and stone grow with the castle: level 3 gives 1200, 450 and 300. The item is
    // rolled once for the pool, so if it turns up under two cards it is the same item.
    const std::vector<Reward> pool{Reward::gold(400 * castleLevel),
                                   Reward::diamonds(10),
                                   {Kind::kHonor, 0, 25},
                                   {Kind::kWood, 0, 150 * castleLevel},
                                   {Kind::kStone, 0, 100 * castleLevel},
                                   {Kind::kItem, world.roll(1, 4), 1}};
    std::vector<Reward> cards;
    cards.reserve(kCards);
    // Each card is picked from the full pool, so several cards may show the same reward.
    for (int k = 0; k < kCards; ++k) cards.push_back(world.pick(pool));
    return cards;
}

// The player picks a card; what lies under each is the server's.
Response drawCard(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    OpenBattle& open = player.state<OpenBattle>();
    const int card = request.integer(0);
    require(card >= 0 && card < kCards, code::kMalformed);
    // Only an ended and won battle has cards. Starting another battle resets both marks.
    require(open.ended && open.won, code::kNotAllowed);
    // A second request gets the first draw again, even if it names another card, and nothing more
    // is given.
    if (!open.lottery.empty()) return fromFields(open.lottery);

    Account* defender = world.find(open.defender);
    // Should the defender no longer be found, the cards are rolled as for a castle of level 1, and
    // the victor still gets a draw.
    const std::vector<Reward> cards = rollCards(world, defender ? baseOf(*defender).castle().level : 1);
    // Only the chosen card is paid out. The others go into the answer merely to be shown.
    world.give(player, cards.at(static_cast<size_t>(card)));
    open.lottery = fieldsOf(card, 0);
    for (const Reward& reward : cards) open.lottery.push_back(reward.record());
    return fromFields(open.lottery);
}

const Feature kFeature([](Features& f) {
    f.command("pvpbattlestart", startBattle);
    f.command("pvpbattleend", endBattle);
    f.command("pvplottery", drawCard);
});

}  // namespace
}  // namespace devserver::pvp
