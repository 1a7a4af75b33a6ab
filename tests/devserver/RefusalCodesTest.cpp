#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "devserver/world/Refusal.h"
#include "src/core/ResultCodes.h"
#include "tests/support/Paths.h"

namespace {

/// The codes that a header names, by name, and any number that it names twice.
struct CodeList {
    std::map<std::string, int> byName;
    std::map<int, std::string> twice;
};

CodeList readCodes(const std::string& file) {
    std::ifstream in(test::sourceDir() / file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    const std::regex line(R"(inline constexpr int (k\w+) = (-?\d+);)");
    CodeList list;
    std::map<int, std::string> names;
    for (std::sregex_iterator it(content.begin(), content.end(), line), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const int code = std::stoi((*it)[2]);
        list.byName[name] = code;
        if (const auto [first, added] = names.emplace(code, name); !added)
            list.twice[code] = first->second + ", " + name;
    }
    return list;
}

// The game and the server are peers that share no code: each keeps its own list, and this holds them together.
TEST(RefusalCodesTest, TheGameAndTheServerNameTheSameCodesAlikeAndEachOnce) {
    const CodeList game = readCodes("src/core/ResultCodes.h");
    const CodeList server = readCodes("devserver/world/Refusal.h");
    EXPECT_GT(game.byName.size(), 50U);
    EXPECT_EQ(game.byName, server.byName);
    EXPECT_THAT(game.twice, testing::IsEmpty());
    EXPECT_THAT(server.twice, testing::IsEmpty());
}

// The trial's two "wrong floor" answers, which once went by each other's name: the fight's and the revival's.
TEST(RefusalCodesTest, AWrongFloorIsSeventeenForTheFightAndSeventyTwoForTheRevival) {
    static_assert(results::kWrongTrialFloor == 17 && devserver::code::kWrongTrialFloor == 17);
    static_assert(results::kWrongReviveFloor == 72 && devserver::code::kWrongReviveFloor == 72);
}

}  // namespace
