/*
 * Loads two small tables from a temporary folder and checks which lookups complain. An unknown
 * column or setting is reported and reads as 0, while a value missing from a short row reads as 0
 * in silence.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "devserver/world/Tables.h"
#include "tests/support/Paths.h"

namespace devserver {
namespace {

using testing::ElementsAre;

TEST(TablesTest, AColumnOrSettingThatATableDoesNotHaveIsComplainedOf) {
    const test::TempDir folder;
    // The second row ends before hp, so the column exists and only its value is missing.
    folder.write("hero.debug", "mid;star;hp\n1;2;10\n1;3\n");
    folder.write("system.debug", "key;value\nlimit;4\n");
    std::vector<std::string> complaints;
    Tables tables({folder.path()}, [&](const std::string& problem) { complaints.push_back(problem); });

    const Row& cutShort = tables["hero"].get({{"mid", 1}, {"star", 3}});
    EXPECT_EQ(cutShort.integer("hp"), 0);
    EXPECT_FALSE(cutShort.has("hp"));
    EXPECT_FALSE(tables["hero"][0].has("hpp"));
    EXPECT_EQ(tables.setting("limit"), 4);
    EXPECT_EQ(Row().integer("hp"), 0) << "a row of no table";
    // Must stand before the misspelt lookups, which fill the list.
    EXPECT_TRUE(complaints.empty());

    EXPECT_EQ(tables["hero"][0].integer("hpp"), 0);
    EXPECT_EQ(tables.setting("limt"), 0);
    EXPECT_THAT(complaints,
                ElementsAre("table \"hero\" has no column \"hpp\"", "table \"system\" has no key \"limt\""));
}

}  // namespace
}  // namespace devserver
