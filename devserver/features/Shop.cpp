// The shop: its goods with their daily limits, the summons, the secret merchant and the room that diamonds buy.

#include <algorithm>

#include "devserver/features/Battle.h"

namespace devserver {
namespace {

// As a daily limit this means no limit. It needs its own test in buyItem, since no count is below
// -1.
constexpr int kUnlimited = -1;

constexpr int kGoodsShop = 0;
constexpr int kMerchantShop = 1;

constexpr int kDiamondCurrency = 1;
constexpr int kGoldCurrency = 2;
constexpr int kTenfold = 10;

// The waits between free single draws: four hours for gold, a day for diamonds. Each currency
// keeps its own clock in Summons.
constexpr int64_t kFreeSparkSeconds = 4 * 3600;
constexpr int64_t kFreeDiamondSeconds = 24 * 3600;

/// The merchant first comes three days after the first victory, then every one to three days, and stays an hour. He
/// renews his offer every four hours of the day.
constexpr int64_t kMerchantStay = 3600;
constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kFirstVisitDelay = 3 * kDay;
constexpr int64_t kRenewalPeriod = 4 * 3600;
constexpr int kOffers = 6;
constexpr int kMerchantFunction = 6;

enum MerchantRequest { kOpen = 0, kTimedRenewal = 1, kPaidRenewal = 2 };

struct Summons {
    static constexpr auto kKey = "summons";
    int64_t lastFreeSpark = 0;
    int64_t lastFreeDiamond = 0;
};
STORED(Summons, lastFreeSpark, lastFreeDiamond)

struct Offer {
    int id = 0;
    Reward goods;
    int gold = 0;
    int diamonds = 0;
    bool bought = false;

    std::string record() const {
        return devserver::record(id, goods.kind, goods.id, gold, diamonds, bought, goods.amount);
    }
};
STORED(Offer, id, goods, gold, diamonds, bought)

struct Merchant {
    static constexpr auto kKey = "merchant";
    /// 0 until the first victory.
    int64_t nextVisit = 0;
    // Stays 0 until the first visit, so the time check in openMerchant fails for players who have
    // no VIP unlock.
    int64_t leavesAt = 0;
    int64_t renewsAt = 0;
    // Keeps rising from one page to the next and is not reset. An id from an earlier page
    // therefore finds nothing in buyItem instead of buying whatever took its place.
    int lastOfferId = 0;
    std::vector<Offer> offers;
};
STORED(Merchant, nextVisit, leavesAt, renewsAt, lastOfferId, offers)

std::string goodsDeed(int id) {
    // The name under which purchases of one shop row are counted. buyItem writes it and
    // loadBuyRecord reads it, so both go through here.
    return "shopGoods" + std::to_string(id);
}

const Row* vipRow(World& world, const Account& account) {
    return world.tables["vip"].find({{"viplevel", account.vip}});
}

// Goods

int dailyLimit(World& world, const Account& account, const Row& goods) {
    int limit = goods.integer("boughtTimes");
    if (static_cast<Kind>(goods.integer("type")) == Kind::kConsumable) {
        // The VIP table can raise the limit of a consumable but not lower it: with 5 in the shop,
        // a VIP limit of 8 gives 8, while 3 or 0 leaves 5. An account without a VIP row keeps the
        // shop's limit.
        if (const Row* vip = vipRow(world, account)) {
            const int vipLimit = vip->integer(fmt::format("consumable{}_buylimit", goods.integer("mid")));
            if (vipLimit > 0) limit = std::max(limit, vipLimit);
        }
    }
    return limit;
}

Response loadBuyRecord(Request& request) {
    const Account& account = request.player();
    std::vector<std::string> records;
    for (const Row& goods : request.world.tables["shop"]) {
        const int id = goods.integer("id");
        // Goods not bought today are left out of the list rather than sent with a zero.
        if (const int bought = account.today(goodsDeed(id)); bought > 0) records.push_back(record(id, bought));
    }
    return Response().addList(records);
}

// Charges one currency, not both. Any diamond price of 1 or more wins and the gold price is then
// ignored; otherwise gold is charged, even if it is 0.
void payPrice(Account& account, int gold, int diamonds) {
    if (diamonds >= 1) {
        account.pay(Reward::diamonds(diamonds), code::kDiamondsShort);
    } else {
        account.pay(Reward::gold(gold), code::kGoldShort);
    }
}

// The common end of both kinds of purchase, called once the price is paid. The balances are read
// after the goods are given, so the reply shows the state after the whole purchase. Consumables
// are also counted by their own id, apart from the daily count of the shop row.
Response sold(World& world, Account& account, const Reward& goods, int boughtToday) {
    world.give(account, goods);
    if (goods.kind == Kind::kConsumable) account.count(deed::buyConsumable(goods.id));
    return Response(account.gold, account.diamonds, goods.kind, goods.id, boughtToday, goods.amount, goods.star);
}

Merchant& openMerchant(World& world, Account& account);

Response buyItem(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    const int shop = request.integer(0);
    const int id = request.integer(1);
    require(shop == kGoodsShop || shop == kMerchantShop, code::kMalformed);

    if (shop == kMerchantShop) {
        // Opening the page first may renew it, so the id is looked up among the offers that hold
        // now, and a purchase is refused once he has left.
        Merchant& merchant = openMerchant(world, account);
        const auto offer = std::ranges::find(merchant.offers, id, &Offer::id);
        require(offer != merchant.offers.end(), code::kNotOwned);
        require(!offer->bought, code::kNotEnough);
        payPrice(account, offer->gold, offer->diamonds);
        // Set through the iterator into the stored page, so the offer can be bought once. It
        // follows the payment, so an offer the player could not afford stays on sale.
        offer->bought = true;
        return sold(world, account, offer->goods, 1);
    }

    const Row& goods = world.tables["shop"].get({{"id", id}});
    const int limit = dailyLimit(world, account, goods);
    const std::string deed = goodsDeed(id);
    // With a limit of 3, the third purchase passes because 2 are counted, and the fourth is
    // refused.
    require(limit == kUnlimited || account.today(deed) < limit, code::kNotEnough);
    payPrice(account, goods.integer("goldPrice"), goods.integer("diamondPrice"));
    // Counted before the reply is built, so the number of today's purchases sent back includes
    // this one.
    account.count(deed);
    const Reward bought{static_cast<Kind>(goods.integer("type")), goods.integer("mid"), 1};
    return sold(world, account, bought, account.today(deed));
}

// Capacity: heroes and soldiers are in the roster's file.

Response expandFriends(Request& request) {
    Tables& tables = request.world.tables;
    Account& player = request.player();
    require(player.ever(deed::kExpandFriends) < tables.setting("expand_friend_limit"), code::kLimitReached);
    player.pay(Reward::diamonds(tables.setting("cost_per_expand_friend")));
    // Comes after the limit check and the payment, so only a paid expansion counts towards
    // expand_friend_limit.
    player.count(deed::kExpandFriends);
    return {};
}

// Summons

int64_t secondsLeft(int64_t since, int64_t period, int64_t now) {
    // Never negative. Last used at 1000 with a period of 14400, at time 5000 there are 10400
    // seconds left. A time of 0, meaning never used, lies so far back that the draw is free at
    // once.
    return std::max<int64_t>(0, since + period - now);
}

Response loadFreeSummonTime(Request& request) {
    const Summons& summons = request.player().state<Summons>();
    const int64_t now = request.world.now;
    return Response(secondsLeft(summons.lastFreeSpark, kFreeSparkSeconds, now),
                    secondsLeft(summons.lastFreeDiamond, kFreeDiamondSeconds, now));
}

/// One draw. Gold finds mostly soldiers and materials; diamonds find heroes and the better stars.
Reward drawOne(World& world, bool diamonds) {
    static const std::vector<int> kHeroes{1, 2, 3, 4, 5, 9};
    static const std::vector<int> kSoldiers{1, 2, 3, 4, 5, 6, 7, 10};
    static const std::vector<int> kSouls{1, 2, 3, 101, 102, 103, 104};
    // One roll settles both the kind and the stars, so the star thresholds lie inside the range of
    // their kind and must move with it.
    const int roll = world.roll(1, 100);
    if (diamonds) {
        // Rolls 1 to 4 give a hero of five stars, 5 to 14 of four and 15 to 30 of three.
        if (roll <= 30) return {Kind::kHero, world.pick(kHeroes), 1, roll <= 4 ? 5 : roll <= 14 ? 4 : 3};
        // Soldiers take 31 to 75: up to 36 five stars, up to 50 four, the rest three. That leaves
        // 76 to 100 for souls.
        if (roll <= 75) return {Kind::kSoldier, world.pick(kSoldiers), 1, roll <= 36 ? 5 : roll <= 50 ? 4 : 3};
        return {Kind::kSoul, world.pick(kSouls), 1};
    }
    if (roll <= 10) return {Kind::kHero, world.pick(kHeroes), 1, roll <= 2 ? 3 : 2};
    // Soldiers take 11 to 60: up to 15 three stars, up to 35 two, the rest one. A roll of 12 is
    // thus a soldier of three stars.
    if (roll <= 60) return {Kind::kSoldier, world.pick(kSoldiers), 1, roll <= 15 ? 3 : roll <= 35 ? 2 : 1};
    // Draws an id between 1 and the number of rows, so the items table has to number its rows from
    // 1 without gaps. rollOffers relies on the same.
    if (roll <= 90) return {Kind::kItem, world.roll(1, static_cast<int>(std::ssize(world.tables["items"]))), 1};
    return {Kind::kSoul, world.pick(kSouls), 1};
}

Response summon(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    const int count = request.integer(0);
    const int currency = request.integer(1);
    require(count == 1 || count == kTenfold, code::kMalformed);
    require(currency == kDiamondCurrency || currency == kGoldCurrency, code::kMalformed);
    const bool diamonds = currency == kDiamondCurrency;

    Summons& summons = account.state<Summons>();
    // A reference into the stored state, so that the assignment below restarts the clock of the
    // chosen currency and leaves the other alone.
    int64_t& lastFree = diamonds ? summons.lastFreeDiamond : summons.lastFreeSpark;
    const int64_t period = diamonds ? kFreeDiamondSeconds : kFreeSparkSeconds;
    // Only a single draw can be free. A tenfold draw is paid even when the free one is due, and no
    // paid draw touches the clock, so the free draw is not lost or delayed by it.
    if (count == 1 && secondsLeft(lastFree, period, world.now) == 0) {
        lastFree = world.now;
    } else {
        // Builds names such as summon_price_spark_1 or summon_price_diamond_10. The tenfold price
        // is a setting of its own, not ten times the single one.
        const std::string price =
            fmt::format("summon_price_{}_{}", diamonds ? "diamond" : "spark", count == 1 ? 1 : kTenfold);
        const int cost = world.tables.setting(price);
        diamonds ? account.pay(Reward::diamonds(cost), code::kDiamondsShort)
                 : account.pay(Reward::gold(cost), code::kGoldShort);
    }

    std::vector<std::string> draws;
    for (int i = 0; i < count; ++i) {
        const Reward draw = drawOne(world, diamonds);
        world.give(account, draw);
        draws.push_back(record(draw.kind, draw.id, draw.amount, draw.star));
    }
    // Counts draws, not requests, so a tenfold summons adds 10.
    account.count(deed::kSummon, count);
    return Response(account.gold, account.diamonds).addList(draws);
}

// The secret merchant

bool isUnlockedByVip(World& world, const Account& account) {
    const Row* vip = vipRow(world, account);
    // The VIP row holds one unlock column for each function. An account whose level has no row
    // does not have the merchant unlocked.
    return vip && vip->integer(fmt::format("unlockfunc{}", kMerchantFunction)) > 0;
}

int64_t nextRenewal(int64_t now) {
    // The next multiple of the period, strictly after now: 15000 / 14400 is 1, so the result is
    // 28800. Exactly 14400 also gives 28800, so a page renewed on the boundary is not due again at
    // once.
    return (now / kRenewalPeriod + 1) * kRenewalPeriod;
}

// Replaces the whole page with kOffers new offers, no two with the same kind and id. It does not
// touch renewsAt; that is up to the caller.
void rollOffers(World& world, Merchant& merchant) {
    merchant.offers.clear();
    const int materials = static_cast<int>(std::ssize(world.tables["items"]));
    const auto isOffered = [&](const Reward& goods) {
        return std::ranges::any_of(
            merchant.offers, [&](const Offer& o) { return o.goods.kind == goods.kind && o.goods.id == goods.id; });
    };
    // Counts accepted offers, not tries, since a repeat is thrown away and rolled again. The fixed
    // lists must together hold enough different goods to fill a page, or the loop might not end;
    // now they hold 12 for 6 places.
    while (std::ssize(merchant.offers) < kOffers) {
        // Starts afresh on each try with both prices at 0. Each case then sets just one of them,
        // which is how payPrice knows the currency.
        Offer offer{.id = merchant.lastOfferId + 1};
        switch (world.roll(0, 3)) {
            case 0:
                offer.goods = {Kind::kItem, world.roll(1, materials), 3};
                offer.gold = 1500;
                break;
            case 1:
                offer.goods = {Kind::kSoul, world.pick(std::vector{1, 2, 3, 101, 102, 103}), 5};
                offer.diamonds = 45;
                break;
            case 2:
                offer.goods = {Kind::kFragment, world.pick(std::vector{15, 16, 22}), 2};
                offer.gold = 8000;
                break;
            default: offer.goods = {Kind::kConsumable, world.pick(std::vector{1, 2, 10}), 2}; offer.diamonds = 12;
        }
        if (isOffered(offer.goods)) continue;
        // Raised only once an offer is accepted, so discarded repeats use up no ids.
        ++merchant.lastOfferId;
        merchant.offers.push_back(offer);
    }
}

/// The merchant's page as it stands now; refuses when he is away and the VIP level does not keep him.
Merchant& openMerchant(World& world, Account& account) {
    Merchant& merchant = account.state<Merchant>();
    require(isUnlockedByVip(world, account) || world.now < merchant.leavesAt);
    // Nothing renews the page in the background; it happens here, when someone next looks or buys.
    // An empty page is one never rolled, or one cleared by meetMerchant for a new visit.
    if (merchant.offers.empty() || world.now >= merchant.renewsAt) {
        rollOffers(world, merchant);
        merchant.renewsAt = nextRenewal(world.now);
    }
    return merchant;
}

Response loadSecretShop(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    const int wanted = request.integer(0);
    require(wanted >= kOpen && wanted <= kPaidRenewal, code::kMalformed);
    // Renews the page if that is due, which is why kTimedRenewal needs no branch of its own and
    // acts just like kOpen.
    Merchant& merchant = openMerchant(world, account);
    if (wanted == kPaidRenewal) {
        account.pay(Reward::diamonds(world.tables.setting("secret_shop_refresh_cost")), code::kDiamondsShort);
        // renewsAt stays as it was, so the next timed renewal still comes at its usual hour and
        // replaces the paid page.
        rollOffers(world, merchant);
    }
    // A player whose VIP level keeps the merchant can be here after the visit has ended, and then
    // gets 0 rather than a negative time.
    const int64_t stay = std::max<int64_t>(0, merchant.leavesAt - world.now);
    return Response(account.diamonds, stay, merchant.renewsAt).addList(merchant.offers, &Offer::record);
}

/// After a campaign victory, once his next visit is due.
bool meetMerchant(World& world, Account& account) {
    Merchant& merchant = account.state<Merchant>();
    // The first victory only sets the date, three days ahead, so the next line returns false for
    // it.
    if (merchant.nextVisit == 0) merchant.nextVisit = world.now + kFirstVisitDelay;
    if (world.now < merchant.nextVisit || world.now < merchant.leavesAt) return false;
    // Counted from now rather than from the date that was due, so visits missed during a long
    // absence do not pile up.
    merchant.nextVisit = world.now + world.roll(1, 3) * kDay;
    merchant.leavesAt = world.now + kMerchantStay;
    // Makes openMerchant roll a new page and set its renewal time, even if the old page was not
    // yet due.
    merchant.offers.clear();
    return true;
}

const Feature kFeature([](Features& f) {
    f.command("loadbuyrecord", loadBuyRecord);
    f.command("buyitem", buyItem);
    f.command("expandfriend", expandFriends);
    f.command("loadfreesummontime", loadFreeSummonTime);
    f.command("summon", summon);
    f.command("loadsecretshop", loadSecretShop);
    // Hands the merchant to the battle code through a hook, so that a victory can bring him.
    battle::rollMerchant = meetMerchant;
});

}  // namespace
}  // namespace devserver
