/*
 * Checks the helpers that the game leans on: text encoding for the protocol, parsing, dates,
 * sorting, random picks, digests, compression and sound. Many of the cases feed malformed or
 * extreme input and pin down the fallback value. Some helpers keep shared state, such as the
 * server's time or the sound observer, and the tests that change it put it back.
 */
#include <algorithm>

#include "core/AudioUtils.h"
#include "core/Utils.h"
#include "core/util/Md5.h"
#include "core/util/ZLibUtils.h"
#include "engine/services/Audio.h"
#include "engine/values/Values.h"
#include "tests/core/CoreTest.h"

using testing::ElementsAre;

namespace {

using UtilsTest = CoreTest;

// The protocol uses marks such as ";" and ":" as separators, so they are sent as "x" and their
// character code: the comma, 44, becomes "x44".
TEST_F(UtilsTest, FreeTextSurvivesTheProtocol) {
    std::string text = "a,b:c;d\"e'f";
    ASSERT_TRUE(Utils::simpleCharEncode(text));
    EXPECT_EQ(text, "ax44bx58cx59dx34ex39f");
    Utils::simpleCharDecode(text);
    EXPECT_EQ(text, "a,b:c;d\"e'f");
}

TEST_F(UtilsTest, IllegalPhrasesAreRefusedGoingOutAndMaskedComingIn) {
    // The table also holds an empty phrase, which must not match everywhere, and "*", the
    // character that the mask itself is made of.
    writeTable("illegal_phrase", "phrase;note\n;empty\n*\nrude\n");
    std::string text = "so, rude*";
    EXPECT_FALSE(Utils::simpleCharEncode(text));
    // A refused text is left unchanged, and the player is told by a toast.
    EXPECT_EQ(text, "so, rude*");
    EXPECT_THAT(toasts(), ElementsAre(Configs::getText("ui_illegal_phrases")));
    Utils::simpleCharDecode(text);
    EXPECT_EQ(text, "so, ******");

    text = "polite";
    EXPECT_TRUE(Utils::simpleCharEncode(text));
}

TEST_F(UtilsTest, ParsersGiveNeutralValuesForMalformedText) {
    EXPECT_THAT(Utils::splitStr("", ","), ElementsAre(""));
    // Separators at the end give empty parts: after "b" there are two of them, hence two empty
    // texts.
    EXPECT_THAT(Utils::splitStr("a--b----", "--"), ElementsAre("a", "b", "", ""));
    // Reading stops at the first character that does not fit, so "12ab" is 12, and text without a
    // number is 0. Hexadecimal is understood.
    for (const auto& [text, value] : {std::pair{"  -12", -12}, {"0x1F", 31}, {"12ab", 12}, {"abc", 0}, {"", 0}}) {
        EXPECT_EQ(Utils::StrToInt(text), value) << text;
    }
    // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits before the check.
    // "abc" fits because it reads as 0.
    for (const auto& [text, fits] : {std::pair{"2147483647", true},
                                     {"-2147483648", true},
                                     {"2147483648", false},
                                     {"4294967297", false},
                                     {"99999999999999999999999", false},
                                     {"abc", true}}) {
        EXPECT_EQ(Utils::isIntInRange(text), fits) << text;
    }
    // The first pair of braces counts, and a component keeps its low 8 bits: 257 becomes 1. A list
    // that is not three numbers in well-formed braces gives black.
    EXPECT_EQ(Utils::Color3BFromString("x{1, 0x10,257}{9}"), Color(1, 16, 1));
    for (const char* text : {"", "{}", "{1,2}", "{{1,2,3}}", "}1,2,3{", "1,2,3}"}) {
        EXPECT_EQ(Utils::Color3BFromString(text), color::kBlack) << text;
    }
    EXPECT_TRUE(Utils::isEmailValid("<ada.l@example.org>"));
    EXPECT_FALSE(Utils::isEmailValid("ada@example"));
}

// The server is set three days ahead. One day ahead is then already past, while a later day counts
// as today too. The ages stay small because they are measured from the device's time: 7300 seconds
// are 2 whole hours.
TEST_F(UtilsTest, TodayFollowsTheServerButAgesFollowTheDevice) {
    constexpr int kDay = 86400;
    Utils::setSystemTime(kStartTime + 3 * kDay);
    step(2);
    EXPECT_NEAR(Utils::getSystemTime(), kStartTime + 3 * kDay + 2, 1);
    EXPECT_FALSE(Utils::isToday(kStartTime + kDay));
    EXPECT_TRUE(Utils::isToday(kStartTime + 9 * kDay));
    EXPECT_EQ(Utils::roughHourStr(kStartTime - 3500), "Just now");
    EXPECT_EQ(Utils::roughHourStr(kStartTime - 7300), "2 h ago");
    EXPECT_EQ(Utils::roughHourStr(kStartTime - kDay), "1 d ago");
    // The server's time is shared by the whole process, so it is set back for later tests.
    Utils::setSystemTime(kStartTime);
}

TEST_F(UtilsTest, QuickSortSortsEveryOrderAndSurvivesBadInput) {
    const auto less = [](Ref* a, Ref* b) { return engine::integerOf(a) < engine::integerOf(b); };
    std::vector<int> values{1, 2, 2, 3, 4, 5};
    Array* array = Array::create();
    // The bounds are inclusive, so 0 to -1 is the empty range and 0 to 5 covers six elements.
    Utils::quickSortArray(array, 0, -1, less);
    do {
        array->clear();
        for (const int value : values) array->addInteger(value);
        Utils::quickSortArray(array, 0, 5, less);
        // The values start in ascending order, so next_permutation walks through all 6!/2 = 360
        // distinct orders, the equal 2s included.
        ASSERT_TRUE(std::is_sorted(array->begin(), array->end(), less)) << joinValues(values, ",");
    } while (std::next_permutation(values.begin(), values.end()));

    // The bounds lie outside the array and the comparison contradicts itself, so no order can be
    // expected. What is checked is that the call ends and no element is lost.
    Utils::quickSortArray(array, -4, 99, [](Ref*, Ref*) { return true; });
    EXPECT_EQ(array->count(), 6);
}

// Asking for all four gives a new array with the same elements in some order. Asking for more than
// there are gives back the array itself, and asking for none gives null.
TEST_F(UtilsTest, RandomPicksAreDistinct) {
    Array* array = Array::createFromTexts({"a", "b", "c", "d"});
    const Array* picked = Utils::getRandomObjectsOfArray(array, 4);
    EXPECT_NE(picked, array);
    EXPECT_TRUE(std::is_permutation(picked->begin(), picked->end(), array->begin(), array->end()));
    EXPECT_EQ(Utils::getRandomObjectsOfArray(array, 5), array);
    EXPECT_EQ(Utils::getRandomObjectsOfArray(array, 0), nullptr);
}

TEST(Md5Test, GivesTheDigestsOfTheStandard) {
    EXPECT_EQ(MDString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MDString("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // These 62 bytes leave no room in a 64-byte block for the padding and length, and the 80 bytes
    // below fill more than one block, so both cover the step from block to block.
    EXPECT_EQ(MDString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(MDString(joinValues(std::vector<std::string>(8, "1234567890"), "")), "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(ZLibTest, EachFormatReadsOnlyItself) {
    const std::string text(300, 'z');
    std::string packed(100, 0);
    std::string unpacked(300, 0);
    // The output's size is passed as its capacity. The result is the number of bytes written, or
    // -1 on failure.
    const auto run = [](auto function, const std::string& input, std::string& output) {
        return function(input.data(), static_cast<unsigned>(input.size()), output.data(),
                        static_cast<unsigned>(output.size()));
    };
    ASSERT_GT(run(ZLibUtils::gzcompress, text, packed), 0);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    // packed keeps its 100 bytes, so the readers also get what lies behind the stream and must
    // stop at its end. The zlib reader refuses the gzip header.
    EXPECT_EQ(run(ZLibUtils::uncompress, packed, unpacked), -1);
    EXPECT_EQ(run(ZLibUtils::gzuncompress, packed, unpacked), 300);
    EXPECT_EQ(unpacked, text);

    ASSERT_GT(run(ZLibUtils::compress, text, packed), 0);
    EXPECT_EQ(run(ZLibUtils::uncompress, packed, unpacked), 300);
    // One byte is too little room for the result, which must be reported and not overrun.
    packed.resize(1);
    EXPECT_EQ(run(ZLibUtils::compress, text, packed), -1);
}

class AudioUtilsTest : public CoreTest {
protected:
    // The settings are read after the base class has reloaded them, so the switches do not depend
    // on the test before. The observer writes into played_ and must be removed before that list is
    // destroyed.
    AudioUtilsTest() {
        engine::audio::setObserver([this](std::string_view file) { played_.emplace_back(file); });
        AudioUtils::readUserConfigs();
        AudioUtils::clearPool();
    }
    ~AudioUtilsTest() override {
        engine::audio::setObserver({});
        AudioUtils::end();
    }

    std::vector<std::string> played_;
};

// The pool remembers what has sounded, and clearing it begins the next frame; no engine frame is
// needed. A repeated soldier sound gives kNoEffect, and of the two calls for hero 7 one is heard
// per frame.
TEST_F(AudioUtilsTest, BattleSoundsStartOncePerFrame) {
    for (int frame = 0; frame < 2; ++frame) {
        AudioUtils::playSoldierAttackEffect(3);
        EXPECT_EQ(AudioUtils::playSoldierAttackEffect(3), AudioUtils::kNoEffect);
        AudioUtils::playHeroSkillEffect(7, frame * 2);
        AudioUtils::playHeroSkillEffect(7, 1);
        AudioUtils::playHeroSkillEffect(6, 1, frame + 1);
        AudioUtils::clearPool();
    }
    EXPECT_THAT(played_, ElementsAre("soldier_attack_3.mp3", "hero7_skill0.mp3", "hero6_skill1-1.mp3",
                                     "soldier_attack_3.mp3", "hero7_skill1.mp3", "hero6_skill0-2.mp3"));
}

TEST_F(AudioUtilsTest, TheSwitchesSilenceAndAreStored) {
    AudioUtils::enableBGMusic(false);
    AudioUtils::enableSoundEffect(false);
    AudioUtils::playPvPBG();
    AudioUtils::playRemoveEffect();
    // Reading the switches back from the stored settings shows that they were saved and not merely
    // kept in memory.
    engine::settings::reload();
    AudioUtils::readUserConfigs();
    EXPECT_FALSE(AudioUtils::getBGMusicEnabled() || AudioUtils::getSoundEffectEnabled());

    AudioUtils::setBossStage(true);
    // Turning the music on also starts it, and the boss stage set before decides the file. The two
    // sounds asked for while the switches were off are missing from the list.
    AudioUtils::enableBGMusic(true, 1);
    AudioUtils::enableSoundEffect(true);
    AudioUtils::playRemoveEffect();
    EXPECT_THAT(played_, ElementsAre("battle_bg_boss.mp3", "soldier_remove_2.mp3"));
}

}  // namespace
