/*
 * Checks the value types that hold game data: numbers and geometry read from text, arrays,
 * dictionaries, and property lists parsed into them and written back. Input that is malformed or
 * out of range is expected to give zeros, empty texts or null rather than an error. Values come
 * from create() without an owner, so the autorelease pool decides how long they live unless a
 * RefPtr or a container holds them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/values/PropertyList.h"
#include "engine/values/Values.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Values : public testing::Test {
protected:
    // Lets go of the values a test created, so that none of them lives on into the next test.
    void TearDown() override { drainAutoreleasePool(); }

    static std::vector<std::string> keysOf(const Dictionary* dictionary) {
        std::vector<std::string> keys;
        for (const auto& entry : *dictionary) keys.push_back(entry.key.text());
        return keys;
    }
};

TEST_F(Values, TextsReadAsTheNumberTheyBeginWith) {
    // Integers stop at the limits of int while floats keep the magnitude, and "info" must not be
    // read as an infinity because of its first three letters.
    const std::tuple<const char*, int, float> cases[] = {
        {"12px", 12, 12}, {" +7", 7, 7},  {"-3.75,2", -3, -3.75F},         {".5", 0, 0.5F},
        {"", 0, 0},       {"info", 0, 0}, {"99999999999", INT_MAX, 1e11F}, {"-99999999999999999999", INT_MIN, -1e20F},
    };
    for (const auto& [text, integer, number] : cases) {
        EXPECT_EQ(toInt(text), integer) << text;
        EXPECT_FLOAT_EQ(toFloat(text), number) << text;
    }
}

TEST_F(Values, GeometryIsReadWholeOrAsZeros) {
    EXPECT_EQ(toPoint("{ -1.5, 2 }"), Point(-1.5, 2));
    EXPECT_EQ(toRect("{{1,2}, {3,4}}"), Rect(1, 2, 3, 4));
    // One number too few or too many, or a missing brace, voids the whole point; no part of it is
    // kept.
    for (const char* bad : {"", "{1}", "{1,2", "1,2", "{1,2,3}"}) EXPECT_EQ(toPoint(bad), Point()) << bad;
    EXPECT_EQ(toRect("{{1,2},{3"), Rect());
}

TEST_F(Values, SplittingKeepsEmptyPieces) {
    EXPECT_TRUE(String::create("a;;b;")->split(";")->hasSameContent(Array::createFromTexts({"a", "", "b", ""})));
    // An empty separator does not cut between letters: the text stays one piece.
    EXPECT_EQ(String::create("abc")->split("")->count(), 1);
}

TEST_F(Values, BadIndicesAndTypesAreHarmless) {
    // The null is left out, so the array holds two items and both -1 and 3 lie outside it.
    Array* array = Array::create({String::create("5"), nullptr, Integer::create(6)});
    for (const int index : {-1, 3}) {
        array->insert(index, array->first());
        array->replace(index, array->first());
        array->swap(0, index);
        array->removeAt(index);
        EXPECT_EQ(array->at(index), nullptr);
        EXPECT_EQ(array->text(index), "");
    }
    EXPECT_EQ(array->count(), 2);
    // The text "5" reads as a number here, 5 + 6 = 11, yet asking for it as an Integer object
    // below gives null.
    EXPECT_EQ(array->integer(0) + array->integer(1), 11);
    EXPECT_EQ(array->at<Integer>(0), nullptr);
}

TEST_F(Values, ALoopOverItemsMayEmptyTheArray) {
    const RefPtr<Array> array = Array::createFromTexts({"a", "b", "c"});
    const WeakPtr<Ref> last = array->last();
    // After this only the array holds the texts, so the weak pointer can show when they die.
    drainAutoreleasePool();

    std::string seen;
    // The loop must hold the items itself: the first pass empties the array, yet "b" and "c" still
    // follow, and all are let go when it ends.
    for (String* item : array->items<String>()) {
        array->clear();
        seen += item->text();
    }
    EXPECT_EQ(seen, "abc");
    EXPECT_FALSE(last);
}

TEST_F(Values, ADictionaryKeepsItsOrderThroughChanges) {
    Dictionary* dictionary = Dictionary::create();
    for (const char* key : {"z", "gone", "7", "a"}) dictionary->setText(key, key);
    dictionary->remove("gone");
    // The integer 7 and the text "7" are one key. Setting an existing key keeps its place, whereas
    // "gone", removed and set again, moves to the end.
    dictionary->setInteger(7, 70);
    dictionary->setText("gone", "back");

    EXPECT_THAT(keysOf(dictionary), ElementsAre("z", "7", "a", "gone"));
    EXPECT_EQ(dictionary->integer("7"), 70);
    EXPECT_EQ(dictionary->text("a"), "a");
    EXPECT_EQ(dictionary->text("absent"), "");
}

TEST_F(Values, AClonesValuesAreItsOwnButOtherObjectsAreShared) {
    struct Thing : Ref {};
    Dictionary* original = Dictionary::create();
    original->set("list", Array::create({String::create("a"), make<Thing>()}));

    // The nested list and its text are copied too, so appending to the clone leaves the original's
    // "a"; the Thing is no value type and stays the same object.
    Array* cloned = original->clone()->array("list");
    cloned->at<String>(0)->append("b");
    EXPECT_EQ(original->array("list")->text(0), "a");
    EXPECT_EQ(original->array("list")->at(1), cloned->at(1));
}

TEST_F(Values, PropertyListLeavesReadAsTextAndSurviveARoundTrip) {
    const Ref* parsed = plist::parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>n</key><integer>3</integer> <key>on</key><true/> <!-- a note -->
        <key>list</key><array><string>a &amp; b</string><string> </string><string/><dict> </dict></array>
    </dict></plist>)");
    // The second root is the first one written out and parsed again, so both must pass the same
    // checks.
    for (const Ref* root : {parsed, static_cast<const Ref*>(plist::parse(plist::serialize(parsed)))}) {
        const auto* dictionary = dynamic_cast<const Dictionary*>(root);
        ASSERT_TRUE(dictionary);
        EXPECT_THAT(keysOf(dictionary), ElementsAre("n", "on", "list"));
        // The integer reads as "3" and true as "1", which joined make "31".
        EXPECT_EQ(dictionary->text("n") + dictionary->text("on"), "31");
        const Array* list = dictionary->array("list");
        EXPECT_EQ(list->text(0) + list->text(1) + list->text(2), "a & b ");
        EXPECT_TRUE(list->at<Dictionary>(3));
    }
}

TEST_F(Values, ADamagedPropertyListGivesNullAndOneLogLine) {
    const auto repeated = [](std::string_view text) {
        return fmt::format("{}", fmt::join(std::vector(5000, text), ""));
    };
    // The last case is well formed and fails only by its 5000 nested arrays; the third has a key
    // without a value, the fourth a text where a key belongs.
    const std::string cases[] = {
        "",
        "<plist><dict><key>a</key><str",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<html/>",
        "<plist>" + repeated("<array>") + repeated("</array>") + "</plist>",
    };
    for (const std::string& xml : cases) {
        const LogCapture logged;
        EXPECT_EQ(plist::parse(xml), nullptr) << xml.substr(0, 60);
        EXPECT_EQ(logged.count(), 1);
    }
}

}  // namespace
