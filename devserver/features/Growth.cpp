// Making units stronger: levels by sacrifice, stars and skills.

#include "devserver/features/Roster.h"

namespace devserver {
namespace {

constexpr int kMaxStar = 5;
constexpr int kMaxSkillLevel = 10;
constexpr int kTutorialLevel = 5;
/// The tutorial's free sacrifice is over once this checkpoint is stored.
constexpr int kSacrificePhase = 5;
/// A level 1 unit is worth this share of what reaching level 2 takes.
constexpr int kFreshUnitPercent = 80;

const Row& rowOf(World& world, const Roster& roster, const Unit& unit) {
    return world.tables[roster.noun()].get({{"mid", unit.mid}, {"star", unit.star}});
}

int expToFill(World& world, const Roster& roster, int star, int level) {
    return world.tables[roster.noun() + "_exp"].get({{"level", level}}).integer(fmt::format("star{}", star));
}

int expOffered(World& world, const Roster& roster, const Unit& unit) {
    if (const int special = rowOf(world, roster, unit).integer("specialexp"); special > 0) return special;
    // What it took to reach its level; the experience it holds towards the next is lost.
    int exp = unit.level == 1 ? expToFill(world, roster, unit.star, 1) * kFreshUnitPercent / 100 : 0;
    for (int level = 1; level < unit.level; ++level) exp += expToFill(world, roster, unit.star, level);
    return exp * world.tables.setting("enhance_exp_times") / 100;
}

template <Kind kKind>
Response sacrifice(Request& request) {
    constexpr bool kHeroes = kKind == Kind::kHero;
    World& world = request.world;
    Account& player = request.player();
    const Roster roster(request, kKind);

    const int goldRate = world.tables.setting(kHeroes ? "exp_to_gold_rate_hero" : "exp_to_gold_rate_warrior");
    int gained = 0;
    for (const int id : request.integers(1)) {
        const int exp = expOffered(world, roster, roster.giveUp(id));
        player.pay(Reward::gold(exp * goldRate / 100), code::kGoldShort);
        gained += exp;
    }

    // Looked up only now, so that a unit offered to itself is not found.
    Unit& unit = roster.get(request.integer(0));
    const int cap = world.tables["userlevel"].get({{"level", player.level}}).integer("hero_soldier_level_limit");
    require(unit.level < cap);
    unit.exp += gained;
    while (unit.level < cap && unit.exp >= expToFill(world, roster, unit.star, unit.level)) {
        unit.exp -= expToFill(world, roster, unit.star, unit.level++);
    }
    if (unit.level == cap) unit.exp = 0;

    player.power = request.integer(2);
    player.count(kHeroes ? deed::kTrainHero : deed::kTrainSoldier);
    return Response(unit.level, unit.exp, player.gold);
}

Response tutorialSacrifice(Request& request) {
    require(request.player().guideRecord < kSacrificePhase);
    Unit& hero = request.player().hero(request.integer(0));
    hero.level = kTutorialLevel;
    hero.exp = 0;
    return {};
}

template <Kind kKind>
Response enhance(Request& request) {
    Account& player = request.player();
    const Roster roster(request, kKind);
    const Unit before = roster.get(request.integer(0));
    require(before.star < kMaxStar);

    const bool physical = rowOf(request.world, roster, before).integer("atype") == 1;
    const Row& costs = request.world.tables["enhance_" + roster.noun()].get({{"star", before.star}});
    // The costs stand in the columns "physical1", "physical2" ... (or "magic"), as many as the table has.
    for (int place = 1;; ++place) {
        const std::string column = fmt::format("{}{}", physical ? "physical" : "magic", place);
        if (!costs.has(column)) break;
        const std::string& entry = costs.text(column);
        if (entry.empty()) break;
        const Reward cost = Reward::parse(entry);
        if (cost.kind == kKind) {
            const Unit spent = roster.giveUp(request.integer(3));
            require(spent.mid == before.mid && spent.star == cost.amount);
        } else {
            player.pay(cost);
        }
    }

    player.power = request.integer(1);
    return Response(++roster.get(before.id).star, player.gold);
}

Response upgradeSkill(Request& request) {
    Account& player = request.player();
    Unit& hero = player.hero(request.integer(0));
    const int position = request.integer(1);
    require(position >= 1 && position <= std::ssize(hero.skills), code::kMalformed);
    require(player.level >= request.world.tables.setting("function_skill_enhance_level"));
    int& level = hero.skills[position - 1];
    require(level < kMaxSkillLevel);

    const Row& costs = request.world.tables["skill_upgrade"].get({{"position", position}, {"level", level}});
    for (const char* column : {"res1", "res2", "res3"}) player.pay(Reward::parse(costs.text(column)));
    player.count(deed::kUpgradeSkill);
    return Response(++level, player.gold);
}

/// A second Leon for the first one's next star, and a rare soldier to sell.
void giveSpares(World& world, Account& veteran, const std::vector<Account*>& /*rivals*/) {
    world.give(veteran, {.kind = Kind::kHero, .id = 1, .amount = 1, .star = 2});
    world.give(veteran, {.kind = Kind::kSoldier, .id = 6, .amount = 1, .star = 4});
}

const Feature kFeature([](Features& f) {
    f.command("heroexpup", sacrifice<Kind::kHero>);
    f.command("soldierexpup", sacrifice<Kind::kSoldier>);
    f.command("forceheu", tutorialSacrifice);
    f.command("heroenhance", enhance<Kind::kHero>);
    f.command("soldierenhance", enhance<Kind::kSoldier>);
    f.command("skilllevelup", upgradeSkill);
    f.seed(giveSpares);
});

}  // namespace
}  // namespace devserver
