// The daily tasks and their chests, the sign-in calendar, the missions, the timed activities and the honour exchange.

#include "devserver/Feature.h"

namespace devserver {
namespace {

constexpr int kMissionBadge = 1;
constexpr int kDailyTaskBadge = 6;

// The scores that open chests 1, 2 and 3. The last equals the highest score of a day, so it can be
// reached only with a full score.
constexpr std::array kChestThresholds{30, 60, 100};
constexpr int kMaxScore = 100;
constexpr int kCalendarCells = 31;
// The calendar uses bits 0 to 30 for its cells, which leaves the top bit free for this mark.
constexpr unsigned kTodaySignedBit = 1U << 31;

constexpr auto kHonorExchangeDeed = "honorExchange";
constexpr auto kLevelGoal = "level";
constexpr auto kHeroesGoal = "heroes";
// Joins type and subtype in one number: type 2, subtype 3 is mission 203. Subtypes must stay below
// 100, or two missions would share an id and claiming would split it wrongly.
constexpr int kMissionIdPerType = 100;
constexpr int64_t kActivitySeconds = 14 * 24 * 3600;

/// The chests of the day that have been claimed, one bit each.
struct DailyChests {
    static constexpr auto kKey = "dailyChests";
    std::string day;
    // Chest 1 is bit 0, so chests 1 and 3 claimed give 5.
    int claimed = 0;
};
STORED(DailyChests, day, claimed)

/// The month's sign-ins: bit i of `gained` for the calendar's cell i, of `doubled` for its VIP double.
struct Attendance {
    static constexpr auto kKey = "attendance";
    std::string month;
    unsigned gained = 0;
    unsigned doubled = 0;
    std::string lastDay;
};
STORED(Attendance, month, gained, doubled, lastDay)

struct Missions {
    static constexpr auto kKey = "missions";
    std::vector<int> claimed;
};
STORED(Missions, claimed)

/// For each activity, the sections claimed.
struct Activities {
    static constexpr auto kKey = "activities";
    std::map<std::string, std::vector<int>> claimed;
};
STORED(Activities, claimed)

bool contains(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

// Daily tasks

int progress(const Account& player, const Row& task) {
    // Held at the task's total, so a task done seven times out of five shows 5. Equality with the
    // total is therefore what marks it as finished.
    return std::min(player.today(task.text("deed")), task.integer("total_process"));
}

int dailyScore(World& world, const Account& player) {
    int score = 0;
    for (const Row& task : world.tables["daily_task"]) {
        // All or nothing: a task begun but not finished adds no score.
        if (progress(player, task) >= task.integer("total_process")) score += task.integer("gain_score");
    }
    return std::min(score, kMaxScore);
}

int claimedChests(Account& player) {
    DailyChests& chests = player.state<DailyChests>();
    // The first look on a new day empties the record. Nothing else resets it, so code that reads
    // or changes `claimed` has to call this function first.
    if (chests.day != player.day) chests = {.day = player.day};
    return chests.claimed;
}

bool hasChestWaiting(World& world, Account& player) {
    const int score = dailyScore(world, player);
    for (size_t chest = 0; chest < kChestThresholds.size(); ++chest) {
        if (score >= kChestThresholds[chest] && !(claimedChests(player) & (1 << chest))) return true;
    }
    return false;
}

Response loadDailyTasks(Request& request) {
    Account& player = request.player();
    std::vector<std::string> records;
    for (const Row& task : request.world.tables["daily_task"]) {
        records.push_back(record(task.integer("mid"), progress(player, task)));
    }
    return Response(claimedChests(player)).addList(records);
}

Response claimDailyChest(Request& request) {
    Account& player = request.player();
    const int chest = request.integer(0);
    // Chests are numbered from 1, the thresholds from 0. The range must be checked before the
    // threshold is read below.
    require(chest >= 1 && chest <= std::ssize(kChestThresholds), code::kMalformed);
    const Row& row = request.world.tables["daily_task_reward"].get({{"id", chest}});
    require(dailyScore(request.world, player) >= kChestThresholds[chest - 1], code::kNotEnough);
    // Besides testing the bit, this call clears yesterday's claims. The next line writes to the
    // state directly and depends on that having happened.
    require(!(claimedChests(player) & (1 << (chest - 1))), code::kCastleTooLow);  // here: claimed already
    player.state<DailyChests>().claimed |= 1 << (chest - 1);
    const std::vector<Reward> rewards = Reward::parseList(row.text("reward"));
    for (const Reward& reward : rewards) request.world.give(player, reward);
    return Response().addList(rewards);
}

// Attendance

struct Day {
    int number = 0;
    Reward reward;
    // The VIP level from which the reward is doubled, or 0 if this cell has no double.
    int vipDouble = 0;
};

std::vector<Day> calendar(World& world) {
    std::vector<Day> days;
    for (const Row& row : world.tables["daily_attendance"]) {
        // Each reward in a row takes a cell of its own, so a row with two rewards fills two cells,
        // both with the same day number.
        for (const Reward& reward : Reward::parseList(row.text("bonus"))) {
            // Cells past the 31st are dropped: each needs a bit in an unsigned number whose top
            // bit is reserved.
            if (std::ssize(days) < kCalendarCells)
                days.push_back({row.integer("day"), reward, row.integer("vip_double")});
        }
    }
    return days;
}

Attendance& attendance(Account& player) {
    Attendance& month = player.state<Attendance>();
    // The first seven characters of the day serve as the key of the month. When they change, the
    // cells, the doubles and the last day are all reset together.
    if (const std::string now = player.day.substr(0, 7); month.month != now) month = {.month = now};
    return month;
}

int signedDays(const Attendance& month) {
    // As cells are signed in order from the first, this number is also the index of the next one:
    // with cells 0, 1 and 2 signed it is 3.
    return std::popcount(month.gained & ~kTodaySignedBit);
}

Response loadAttendance(Request& request) {
    Attendance& month = attendance(request.player());
    const bool today = month.lastDay == request.player().day;
    // The mark for today is added to the reply only. It is worked out from the last day signed and
    // never stored in `gained`.
    return Response(month.gained | (today ? kTodaySignedBit : 0U), month.doubled);
}

// Serves two requests: the first of a day signs the next cell, and a later one on the same day can
// only fetch that cell's VIP double. The rewards are gathered first, so both ways end in the same
// payment and reply.
Response signIn(Request& request) {
    Account& player = request.player();
    Attendance& month = attendance(player);
    const std::vector<Day> days = calendar(request.world);
    const int day = request.integer(0);
    const auto cell = std::ranges::find(days, day, &Day::number);
    require(cell != days.end(), code::kMalformed);
    const auto index = static_cast<int>(cell - days.begin());
    const unsigned bit = 1U << index;
    const bool vipEnough = cell->vipDouble > 0 && player.vip >= cell->vipDouble;

    std::vector<Reward> paid;
    if (month.lastDay != player.day) {
        // Only the next unsigned cell is accepted. It follows the number of sign-ins and not the
        // date, so a missed day delays the later rewards instead of losing one.
        require(index == signedDays(month), code::kBadPosition1);  // here: not reached yet
        month.gained |= bit;
        month.lastDay = player.day;
        paid.push_back(cell->reward);
        // A VIP level that suffices already is paid the reward twice at once, and the set bit then
        // stops a second claim of the double.
        if (vipEnough) {
            month.doubled |= bit;
            paid.push_back(cell->reward);
        }
    } else {
        // The VIP double of today's cell, taken once the level suffices.
        require(index == signedDays(month) - 1 && vipEnough, code::kBadPosition1);  // here: not reached yet
        require(!(month.doubled & bit), code::kCastleTooLow);                       // here: claimed already
        month.doubled |= bit;
        paid.push_back(cell->reward);
    }
    for (const Reward& reward : paid) request.world.give(player, reward);
    return Response(index, (month.doubled & bit) != 0).addList(paid);
}

// Missions

int missionId(const Row& row) {
    return row.integer("type") * kMissionIdPerType + row.integer("subtype");
}

// Two goals read the player as it stands now, so the level and the number of heroes count without
// any deed being recorded. The other goals use the count of that deed over all time.
int missionRecord(const Account& player, const Row& row) {
    const std::string& goal = row.text("deed");
    if (goal == kLevelGoal) return player.level;
    if (goal == kHeroesGoal) return static_cast<int>(player.heroes.size());
    return player.ever(goal);
}

std::vector<std::string> missionRecords(World& world, Account& player) {
    std::vector<std::string> records;
    for (const Row& row : world.tables["mission"]) {
        if (contains(player.state<Missions>().claimed, missionId(row))) continue;
        const int done = missionRecord(player, row);
        // The progress shown stops at the goal: 14 done of 10 goes out as 10 together with true.
        // The second value tests the uncapped number.
        records.push_back(record(missionId(row), row.integer("type"), row.integer("subtype"),
                                 std::min(done, row.integer("param")), done >= row.integer("param")));
    }
    return records;
}

bool hasMissionWaiting(World& world, Account& player) {
    for (const Row& row : world.tables["mission"]) {
        // The same test that `claimMission` makes, so the badge is shown just when some claim
        // would be accepted.
        if (!contains(player.state<Missions>().claimed, missionId(row)) &&
            missionRecord(player, row) >= row.integer("param")) {
            return true;
        }
    }
    return false;
}

Response loadMissions(Request& request) {
    return Response().addList(missionRecords(request.world, request.player()));
}

Response claimMission(Request& request) {
    Account& player = request.player();
    const int id = request.integer(0);
    const Row& row =
        request.world.tables["mission"].get({{"type", id / kMissionIdPerType}, {"subtype", id % kMissionIdPerType}});
    require(!contains(player.state<Missions>().claimed, id), code::kCastleTooLow);  // here: claimed already
    require(missionRecord(player, row) >= row.integer("param"),
            code::kBadPosition1);  // here: not reached yet
    // Recorded before the reply is put together, so the list sent back no longer holds this
    // mission.
    player.state<Missions>().claimed.push_back(id);
    // The game credits the first reward of the row itself.
    const std::vector<Reward> rewards = Reward::parseList(row.text("reward"));
    // Only the first reward is given, even if the row names more. A row without rewards can still
    // be claimed.
    if (!rewards.empty()) request.world.give(player, rewards.front());
    return Response(id).addList(missionRecords(request.world, player));
}

// Activities: 1 pays for levels reached, 2 for honour exchanges made.

struct Section {
    int number = 0;
    int need = 0;
    std::vector<Reward> rewards;
};

std::vector<Section> sections(World& world, int activity) {
    std::vector<Section> found;
    // The underscore belongs to the prefix: without it activity 1 would also pick up the lines of
    // activity 12.
    const std::string prefix = fmt::format("{}_", activity);
    for (const std::string& line : world.tables.lines("activities")) {
        const std::vector<std::string> fields = split(line, ';');
        // A line holds the activity and section as "1_3", then the need, then the rewards, parted
        // by semicolons. Lines that are too short, or whose numbers cannot be read, are passed
        // over without an error.
        if (fields.size() < 3 || !fields[0].starts_with(prefix)) continue;
        const auto number = parseInteger(fields[0].substr(prefix.size()));
        const auto need = parseInteger(fields[1]);
        if (number && need) found.push_back({*number, *need, Reward::parseList(fields[2])});
    }
    return found;
}

int activityProgress(const Account& player, int activity) {
    // Progress is compared and never used up, so reaching level 20 opens every section that asks
    // for 20 or less.
    return activity == 1 ? player.level : player.ever(kHonorExchangeDeed);
}

std::vector<int>& claimedSections(Account& player, int activity) {
    // The map creates an empty list for an activity not seen before, so even a mere look adds an
    // entry to the player's state.
    return player.state<Activities>().claimed[std::to_string(activity)];
}

Response loadActivity(Request& request) {
    Account& player = request.player();
    const int activity = request.integer(0);
    const std::vector<Section> found = sections(request.world, activity);
    require(!found.empty(), code::kMalformed);
    std::vector<std::string> records;
    for (const Section& section : found) {
        // 2 is claimed, 1 can be claimed, 0 is not reached. Claimed is tested first, since a
        // claimed section still meets its need and would otherwise show as 1.
        const int situation = contains(claimedSections(player, activity), section.number) ? 2
                              : activityProgress(player, activity) >= section.need        ? 1
                                                                                          : 0;
        records.push_back(record(section.number, section.need, situation));
    }
    return Response(activity, activityProgress(player, activity)).addList(records);
}

Response claimActivity(Request& request) {
    Account& player = request.player();
    const int activity = request.integer(0);
    const int number = request.integer(1);
    const std::vector<Section> found = sections(request.world, activity);
    // Searches only the sections of the activity named, as section numbers may repeat from one
    // activity to another.
    const auto section = std::ranges::find(found, number, &Section::number);
    require(section != found.end(), code::kMalformed);
    require(!contains(claimedSections(player, activity), number),
            code::kCastleTooLow);  // here: claimed already
    require(activityProgress(player, activity) >= section->need,
            code::kBadPosition1);  // here: not reached yet
    claimedSections(player, activity).push_back(number);
    for (const Reward& reward : section->rewards) request.world.give(player, reward);
    return Response(activity, number).addList(section->rewards);
}

void announceActivities(World& world, Account& /*player*/, Response& response) {
    // The window is reckoned from the present moment each time, from seven days ago to fourteen
    // days ahead, so both activities are open whenever they are announced.
    const int64_t begin = world.now - kActivitySeconds / 2;
    response.addList(
        std::array{record(1, begin, world.now + kActivitySeconds), record(2, begin, world.now + kActivitySeconds)});
}

// Honour exchange

std::string usedDeed(int index) {
    // Gives each offer a counter of its own, such as "honorExchange3" for offer 3. The name
    // without a number counts all offers together.
    return fmt::format("{}{}", kHonorExchangeDeed, index);
}

/// "[type, id, level, star]" for units, "[type, id]" for gear, "[type, id, amount]" for the rest.
Reward offerReward(const Row& offer) {
    const std::vector<int> numbers = [&] {
        std::vector<int> read = integersIn(offer.text("item"));
        // Fills missing numbers with 0 and cuts off extra ones, so the four positions can be read
        // below whatever the length of the offer.
        read.resize(4);
        return read;
    }();
    const auto kind = static_cast<Kind>(numbers[0]);
    // The third number changes its meaning with the kind: for heroes and soldiers it is the level,
    // with the star after it, and for the rest the amount. Gear uses neither.
    if (kind == Kind::kHero || kind == Kind::kSoldier) return {kind, numbers[1], numbers[2], numbers[3]};
    if (kind == Kind::kGear) return {kind, numbers[1]};
    return {kind, numbers[1], numbers[2]};
}

Response loadHonorStatus(Request& request) {
    const Account& player = request.player();
    std::vector<std::string> records;
    for (const Row& offer : request.world.tables["honor_exchange"]) {
        const int index = offer.integer("index");
        // Sends both counts, because an offer is limited either by the day or for good.
        records.push_back(record(index, player.today(usedDeed(index)), player.ever(usedDeed(index))));
    }
    return Response().addList(records);
}

Response exchangeHonor(Request& request) {
    Account& player = request.player();
    const int index = request.integer(0);
    const Row* offer = request.world.tables["honor_exchange"].find({{"index", index}});
    require(offer != nullptr, code::kResourcesShort);                       // here: no such offer
    require(player.level >= offer->integer("level"), code::kBadPosition1);  // here: not reached yet
    const int total = offer->integer("totalnum");
    // A total other than 0 limits the offer for good and the daily number is then ignored: of 5 in
    // all with 3 used, 2 are left even on a new day. With a total of 0, the daily number applies.
    const int left =
        total != 0 ? total - player.ever(usedDeed(index)) : offer->integer("dailynum") - player.today(usedDeed(index));
    require(left > 0, code::kBadBuildingId);  // here: none left
    player.pay({Kind::kHonor, 0, offer->integer("honor")});
    request.world.give(player, offerReward(*offer));
    // Two counters for one exchange: the offer's own, which the limit above reads, and the common
    // one, which drives the second activity. Both follow the payment, so an exchange that is
    // refused is not counted.
    player.count(usedDeed(index));
    player.count(kHonorExchangeDeed);
    return Response(player.honor, index, player.today(usedDeed(index)), player.ever(usedDeed(index)));
}

const Feature kFeature([](Features& f) {
    f.command("loaddailytask", loadDailyTasks);
    f.command("getdailytaskreward", claimDailyChest);
    f.command("loaddailyattendance", loadAttendance);
    f.command("getattendancereward", signIn);
    f.command("loadmission", loadMissions);
    f.command("getmissionreward", claimMission);
    f.command("loadact", loadActivity);
    f.command("act", claimActivity);
    f.command("loadhonorexcstate", loadHonorStatus);
    f.command("honorexc", exchangeHonor);
    // Each badge is tied to a test that looks for a reward ready to be claimed.
    f.badge(kMissionBadge, hasMissionWaiting);
    f.badge(kDailyTaskBadge, hasChestWaiting);
    f.activityWindows = announceActivities;
});

}  // namespace
}  // namespace devserver
