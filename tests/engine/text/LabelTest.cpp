/*
 * Checks text from line breaking up to finished pixels. The layout test needs no drawing and
 * compares lines of letters; the label tests put one label on an empty scene, render it and
 * measure its ink. Some render twice and compare, since what matters is that scaling, a refilled
 * glyph atlas or another font changes no more than it should.
 */
#include <set>
#include <tuple>

#include "engine/services/Files.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

constexpr std::string_view kFont = "HYCuYuanJ.TTF";

// A width of 0 sets no limit. "one two" is exactly 7 × 5.5 = 38.5 wide and still fits. Closing
// marks may not begin a line and opening ones may not end it: at 55 "Wilhelmina" would fit, but
// its last letter moves down to stay with the "!". Where no such break exists, as in "!!!", each
// line still takes one letter, however narrow the limit. A malformed byte sequence gives one
// U+FFFD as a whole, not one per byte.
TEST(TextLayoutTest, BreaksLines) {
    struct Case {
        std::string_view text;
        float maxWidth;
        std::vector<std::u32string> lines;
    };
    // Without a face, letters are 5.5 wide and CJK characters 10. Lines are listed without their spaces.
    const std::vector<Case> cases{
        {"", 0, {}},
        {"one two three", 0, {U"onetwothree"}},
        {"one two three", 38.5, {U"onetwo", U"three"}},
        {"one   two", 20, {U"one", U"two"}},
        {"a unbreakable", 30, {U"a", U"unbre", U"akabl", U"e"}},
        {"ab", 1, {U"a", U"b"}},
        {"Wilhelmina! A name", 55, {U"Wilhelmin", U"a!Aname"}},
        {"Wilhelm!? Yes", 38.5, {U"Wilhel", U"m!?Yes"}},
        {"!!!", 1, {U"!", U"!", U"!"}},
        {"a\n\nb\r\nc\rd\n", 0, {U"a", U"", U"b", U"c", U"d", U""}},
        {"英雄的旅程", 30, {U"英雄的", U"旅程"}},
        {"英雄们，前进", 30, {U"英雄", U"们，前", U"进"}},
        {"英雄（火）", 30, {U"英雄", U"（火）"}},
        {"英雄Leon", 30, {U"英雄", U"Leon"}},
        {"a\xff"
         "b\xe8\x8b"
         "c\xc0\x80\xed\xa0\x80\xf0",
         0,
         {U"a\uFFFDb\uFFFDc\uFFFD\uFFFD\uFFFD"}},
    };
    Font font;
    for (const Case& each : cases) {
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : TextLayout::of(each.text, font, 10, each.maxWidth).lines) {
            lines.emplace_back();
            for (const TextLayout::Letter& letter : line.letters) lines.back() += letter.code;
        }
        EXPECT_EQ(lines, each.lines) << each.text;
    }
}

class LabelTest : public PixelTest {
protected:
    Label* show(Label* label, Point corner = {}) {
        // Earlier labels must go first, or their ink would be measured along with the new one's.
        scene()->removeAllChildren();
        label->setAnchorPoint(anchor::kBottomLeft);
        label->setPosition(corner);
        return stage(label);
    }

    /// Of the pixels with any ink, the share that is fully inked. Blur lowers it.
    static double sharpness(Image image) {
        const auto pixels = image.pixels();
        const auto count = [&](int threshold) {
            return static_cast<double>(
                std::count_if(pixels.begin(), pixels.end(), [=](Color c) { return c.g > threshold; }));
        };
        // Only green is looked at, so the text has to be white or nearly so. An edge pixel at 128
        // counts below the line but not above it. With no ink at all this is 0 / 0, which is not a
        // number and fails any comparison.
        return count(250) / count(5);
    }
};

TEST_F(LabelTest, KnowsItsSizeAtOnce) {
    Label* label = Label::create("英雄", kFont, 20);
    EXPECT_EQ(label->getContentSize(), Size(40, label->getLineHeight()));

    label->setString("The quick brown fox");
    // The limit is exactly the text's own width, so a rounding error in the wrapping would show as
    // a second line.
    label->setDimensions({label->getWidth(), 0});
    EXPECT_EQ(label->getLineCount(), 1);
    label->setDimensions({100, 0});
    // With a set width the label is as wide as its box, not as its longest line. A set height
    // likewise holds even when the lines need more.
    EXPECT_EQ(label->getContentSize(), Size(100, 2 * label->getLineHeight()));
    label->setDimensions({100, 10});
    EXPECT_EQ(label->getContentSize(), Size(100, 10));

    EXPECT_EQ(Label::create("", kFont, 20)->getContentSize(), Size());
    EXPECT_GT(Label::create(" ", kFont, 0)->getWidth(), 0);
}

TEST_F(LabelTest, DrawsWrappedChineseInsideItsBox) {
    Label* label = show(Label::create("英雄的旅程从这里开始", kFont, 20, {85, 0}), {100, 100});
    // At 20 points a character, four fit into 85, so the ten characters make lines of 4, 4 and 2.
    ASSERT_EQ(label->getLineCount(), 3);
    render();
    const Rect ink = inkBounds();
    EXPECT_NEAR(ink.minX(), 101, 1.5);
    EXPECT_NEAR(ink.maxX(), 179, 1.5);
    EXPECT_NEAR(ink.minY(), 102, 2.5);
    EXPECT_NEAR(ink.maxY(), 98 + label->getHeight(), 2.5);
    // Two characters end at 100 + 40 = 140, so the rest of the bottom line must be black.
    for (int x = 142; x < 185; ++x) EXPECT_TRUE(shows({x, 110}, color::kBlack)) << "the last line has two characters";
}

TEST_F(LabelTest, AlignsInItsBox) {
    const auto inkCenter = [&](HAlign horizontal, VAlign vertical) {
        show(Label::create("国", kFont, 20, {200, 100}, horizontal, vertical));
        render();
        return inkBounds().center();
    };
    // Half the character's width of 20 puts its centre 10 points from the side, and about half a
    // line, 11.5, from the top or bottom.
    EXPECT_LT(inkCenter(HAlign::kLeft, VAlign::kTop).distance({10, 88.5}), 1.5);
    EXPECT_LT(inkCenter(HAlign::kCenter, VAlign::kCenter).distance({100, 50}), 1.5);
    EXPECT_LT(inkCenter(HAlign::kRight, VAlign::kBottom).distance({190, 11.5}), 1.5);
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersInItsOwnColour) {
    Label* label = show(Label::create("|", kFont, 60), {100, 100});
    label->setColor(color::kYellow);
    render();
    const Rect plain = inkBounds();
    label->enableOutline(color::kBlue, 2);
    render();
    // Two points on each side make four in all.
    EXPECT_NEAR(inkBounds().size.width, plain.size.width + 4, 0.5);
    EXPECT_NEAR(inkBounds().size.height, plain.size.height + 4, 0.5);
    EXPECT_TRUE(shows(plain.center(), color::kYellow));
    EXPECT_TRUE(shows({plain.minX() - 1, plain.center().y}, color::kBlue));
}

TEST_F(LabelTest, IsAsSharpScaledUpOrBetweenPixelsAsAtItsOwnSize) {
    show(Label::create("Hero", kFont, 30));
    const double native = sharpness(render());

    Label* label = show(Label::create("Hero", kFont, 10), {20.25, 20.25});
    // This draws the glyphs at size 10 first. Stretching those same glyphs by 3 afterwards would
    // blur the edges and lower the share below that of a true size 30.
    render();
    label->setScale(3);
    render();
    EXPECT_NEAR(sharpness(render()), native, 0.03);
}

TEST_F(LabelTest, KeepsItsGlyphsWhenTheAtlasStartsAfresh) {
    show(Label::create("Hero", kFont, 12));
    Image before = render();

    Label* filler = stage(Label::create("英雄的旅程从这里开始", kFont, 12));
    // Far outside the view, the filler adds no ink of its own while its glyphs in four large sizes
    // fill the atlas.
    filler->setPosition(5000, 0);
    for (float size = 100; size < 104; ++size) {
        filler->setFontSize(size);
        render();
    }
    Image after = render();
    EXPECT_TRUE(std::equal(before.pixels().begin(), before.pixels().end(), after.pixels().begin()));
}

TEST_F(LabelTest, DrawsWhatItsFontLacksFromTheEmojiFontInItsOwnColours) {
    // Glyphs are kept by font and size, and the fallback is set before any text is drawn: the two sizes keep the
    // box apart from the picture.
    const auto inkColours = [&](std::string_view text, float size) {
        Label* label = show(Label::create(text, kFont, size), {20, 20});
        label->setColor(color::kBlue);
        std::set<std::tuple<int, int, int>> colours;
        Image image = render();
        for (const Color c : image.pixels()) {
            // Dividing by 64 leaves four levels per channel, so slight differences in shade count
            // as one colour. Black background is left out.
            if (c.a > 250 && (c.r || c.g || c.b)) colours.insert({c.r / 64, c.g / 64, c.b / 64});
        }
        return std::pair{label->getWidth(), colours};
    };
    const auto [boxWidth, box] = inkColours("A🦊", 40);
    EXPECT_FALSE(Font::get(kFont).canDraw(U'🦊'));

    Font::setFallback("emoji.ttf");
    EXPECT_TRUE(Font::get(kFont).canDraw(U'🦊') && Font::get(kFont).canDraw(0xFE0F));
    const auto [width, fox] = inkColours("A🦊\uFE0F", 41);
    // The fallback is shared by all fonts, so it is taken back before an expectation can end the
    // test.
    Font::setFallback("");
    EXPECT_GT(width, boxWidth) << "an emoji is as wide as a square, the selector takes no room";
    EXPECT_LT(width, boxWidth + 41);
    EXPECT_GT(fox.size(), box.size() + 5) << "the fox in its colours beside the blue letter";
    // Strong red, weak to middling green and hardly any blue.
    EXPECT_TRUE(fox.contains({3, 1, 0}) || fox.contains({3, 2, 0})) << "orange fur";
}

TEST_F(LabelTest, AnAbsentOrDamagedFontFallsBackWithOneLogLine) {
    const Size expected = Label::create("Hero", kFont, 12)->getContentSize();
    folder().write("cut.otf", files::read(kFont).value().substr(0, 300));
    for (const char* font : {"absent.ttf", "cut.otf"}) {
        const LogCapture log;
        EXPECT_EQ(Label::create("Hero", font, 12)->getContentSize(), expected);
        // The second label with the same bad font must not log again, which is why one line is
        // expected for two labels.
        EXPECT_EQ(Label::create("Hero", font, 12)->getContentSize(), expected);
        EXPECT_EQ(log.count(), 1) << font;
    }

    // With no search paths there is no file to find, yet a label must still have a width and be
    // drawn without a crash.
    files::setSearchPaths({});
    EXPECT_GT(show(Label::create("Hero", "", 12))->getWidth(), 0);
    render();
}

}  // namespace
