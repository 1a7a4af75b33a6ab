// Friends: requests, the lists, energy gifts both ways and the public profile of any player.

#include <fmt/chrono.h>

#include "devserver/features/Assistants.h"
#include "devserver/features/Social.h"
#include "devserver/features/Trial.h"

namespace devserver {
namespace {

// Keeps friendships as a pair of bonds, one in each player's state, and lets energy gifts travel
// between them. A request waits in the list of the player who was asked; accepting it adds both
// bonds and clears requests in both directions. Sending marks the gift on the receiver's bond and
// the time on the sender's, and accepting clears the mark and pays the energy. Answers are built
// from the accounts as they are now, and the assistant list learns through a hook who is a friend.
constexpr size_t kRecommended = 5;

/// What one player knows of another who is a friend.
struct Bond {
    int uid = 0;
    /// The friend has sent energy that is not accepted yet.
    bool giftWaiting = false;
    // When the owner of this bond last accepted the friend's energy; 0 for never.
    int64_t acceptedAt = 0;
    // When the owner last sent energy to the friend; 0 for never. It holds back a second gift on
    // the same day.
    int64_t sentAt = 0;
};
STORED(Bond, uid, giftWaiting, acceptedAt, sentAt)

struct Friends {
    static constexpr auto kKey = "friends";
    // Each entry needs its counterpart in the friend's own list, as send looks up both.
    std::vector<Bond> friends;
    /// The players who asked to become friends, oldest first.
    std::vector<int> requests;
};
STORED(Friends, friends, requests)

Friends& friendsOf(Account& account) {
    return account.state<Friends>();
}

// Null for a stranger. The pointer leads into the friends vector, so it must not be kept while
// friends are added or removed.
Bond* bondWith(Account& account, int uid) {
    auto& friends = friendsOf(account).friends;
    const auto found = std::ranges::find(friends, uid, &Bond::uid);
    return found == friends.end() ? nullptr : &*found;
}

Bond& requireBond(Account& account, int uid) {
    Bond* bond = bondWith(account, uid);
    require(bond != nullptr, code::kRosterFull);  // here: not friends
    return *bond;
}

/// Another player than the one who asks; the argument is the user id.
Account& otherPlayer(Request& request, size_t argument = 0) {
    Account* other = request.world.find(request.integer(argument));
    // An account without a nickname counts as no player, just like an unknown id.
    require(other != nullptr && !other->nickname.empty(), code::kNoPlayer);
    require(other->uid != request.player().uid, code::kNotAllowed);
    return *other;
}

bool contains(const std::vector<int>& uids, int uid) {
    return std::ranges::find(uids, uid) != uids.end();
}

/// The same day as the world's turn of the day uses.
std::string dayOf(int64_t time) {
    // Two times fall on the same day when these texts are equal, which follows local midnight and
    // not a span of 24 hours.
    return fmt::format("{:%F}", fmt::localtime(static_cast<time_t>(time)));
}

bool isToday(const World& world, int64_t time) {
    // A time of 0 stands for never and must not pass as a day of its own.
    return time > 0 && dayOf(time) == dayOf(world.now);
}

int friendLimit(World& world, const Account& account) {
    // The level's own limit plus the places bought so far. With a limit of 20, 5 places each and 2
    // expansions, the result is 30.
    return world.levelRow(account).integer("friendlimit") +
           world.tables.setting("place_per_expand_friend") * account.ever(deed::kExpandFriends);
}

const Unit* leadingHero(Account& account) {
    const int id = account.currentTeam().heroId;
    const auto found = std::ranges::find(account.heroes, id, &Unit::id);
    return found == account.heroes.end() ? nullptr : &*found;
}

/// "uid,nickname,level,vip,power,activeTime", then the leading hero's kind, level and star.
std::string playerRecord(World& world, Account& other, const std::string& between = "") {
    const Unit* hero = leadingHero(other);
    const std::string facts =
        record(other.uid, other.nickname, other.level, other.vip, other.power, social::activeTime(world, other));
    // Without a hero the record still fills its three fields, so what follows keeps its position.
    const std::string heroFacts = hero ? record(hero->mid, hero->level, hero->star) : record(0, 1, 1);
    // The extra fields go between the two parts, and an empty text adds no comma, so no blank
    // field appears.
    return facts + (between.empty() ? "" : "," + between) + "," + heroFacts;
}

std::string friendRecord(World& world, const Bond& bond) {
    // The friend must exist. Check with world.find first, as friendRecords does.
    Account& other = *world.find(bond.uid);
    return playerRecord(world, other, record(bond.giftWaiting, bond.acceptedAt, bond.sentAt));
}

std::vector<std::string> friendRecords(World& world, Account& player) {
    std::vector<std::string> records;
    for (const Bond& bond : friendsOf(player).friends) {
        // A friend whose account cannot be found is left out of the answer, while the bond stays.
        if (world.find(bond.uid)) records.push_back(friendRecord(world, bond));
    }
    return records;
}

Response loadFriends(Request& request) {
    return Response().addList(friendRecords(request.world, request.player()));
}

Response loadRequests(Request& request) {
    std::vector<std::string> records;
    for (const int uid : friendsOf(request.player()).requests) {
        if (Account* other = request.world.find(uid)) records.push_back(playerRecord(request.world, *other));
    }
    return Response().addList(records);
}

/// Players near in level who are neither friends nor asked.
Response loadRecommended(Request& request) {
    Account& player = request.player();
    std::vector<Account*> others = request.world.players();
    std::erase_if(others, [&](Account* other) {
        // Those left out by the last test are players who have asked this one and wait in the
        // request list.
        return other->uid == player.uid || bondWith(player, other->uid) ||
               contains(friendsOf(player).requests, other->uid);
    });
    // The distance counts both ways: for level 20, levels 18 and 22 are equally near and keep
    // their order from the world's list.
    std::ranges::stable_sort(others, {}, [&](const Account* other) { return std::abs(other->level - player.level); });
    // The smaller size is needed because growing the vector would add null pointers, which the
    // record below would follow.
    others.resize(std::min(others.size(), kRecommended));
    return Response().addList(others, [&](Account* other) { return playerRecord(request.world, *other); });
}

Response askToBefriend(Request& request) {
    Account& player = request.player();
    Account& other = otherPlayer(request);
    require(!bondWith(player, other.uid), code::kAlreadyFriends);
    // The request goes into the other player's list, so only that player can accept or refuse it.
    auto& asked = friendsOf(other).requests;
    require(!contains(asked, player.uid), code::kAlreadyAsked);
    asked.push_back(player.uid);
    return Response();
}

// Does one side only; call it a second time with the players swapped. It also drops a request from
// the other, so when both had asked, neither request is left over.
void befriend(Account& one, Account& other) {
    friendsOf(one).friends.push_back({.uid = other.uid});
    std::erase(friendsOf(one).requests, other.uid);
}

Response acceptRequest(Request& request) {
    Account& player = request.player();
    Account& other = otherPlayer(request);
    require(contains(friendsOf(player).requests, other.uid), code::kNoRequest);
    // A request from somebody who is already a friend is just dropped, as going on would add a
    // second bond.
    if (bondWith(player, other.uid)) {
        std::erase(friendsOf(player).requests, other.uid);
        return Response();
    }
    // Both lists are checked before either changes, so a full one cannot leave a friendship with
    // only one side.
    require(std::ssize(friendsOf(player).friends) < friendLimit(request.world, player), code::kFriendListFull);
    require(std::ssize(friendsOf(other).friends) < friendLimit(request.world, other), code::kFriendListFull);
    befriend(player, other);
    befriend(other, player);
    return Response();
}

Response refuseRequest(Request& request) {
    auto& requests = friendsOf(request.player()).requests;
    // Takes the plain id without looking up the account, so a request can be refused even if its
    // sender no longer exists.
    require(std::erase(requests, request.integer(0)) > 0, code::kNoRequest);
    return Response();
}

Response removeFriend(Request& request) {
    Account& player = request.player();
    Account& other = otherPlayer(request);
    requireBond(player, other.uid);
    // Both bonds go, and with them gifts that were still waiting on either side.
    std::erase_if(friendsOf(player).friends, [&](const Bond& bond) { return bond.uid == other.uid; });
    std::erase_if(friendsOf(other).friends, [&](const Bond& bond) { return bond.uid == player.uid; });
    return Response();
}

int energyPerGift(World& world) {
    // At least 1, so that each gift moves the daily counts and their limits can be reached.
    return std::max(world.tables.setting("energy_per_act"), 1);
}

/// Refuses when the gift cannot go; `limitCode` is the answer to the daily limit.
void send(World& world, Account& player, Bond& bond, int limitCode = code::kSendLimitReached) {
    const int gift = energyPerGift(world);
    // One gift a day for each friend, apart from the daily limit over all friends.
    require(!isToday(world, bond.sentAt), code::kAlreadySent);
    // The limit counts energy and not gifts: at 5 energy each, a limit of 50 allows ten.
    require(player.today(deed::kSendEnergy) + gift <= world.tables.setting("send_energy_daily_limit"), limitCode);
    Account& other = *world.find(bond.uid);
    // Marks the friend's bond, not the sender's. It comes before the time and the count, so a
    // missing counterpart refuses the gift with nothing changed. The mark is a yes or no, so a
    // gift sent while an older one waits does not add up.
    requireBond(other, player.uid).giftWaiting = true;
    bond.sentAt = world.now;
    player.count(deed::kSendEnergy, gift);
}

void accept(World& world, Account& player, Bond& bond) {
    const int gift = energyPerGift(world);
    require(bond.giftWaiting, code::kNothingToAccept);
    require(player.today(deed::kReceiveEnergy) + gift <= world.tables.setting("accept_energy_daily_limit"),
            code::kAcceptLimitReached);
    // The energy must be below full before the gift, but may end above it: 98 of 100 plus 5 gives
    // 103. The checks all precede the changes, so a refused gift goes on waiting.
    require(player.energy < world.levelRow(player).integer("fullenergy"), code::kEnergyFull);
    bond.giftWaiting = false;
    bond.acceptedAt = world.now;
    player.energy += gift;
    player.count(deed::kReceiveEnergy, gift);
}

Response sendEnergy(Request& request) {
    Account& player = request.player();
    // The bond is the player's own; send finds the friend's side by itself.
    send(request.world, player, requireBond(player, otherPlayer(request).uid));
    return Response();
}

Response acceptEnergy(Request& request) {
    Account& player = request.player();
    accept(request.world, player, requireBond(player, otherPlayer(request).uid));
    return Response(player.energy);
}

/// Tries a gift with every friend. When none went, the answer is the weightiest refusal, or `nothingCode`.
template <class Gift>
int giveToAll(World& world, Account& player, int nothingCode, Gift gift) {
    int given = 0;
    int refusal = nothingCode;
    for (Bond& bond : friendsOf(player).friends) {
        if (!world.find(bond.uid)) continue;
        try {
            // The gift may change the bond but must not add or remove friends, as the loop runs
            // over that very vector.
            gift(bond);
            ++given;
        } catch (const Refusal& refused) {
            // Keeps the first code that differs from nothingCode. If one friend was already sent
            // to and the next meets the daily limit, the limit is the answer.
            if (refusal == nothingCode) refusal = refused.code;
        }
    }
    // One gift that went is enough for success, and 0 stands for that, so refusals of the others
    // are not reported.
    return given > 0 ? 0 : refusal;
}

Response sendToAll(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const int refusal = giveToAll(world, player, code::kAlreadySent, [&](Bond& bond) {
        require(!isToday(world, bond.sentAt), code::kAlreadySent);
        send(world, player, bond);
    });
    require(refusal == 0, refusal);
    // The whole list goes back, as one request may have changed the sending time of many friends.
    return Response().addList(friendRecords(world, player));
}

Response acceptFromAll(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const int refusal = giveToAll(world, player, code::kNothingToAccept, [&](Bond& bond) {
        require(bond.giftWaiting, code::kNothingToAccept);
        accept(world, player, bond);
    });
    // Turns the returned code into a refusal again, so the energy and the list are sent only if
    // something was accepted.
    require(refusal == 0, refusal);
    return Response(player.energy).addList(friendRecords(world, player));
}

/// 0 when the player is not ranked.
int arenaRank(World& world, const Account& player) {
    std::vector<Account*> ranked = world.players();
    // Most honor comes first. Equal honor gives different ranks, in the order of the world's list.
    std::ranges::stable_sort(ranked, std::ranges::greater(), &Account::honor);
    const auto found = std::ranges::find(ranked, player.uid, &Account::uid);
    // The first position is 0, so 1 is added, which leaves 0 free for a player who is not found.
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

int trialRank(World& world, const Account& player) {
    // The order comes from the trial tower itself, so the profile shows the same ranking.
    const std::vector<Account*> ranked = trial::ranking(world);
    const auto found = std::ranges::find(ranked, player.uid, &Account::uid);
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

/// The hero's and then the four soldiers' kind, level and star; empty for a team without a hero.
std::string teamRecord(Account& player, const Team& team) {
    if (team.heroId == 0) return "";
    const auto triple = [](const Unit& unit) { return record(unit.mid, unit.level, unit.star); };
    std::string text = triple(player.hero(team.heroId));
    // An empty place in the team is written as 0,1,1, so later soldiers keep their positions.
    for (const int id : team.soldierIds) text += "," + (id == 0 ? record(0, 1, 1) : triple(player.soldier(id)));
    return text;
}

Response loadPlayer(Request& request) {
    World& world = request.world;
    // Looks the account up directly instead of through otherPlayer, which would refuse players
    // their own profile.
    Account* found = world.find(request.integer(0));
    require(found != nullptr && !found->nickname.empty(), code::kNoPlayer);
    Account& other = *found;
    const Unit* hero = leadingHero(other);
    Response response(other.nickname, other.level, other.vip, other.power, social::activeTime(world, other));
    response.add(arenaRank(world, other), trialRank(world, other));
    if (hero) {
        response.add(hero->mid, hero->level, hero->star);
    } else {
        response.add(0, 1, 1);
    }
    // Each team takes one field, even an empty one, so its place in the answer tells which team it
    // is.
    for (const Team& team : other.teams) response.add(teamRecord(other, team));
    return response;
}

bool hasRequests(World&, Account& player) {
    return !friendsOf(player).requests.empty();
}

bool hasGifts(World&, Account& player) {
    return std::ranges::any_of(friendsOf(player).friends, &Bond::giftWaiting);
}

// The veteran has three friends, one of whom has sent energy, and two players are asking.
void seedFriends(World& world, Account& veteran, const std::vector<Account*>& rivals) {
    // Each friendship needs both calls. With fewer than three rivals, all of them become friends
    // and nobody is left to ask.
    for (size_t i = 0; i < 3 && i < rivals.size(); ++i) {
        befriend(veteran, *rivals[i]);
        befriend(*rivals[i], veteran);
    }
    // Must follow the loop, since the bond is null until the two are friends.
    if (!rivals.empty()) bondWith(veteran, rivals[0]->uid)->giftWaiting = true;
    for (size_t i = 3; i < 5 && i < rivals.size(); ++i) friendsOf(veteran).requests.push_back(rivals[i]->uid);
    // Some were about a moment ago, others not for days.
    int64_t ago = 0;
    for (Account* rival : rivals) {
        // The steps grow quickly: 0, 1200, 4800, 15600 and 48000 seconds for the first five
        // rivals.
        social::seen(*rival, world.now - ago);
        ago = ago * 3 + 1200;
    }
}

const Feature kFeature([](Features& f) {
    f.command("loadfriend", social::touching<loadFriends>);
    f.command("loadfriendreq", social::touching<loadRequests>);
    f.command("loadrecommendfriend", social::touching<loadRecommended>);
    f.command("friendrequest", social::touching<askToBefriend>);
    f.command("addfriend", social::touching<acceptRequest>);
    f.command("refusefriendreq", social::touching<refuseRequest>);
    f.command("deletefriend", social::touching<removeFriend>);
    f.command("sendenergy", social::touching<sendEnergy>);
    f.command("acceptenergy", social::touching<acceptEnergy>);
    f.command("instantsendenergy", social::touching<sendToAll>);
    f.command("instantacceptenergy", social::touching<acceptFromAll>);
    f.command("loaduserbyid", social::touching<loadPlayer>);
    f.badge(4, hasRequests);
    f.badge(5, hasGifts);
    f.seed(seedFriends);
    // Fills the hook that the assistant list reads. Until it is set, that list treats everyone as
    // a stranger.
    isFriendOf = [](Account& player, const Account& other) { return bondWith(player, other.uid) != nullptr; };
});

}  // namespace
}  // namespace devserver
