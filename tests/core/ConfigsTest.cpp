/*
 * Checks how the game's configuration tables are found, unscrambled, parsed, kept and searched,
 * and how texts are filled in from them. Most tests write small tables into the fixture's folder
 * and then query Configs or TextConfigs; one reads the tables that come with the build instead.
 * Whole results are compared as strings through show(), which also makes key order, missing cells
 * and stray characters visible. As getConfig() keeps a table once it has been read, a table has to
 * be written before the first query that needs it.
 */
#include <ctime>

#include "core/ScrambleKey.h"
#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "core/config/Encode.h"
#include "engine/base/Log.h"
#include "engine/values/Values.h"
#include "tests/core/CoreTest.h"
#include "tests/support/LogCapture.h"

using testing::ElementsAre;

namespace {

/// "[{a=1,b=x},[2,3]]", to compare whole trees at a glance.
std::string show(const Ref* value) {
    // Calls itself for nested values. Dictionary entries appear in iteration order, so the
    // expected strings also fix the order of the columns.
    std::vector<std::string> parts;
    if (const auto* array = dynamic_cast<const Array*>(value)) {
        for (const Ref* item : *array) parts.push_back(show(item));
        return "[" + joinValues(parts, ",") + "]";
    }
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        for (const auto& entry : *dictionary) parts.push_back(entry.key.text() + "=" + show(entry.object));
        return "{" + joinValues(parts, ",") + "}";
    }
    if (const auto* integer = dynamic_cast<const Integer*>(value)) return std::to_string(integer->getValue());
    // A null pointer fails the casts above and ends up here, so a missing table prints "null" and
    // an empty one "[]".
    return value ? engine::textOf(value) : "null";
}

using ConfigsTest = CoreTest;

TEST_F(ConfigsTest, TablesReadTheSamePlainAndScrambled) {
    const std::string text =
        "# A note that is longer than the key, so that the key has to repeat.\n"
        "a;b;c\n1;;3\n\n4;5\n6;7;8;9\n10;11;12\r\n";
    std::string scrambled = text;
    // XOR with the key both scrambles and restores. The key's 48 bytes start over at byte 48,
    // which the long first line makes sure to reach.
    for (size_t i = 0; i < text.size(); ++i) scrambled[i] ^= kScrambleKey[i % 48];
    writeTable("plain", text);
    folder_.write("secret.conf", scrambled);

    for (const char* name : {"plain", "secret"}) {
        // An empty cell stays as "b=", a cell missing at the end has no key at all, the surplus 9
        // is dropped, and the carriage return stays in the last cell.
        EXPECT_EQ(show(Configs::readConfig(name)), "[{a=1,b=,c=3},{a=4,b=5},{a=6,b=7,c=8},{a=10,b=11,c=12\r}]");
        // Lines are counted from 0 in the raw file, with the note, the header and the blank line
        // included, which makes "4;5" number 4.
        EXPECT_EQ(Configs::readFile(name, 4), "4;5");
        EXPECT_EQ(Configs::readFile(name, 99), "");
    }
    writeTable("secret", "a\n");
    // The same name now gives another result, so readConfig() keeps nothing, unlike getConfig().
    EXPECT_EQ(show(Configs::readConfig("secret")), "[]") << "the plain file wins";
}

TEST_F(ConfigsTest, EncodeCarriesEveryByteThroughAFile) {
    const std::string path = folder_.path() / "bytes";
    // The key XORed with itself gives zero bytes, so any step that treated the text as a C string
    // would lose all of it.
    Encode written{std::string(kScrambleKey)};  // Scrambles to nothing but NULs.
    written.encode();
    ASSERT_TRUE(written.write(path, "wb"));

    Encode read;
    ASSERT_TRUE(read.readByName(path, "rt"));
    read.decode();
    EXPECT_EQ(read.getText(), kScrambleKey);
    // The path runs through a regular file as if it were a folder, so neither call can open it.
    EXPECT_FALSE(read.write(path + "/no/folder", "wb"));
    EXPECT_FALSE(read.readByName(path + "/no/folder", "rt"));
}

TEST_F(ConfigsTest, TheDataBuildScramblesWithTheSameKey) {
    EXPECT_EQ(configs()->getSystemConfig("hero_mp_cap") % 3, 0);
    // A key that is not there reads as 0, so a positive value shows that the table was found and
    // decoded.
    EXPECT_GT(configs()->getSystemConfig("base_pile_amount"), 0);
    EXPECT_NE(Configs::readFile("nicknames", 3337), "");
    for (int i = 0; i < 20; ++i) {
        // The regex has to match the whole name: two capitalised parts, of 3 to 7 and 3 to 8
        // letters. The loop is there because the names are drawn at random.
        EXPECT_THAT(configs()->getRandomNickname(), testing::MatchesRegex("[A-Z][a-z]{2,6}[A-Z][a-z]{2,7}"));
    }
}

TEST_F(ConfigsTest, ATableIsKeptOnceItExistsAndNeverMistakenForItsIndex) {
    // A failed lookup is not remembered, so the table is found as soon as it has been written. The
    // first successful read is then kept, and the second version of the file goes unseen.
    EXPECT_EQ(configs()->getConfig("late"), nullptr);
    writeTable("late", "a\n1\n");
    EXPECT_EQ(show(configs()->getConfig("late")), "[{a=1}]");
    writeTable("late", "a\n2\n");
    EXPECT_EQ(show(configs()->getConfig("late")), "[{a=1}]");

    writeTable("hero", "mid;star;hp\n1;2;10\n1;2;20\n");
    // Of two rows with the same mid and star the later one wins. The index is built by this call,
    // and the table fetched next must still have both rows.
    EXPECT_EQ(configs()->getHeroConfig(1, 2)->integer("hp"), 20);
    EXPECT_EQ(configs()->getConfig("hero")->count(), 2);
    EXPECT_EQ(configs()->getHeroConfig(2, 1), nullptr);
}

TEST_F(ConfigsTest, MissingTablesGiveNeutralAnswers) {
    // Leaves the empty test folder as the only place to search, so that the build's own tables
    // cannot answer.
    engine::files::setSearchPaths({folder_.path()});
    Configs* tables = configs();
    // The list's element type turns the different pointer types into one, so that a single matcher
    // can check them.
    const std::initializer_list<const Ref*> absent = {
        tables->getDemonConfig(1),  tables->getStage(1, 1, 1),      tables->getStage(4, 0, 1),
        tables->getStage(9, 1, 1),  tables->getGearConfig(1),       tables->getEnhanceResc(0, 1, 1),
        tables->getUserConfig(1),   tables->getMissionConfig(1, 1), tables->getActivitiesConfig(),
        tables->getGuideText(1, 1), tables->getRewardForRank(1),    tables->getSkillUpgradeResc(1, 1)};
    EXPECT_THAT(absent, testing::Each(nullptr));
    EXPECT_EQ(tables->getHeroExpOffered(1, 1), 0);
    EXPECT_EQ(tables->getBuyEnergyCost(0), 0);
    EXPECT_EQ(tables->getItemStar(1), 1);
    EXPECT_EQ(tables->getGearSellPrice(1, 1, 1), -1);
    EXPECT_EQ(tables->getUltFactor(1).attackbuff, 30);
    EXPECT_EQ(tables->getTimeLeftForSpecialStage(1), Configs::kSpecialStageEnded);
    EXPECT_EQ(tables->getRandomNickname(), "");
}

TEST_F(ConfigsTest, TextsAreFormattedEscapedAndFilledFromTheirGroups) {
    writeTable("texts",
               "key;text\n"
               "hello;Hix44 %s x44 %d\\rBye\n"
               "direct;100%% \\\"a\\\"\\n\\tb\n"
               "groups;%s and %s%%;1|2,3|4\n"
               "four;%s%%;1;2\n"
               "long;" +
                   std::string(998, 'a') + "é\n");
    // Only the first x44 becomes a comma, and the written \r becomes a full line break.
    EXPECT_EQ(Configs::getText("hello", "Ada", 3), "Hi, Ada x44 3\r\nBye");
    // A direct text has its escapes resolved but is not formatted, so "%%" stays doubled.
    EXPECT_EQ(configs()->getDirectText("direct"), "100%% \"a\"\n\tb");
    // Commas separate the groups and bars the values within one, so group 1 of "1|2,3|4" holds 3
    // and 4. An index outside the list returns the text unformatted, as does a row with a fourth
    // cell.
    EXPECT_EQ(configs()->getTextWithParam("groups", 1), "3 and 4%");
    EXPECT_EQ(configs()->getTextWithParam("groups", 2), "%s and %s%%");
    EXPECT_EQ(configs()->getTextWithParam("groups", -1), "%s and %s%%");
    EXPECT_EQ(configs()->getTextWithParam("four", 0), "%s%%");
    // The 998 letters and the two UTF-8 bytes of the last one make 1000 bytes. Where the text is
    // cut, that letter goes as a whole and leaves no half character behind.
    EXPECT_EQ(Configs::getText("long"), std::string(998, 'a'));
}

TEST_F(ConfigsTest, AMissingTextShowsItsKeyAndIsLoggedOnce) {
    std::vector<std::string> tags;
    engine::log::setSink([&](auto, std::string_view tag, auto) { tags.emplace_back(tag); });
    // The key comes back as it is, without the argument formatted into it. The second lookup of
    // the same key adds no log entry.
    EXPECT_EQ(Configs::getText("no_such_%d", 1), "no_such_%d");
    EXPECT_EQ(configs()->getDirectText("no_such_%d"), "no_such_%d");
    // The sink holds a reference to the local vector, so it has to be detached before the test
    // returns.
    engine::log::setSink({});
    EXPECT_THAT(tags, ElementsAre("text"));
}

TEST_F(ConfigsTest, AColumnOrSystemKeyThatIsNotThereIsLogged) {
    writeTable("hero", "mid;star;hp\n1;2;10\n1;3\n");
    writeTable("system", "key;value\nlimit;4\n");
    const LogCapture log;
    const ConfigRow* short_row = configs()->getHeroConfig(1, 3);
    // The header does have this column, so the missing cell reads as 0 without a log entry; only a
    // name unknown to the table is logged.
    EXPECT_EQ(short_row->integer("hp"), 0) << "a row cut short";
    EXPECT_FALSE(short_row->contains("hp"));
    EXPECT_EQ(configs()->getSystemConfig("limit"), 4);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(configs()->getHeroConfig(1, 2)->integer("hpp"), 0);
    EXPECT_EQ(configs()->getSystemConfig("limt"), 0);
    EXPECT_EQ(Configs::parseProperties("1;2", "a;b")->text("c"), "");
    EXPECT_THAT(log.lines(), ElementsAre("table \"hero\" has no column \"hpp\"", "table \"system\" has no key \"limt\"",
                                         "table \"a;b\" has no column \"c\""));
}

TEST_F(ConfigsTest, UnitTextsShowTheValuesOfTheirLevel) {
    writeTable("texts",
               "key;text\nhero_skill_desc_3_1;%s damage %s%% crit;damage|crit\nsoldier_desc_5;%s %s %s %s (null)\n");
    writeTable("skill_detail", "mid;idx;damage;damagediff;crit;critdiff\n3;1;100;10;9;3\n");
    writeTable("soldier", "mid;star;damage;damagediff\n5;2;30;4\n");
    // The second cell names the columns to fill in. A value is its base plus its diff for each
    // level above the first: 100 + 10 = 110 damage and 9 + 3 = 12 crit at level 2.
    EXPECT_EQ(TextConfigs::getHeroSkillDesc(3, 1, 2), "110 damage 12% crit");
    EXPECT_EQ(TextConfigs::getHeroSkillUpText(3, 1, 2), "110(120) damage 12%(15%) crit");
    // Level 10 shows no next value in brackets: 100 + 9 * 10 = 190 and 9 + 9 * 3 = 36.
    EXPECT_EQ(TextConfigs::getHeroSkillUpText(3, 1, 10), "190 damage 36% crit");
    // Each placeholder, and the literal "(null)" too, receives the damage: 30 + 2 * 4 = 38 at
    // level 3.
    EXPECT_EQ(TextConfigs::getSoldierDesc(5, 2, 3), "38 38 38 38 38");
    EXPECT_EQ(TextConfigs::getSoldierDesc(5, 2, 1), "30 30 30 30 30");
}

TEST_F(ConfigsTest, PriceListsRepeatTheirLastPrice) {
    // The later row of a repeated key counts. A number of purchases below 0 gets the first price,
    // and one beyond the list gets the last.
    writeTable("system", "key;value\nbuy_energy_cost;1\nbuy_energy_cost;10,20,40\n");
    for (const auto& [times, price] : {std::pair{-1, 10}, {0, 10}, {2, 40}, {7, 40}}) {
        EXPECT_EQ(configs()->getBuyEnergyCost(times), price);
    }
}

TEST_F(ConfigsTest, StagesGoByChapterAndLayoutsByWave) {
    writeTable("dungeon_normal", "chapter;id\n0;a\n1;b\n1;c\n2;d\n");
    EXPECT_EQ(configs()->getStage(kDungeonNormal, 0, 1)->text("id"), "a");
    // The stage number is the row's position within its chapter, counted from 1: chapter 1 has b
    // and c, so its second stage is c.
    EXPECT_EQ(configs()->getStage(kDungeonNormal, 1, 2)->text("id"), "c");
    EXPECT_EQ(configs()->getStage(kDungeonNormal, 2, 2), nullptr);

    writeTable("monster", "uid;isboss\n9;0\n7;1\n");
    // A wave takes four lines: three matrix rows, filled up with zeros or cut to seven cells, and
    // a line of units. Zeros among the units are skipped. Unit 9, with 0 in "isboss", lands in
    // bosses, while 7 and the unlisted 55 land in demons. The two lines left over make no wave.
    writeTable("dungeon_trial_3", "wave\n1;2;3;4;5\n1;1;1;1;1;1;1;8;9\n0\n0;9;7;0;55\nunfinished\n1\n");
    EXPECT_EQ(show(configs()->getDungeonConfig(kDungeonTrial, 8, 3)),
              "[{matrix=[[1,2,3,4,5,0,0],[1,1,1,1,1,1,1],[0,0,0,0,0,0,0]],bosses=[9],demons=[7,55]}]");
}

TEST_F(ConfigsTest, SpecialChaptersOpenByHourAndDay) {
    constexpr int kHour = 3600;
    const auto january = [](int day, int seconds) {  // The 7th is a Sunday.
        // mktime() carries the oversized seconds over into hours and minutes, and the -1 leaves
        // daylight saving to the library.
        std::tm local{.tm_sec = seconds, .tm_mday = day, .tm_year = 2024 - 1900, .tm_isdst = -1};
        return int64_t{std::mktime(&local)};
    };
    const std::string dates = formatText("%d;%d;[9,12],[18,22]", january(2, 0), january(20, 0));
    writeTable("dungeon_special",
               "chapter;starttime;endtime;timerange;dayinterval;weekday\n1;" + dates + ";2;\n2;" + dates + ";0;0,6\n");
    // A "left" of 0 means open, and "remaining" then counts to the closing hour: from 10:15:30 to
    // 12:00 is 6270 seconds. Otherwise "remaining" is -2, or -1 like "left" once the end date has
    // passed. An opening hour belongs to its window, a closing hour does not. An interval of 2
    // leaves two closed days between open ones, so from day 6 at 10:00 it is 47 hours to day 8 at
    // 9:00. Before the start date the count runs to that date's midnight, not to the first window.
    const struct {
        int chapter, day, seconds, left, remaining;
    } cases[] = {
        {1, 5, 8 * kHour + 1800, 1800, -2}, {1, 5, 10 * kHour + 930, 0, 6270},  {1, 5, 12 * kHour, 6 * kHour, -2},
        {1, 5, 23 * kHour, 10 * kHour, -2}, {1, 6, 10 * kHour, 47 * kHour, -2}, {2, 5, 10 * kHour, 23 * kHour, -2},
        {2, 7, 18 * kHour, 0, 4 * kHour},   {2, 20, 10 * kHour, -1, -1},        {1, 1, 10 * kHour, 14 * kHour, -2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(formatText("chapter %d, day %d, second %d", each.chapter, each.day, each.seconds));
        Utils::setSystemTime(january(each.day, each.seconds));
        EXPECT_EQ(configs()->getTimeLeftForSpecialStage(each.chapter), each.left);
        EXPECT_EQ(configs()->getTimeRemainingForSpecialStage(each.chapter), each.remaining);
    }
    // The clock is global, so the last case's time must not be left behind.
    Utils::setSystemTime(kStartTime);
}

TEST_F(ConfigsTest, GrowthTablesAreReadByPosition) {
    writeTable("hero_exp", "level;1;2;gold\nL1;5;7;100\nL2;11;21;200\nL3;30;40;300\n");
    // The row's position is the level, and the first cell is ignored. A third star would fall on
    // the gold column, so it has to give 0 and not 100.
    EXPECT_EQ(configs()->getHeroExp(2, 3), 40);
    EXPECT_EQ(configs()->getHeroExp(2, 0), 0);
    EXPECT_EQ(configs()->getHeroExp(3, 1), 0);
    // A unit gives what it took to reach its level: level 3 took 7 and 21; a fresh one gives 80 % of the 7.
    EXPECT_EQ(configs()->getHeroExpOffered(2, 1), 5);
    // 80 % of 7 is 5.6, cut to 5. At level 3 the sum is 7 + 21 = 28; the 40 in the third row is
    // not part of it.
    EXPECT_EQ(configs()->getHeroExpOffered(2, 2), 7);
    EXPECT_EQ(configs()->getHeroExpOffered(2, 3), 28);
    EXPECT_EQ(configs()->getGoldNeededToSacrificeHero(1, 2), 200);

    writeTable("enhance_soldier", "star;needs\n1;2,1,1,1\n2;1,5,3,2;2,6,4,1;4,0,900,2\n");
    // The needs run on over the semicolons, past the header's two columns, and only those whose
    // fourth number is the requested 2 are returned. The third number is a star for type 1 but an
    // amount for type 4.
    EXPECT_EQ(show(configs()->getEnhanceResc(kItemSoldier, 2, 2)),
              "[{type=1,mid=5,star=3,atype=2},{type=4,mid=0,amount=900,atype=2}]");
    // A search without a match gives an empty array, whereas a missing table gives null.
    EXPECT_EQ(show(configs()->getEnhanceResc(kItemSoldier, 1, 3)), "[]");

    writeTable("user", "level;fullexp\n1;10\n2;25\n");
    EXPECT_EQ(show(configs()->getUserConfig(2)), "{level=2,fullexp=25}");
    EXPECT_EQ(configs()->getUserConfig(3), nullptr);
}

TEST_F(ConfigsTest, EachKindOfArtIsLookedUpByItself) {
    folder_.write("soldier70_f.atlas", "");
    folder_.write("soldier71_l3.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    // Front, back and boss art are separate files. The front file does not help the other two,
    // which fall back to 1 and, for a boss, to 901.
    EXPECT_EQ(configs()->getMidExists(70, 1, Configs::kArtFront), 70);
    EXPECT_EQ(configs()->getMidExists(70, 1, Configs::kArtBack), 1);
    EXPECT_EQ(configs()->getMidExists(70, 1, Configs::kArtBoss), 901);
    // An even level uses the art of the odd level below it, so level 4 finds "_l3", while level 5
    // looks for its own and falls back to 1.
    EXPECT_EQ(configs()->getMidExists(71, 4), 71);
    EXPECT_EQ(configs()->getMidExists(71, 5), 1);

    // Level 0 is even as well: it looks for the art of level -1, not of level 0.
    folder_.write("soldier72_l0.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    EXPECT_EQ(configs()->getMidExists(72, 0), 1);
    EXPECT_EQ(configs()->getMidExists(72, 1), 1);
}

TEST_F(ConfigsTest, TheFirstServerIsTheLoginServer) {
    writeTable("server_list_360", "name;ip;port\n");
    // A list without servers gives port 0 and a message, and is not kept: the table written next
    // is read.
    EXPECT_EQ(configs()->getLoginServerPort(), 0);
    EXPECT_THAT(toasts(), ElementsAre("load server list error, please reinstall"));

    writeTable("server_list_360", "name;ip;port\nlogin;10.0.0.1;81\none;10.0.0.2;82\n");
    EXPECT_EQ(configs()->getLoginServerPort(), 81);
    // The login server's row is left out of the list offered to the player.
    EXPECT_EQ(show(configs()->getServerList()), "[{name=one,ip=10.0.0.2,port=82}]");
}

TEST_F(ConfigsTest, EconomyAndFeatureTablesAreSearchedByTheirOwnRules) {
    writeTable("vip", "viplevel;unlockfunc1;unlockfunc2\n0;0;0\n1;1;0\n3;1;1\n");
    // Levels are tried upwards from 0. For function 2 the search ends at the missing level 2 and
    // never reaches level 3, which has it.
    EXPECT_EQ(configs()->getFuncUnlockVipLevel(1), 1);
    EXPECT_EQ(configs()->getFuncUnlockVipLevel(2), -1) << "the search stops at the gap";

    writeTable("pvp_rank_reward", "rankcap;rankfloor\n1;10\n11;50\n");
    // Both ends of a rank range belong to it: 10 is still in the first row and 11 already in the
    // second.
    EXPECT_EQ(configs()->getRewardForRank(10)->integer("rankcap"), 1);
    EXPECT_EQ(configs()->getRewardForRank(11)->integer("rankcap"), 11);
    EXPECT_EQ(configs()->getRewardForRank(51), nullptr);

    writeTable("mission", "type;subtype;param;order;reward\n1;2;3;4;([5,6,7,8],[9,9,9,9])\n");
    // Only the first reward of the list is used, and the two search columns are left out of the
    // result.
    EXPECT_EQ(show(configs()->getMissionConfig(1, 2)), "{param=3,order=4,reward={type=5,mid=6,param1=7,param2=8}}");

    writeTable("activities", "1;a;b\n2\n");
    // This table has no header: the first cell of a line is the key and the rest its values, so
    // "2" alone gives an empty list.
    EXPECT_EQ(show(configs()->getActivitiesConfig()), "{1=[a,b],2=[]}");

    writeTable("guide_texts", "name;t\nGuide_1_2;a\nStory1_2_3;b\nGuide_1_2;c\n");
    // Rows that share a name are all returned, in file order. Guide names have an underscore after
    // the word, story names do not.
    EXPECT_EQ(show(configs()->getGuideText(1, 2)), "[{name=Guide_1_2,t=a},{name=Guide_1_2,t=c}]");
    EXPECT_EQ(configs()->getStoryText(1, 2, 3)->count(), 1);
}

}  // namespace
