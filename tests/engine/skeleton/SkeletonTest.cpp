/*
 * Plays a small two-bone figure and checks it by what is drawn and by what its listener hears. The
 * fixture writes the JSON, the atlas and a picture of four coloured quarters to files, loads them
 * at half scale, and records each listener call as a line of text. Tests then step time and
 * compare the place, size and colours of the ink, or the order of the lines. A test can also hang
 * a reaction on a line, to change the figure from inside its own listener.
 */
#include <gmock/gmock.h>

#include "engine/render/Shader.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// An arm at the origin, and a hand 40 points along it that holds a picture of 20 × 20 points.
constexpr std::string_view kJson = R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 80}],
    "slots": [{"name": "grip", "bone": "hand", "attachment": "tile"}],
    "skins": {"default": {"grip": {"tile": {"width": 40, "height": 40}, "turned": {}}},
              "big": {"grip": {"tile": {"width": 80, "height": 80}}}},
    "events": {"hit": {"int": 1, "string": "blow"}},
    "animations": {
        "idle": {"bones": {"hand": {"translate": [{"time": 0}, {"time": 0.5}]}}},
        "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -270}]}}},
        "reach": {"bones": {"hand": {"translate": [{"time": 0, "x": 80}, {"time": 1, "x": 80}]}}},
        "ease": {"bones": {"hand": {"translate": [{"time": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 1, "x": 200}],
                                    "scale": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 2, "y": 2}]}}},
        "swap": {"slots": {"grip": {"attachment": [{"time": 0, "name": "turned"}, {"time": 1, "name": null}],
                                    "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
        "attack": {"events": [{"time": 0, "name": "hit"}, {"time": 0.25, "name": "hit", "int": 2}]}
    }
})";

// Both regions cover the same pixels, but "turned" is marked as stored rotated, so it shows the
// coloured quarters in other places than "tile" does. That is how a test can tell which of them
// was drawn.
constexpr std::string_view kAtlas = R"(
figure.png
size: 40, 40
tile
  xy: 0, 0
  size: 40, 40
turned
  rotate: true
  xy: 0, 0
  size: 40, 40
)";

constexpr Point kRoot{100, 200};

class SkeletonTest : public PixelTest {
protected:
    // The scale of 0.5 halves the lengths in the file: the hand's x of 80 becomes 40 points, and
    // the 40 wide tile becomes 20.
    SkeletonTest() {
        saveImage("figure.png", quarters(40));
        folder().write("figure.json", kJson);
        folder().write("figure.atlas", kAtlas);
        figure = stage(Skeleton::create("figure.json", "figure.atlas", 0.5F));
        figure->setPosition(kRoot);
        figure->setListener([this](Skeleton*, int track, SkeletonEventType type, const SkeletonEvent* event, int loop) {
            // Indexed by the number of the event type, so the order here must match the enum.
            constexpr const char* kKinds[] = {"start", "end", "complete", "event"};
            std::string line = fmt::format("{} {}", kKinds[static_cast<int>(type)], figure->getCurrentAnimation(track));
            if (event) line += fmt::format(" {} {} {}", event->name, event->intValue, event->stringValue);
            if (loop > 0) line += fmt::format(" {}", loop);
            heard.push_back(line);
            // The reaction leaves the map before it runs, so it fires once, and it may change the
            // animation, which calls this listener again from within.
            if (const auto reaction = reactions.extract(line)) reaction.mapped()();
        });
    }

    /// Checks where the picture is, relative to the root bone.
    void expectPicture(Point centre, float side = 20) {
        // The bounds are an upright box around the ink, so a turned square measures wider than its
        // side.
        render();
        EXPECT_LE(inkBounds().center().distance(kRoot + centre), 1) << inkBounds().center().x - kRoot.x;
        EXPECT_NEAR(inkBounds().size.width, side, 1);
    }

    Skeleton* figure;
    std::vector<std::string> heard;
    std::map<std::string, std::function<void()>> reactions;
};

TEST_F(SkeletonTest, DrawsThePoseAndHoldsTheLastOne) {
    expectPicture({40, 0});
    EXPECT_TRUE(shows(kRoot + Point{35, 5}, color::kRed));
    EXPECT_TRUE(shows(kRoot + Point{45, -5}, color::kYellow));

    // The short way to -270 degrees is a quarter turn counter-clockwise.
    figure->setAnimation(0, "raise", false);
    // Halfway through the quarter turn the arm stands at 45 degrees: 40 × cos 45° = 28.3 both
    // ways, and the box around the 20 point square grows to 20 × √2 = 28.3.
    step(0.5);
    expectPicture({28.3, 28.3}, 28.3F);
    step(1);
    expectPicture({0, 40});
    // The red quarter lay at (-5, 5) from the centre of the picture; a quarter turn
    // counter-clockwise takes it to (-5, -5).
    EXPECT_TRUE(shows(kRoot + Point{-5, 35}, color::kRed));
    EXPECT_TRUE(shows(kRoot + Point{-5, 45}, color::kGreen));
}

TEST_F(SkeletonTest, FollowsCurvesSkinsAndSlotKeys) {
    figure->setAnimation(0, "ease", false);
    step(0.5);
    // The full shift is 200 × 0.5 = 100 points. At half the time the curve has covered only about
    // 0.16 of it, where a straight line would give 50. The stepped scale stays at 1 until its next
    // key, so the side is still 20.
    expectPicture({40 + 16, 0});

    figure->setAnimation(0, "idle", true);
    EXPECT_TRUE(figure->setSkin("big"));
    expectPicture({40, 0}, 40);

    figure->setAnimation(0, "swap", false);
    step(0.5);
    // The skin "big" has no "turned", so the picture comes from the default skin at its 20 points,
    // although "big" is still set.
    expectPicture({40, 0});
    // The top right quarter is red in the turned picture. Its alpha is halfway from ff to 00,
    // which over black leaves 128.
    EXPECT_TRUE(shows(kRoot + Point{45, 5}, {128, 0, 0}));
}

TEST_F(SkeletonTest, TakesTheNodesTintOpacityAndShader) {
    figure->setColor(color::kRed);
    figure->setOpacity(128);
    figure->setShader(Shader::get("return c.bgra;"));
    render();
    // Yellow under a red tint becomes red, the shader swaps red and blue, and the opacity halves
    // the result. The tint has to come before the shader: swapped first, yellow would lose its red
    // and the tint would leave black.
    EXPECT_TRUE(shows(kRoot + Point{45, -5}, {0, 0, 128}));
}

TEST_F(SkeletonTest, MixesAndLayersAnimations) {
    figure->setMix("reach", "idle", 0.2F);
    figure->setAnimation(0, "reach", true);
    figure->setAnimation(0, "idle", true);
    step(0.1);
    // "reach" holds the picture at 80 and "idle" at 40, so halfway through the mix of 0.2 seconds
    // it is at 60.
    expectPicture({60, 0});
    step(0.2);
    expectPicture({40, 0});

    // The higher track wins over track 0 while it plays. Once its single second has passed, the
    // idle pose below shows again.
    figure->setAnimation(2, "reach", false);
    expectPicture({80, 0});
    step(1.1);
    expectPicture({40, 0});
}

TEST_F(SkeletonTest, ReportsEventsInOrderEvenWhenAFrameCoversSeveralRounds) {
    figure->setAnimation(0, "attack", false);
    figure->addAnimation(0, "idle", true);
    EXPECT_FALSE(figure->setAnimation(0, "absent", false));
    // The attack ends with its last event at 0.25, and the queued idle fills the other 0.5 seconds
    // exactly once. The second hit overrides the number but keeps the string of the event's
    // definition.
    step(0.75);
    EXPECT_THAT(heard, ElementsAre("start attack", "event attack hit 1 blow", "event attack hit 2 blow",
                                   "complete attack 1", "end attack", "start idle", "complete idle 1"));

    heard.clear();
    figure->pauseNode();
    step(1);
    figure->resumeNode();
    // The sped-up time carries idle through two more rounds, each reported separately. The numbers
    // go on from round 1, and the second spent paused adds none.
    figure->setTimeScale(60);
    stepFrames();
    EXPECT_THAT(heard, ElementsAre("complete idle 2", "complete idle 3"));
}

TEST_F(SkeletonTest, TheListenerMayChangeAnimationsOrRemoveTheSkeleton) {
    reactions["event attack hit 1 blow"] = [this] { figure->setAnimation(0, "idle", false); };
    reactions["end idle"] = [this] { figure->setAnimation(0, "reach", false); };
    reactions["complete reach 1"] = [this] { figure->removeFromParent(); };
    const WeakPtr<Skeleton> alive = figure;
    figure->setAnimation(0, "attack", true);
    step(2);
    // The first hit replaces the attack, so its second hit at 0.25 is never heard, even though the
    // step covers it. Removing the figure during "complete reach 1" still lets "end reach" through
    // before the figure is destroyed.
    EXPECT_THAT(heard, ElementsAre("start attack", "event attack hit 1 blow", "end attack", "start idle",
                                   "complete idle 1", "end idle", "start reach", "complete reach 1", "end reach"));
    EXPECT_FALSE(alive);
}

TEST_F(SkeletonTest, BadFilesGiveNullAndOneLogLine) {
    const auto edited = [](std::string_view text, std::string_view from, std::string_view to) {
        // Only the first match is replaced, and the text must contain it, or replace throws.
        return std::string(text).replace(text.find(from), from.size(), to);
    };
    const std::string json(kJson);
    const std::string atlas(kAtlas);
    // Each pair has one fault: broken JSON, a bone that is its own parent, an unknown bone or
    // event, a number of the wrong type or beyond a float, a negative time, a short curve, a bad
    // colour, or an atlas without a needed region or image. Cutting six characters off the atlas
    // leaves its last size as a lone "4".
    const std::pair<std::string, std::string> cases[] = {
        {"", atlas},
        {"[1, 2]", atlas},
        {json.substr(0, json.size() / 2), atlas},
        {edited(json, R"("parent": "arm")", R"("parent": "hand")"), atlas},
        {edited(json, R"("bone": "hand")", R"("bone": "foot")"), atlas},
        {edited(json, R"("x": 80)", R"("x": "far")"), atlas},
        {edited(json, R"("x": 80)", R"("x": 1e300)"), atlas},
        {edited(json, R"("time": 0.25)", R"("time": -1)"), atlas},
        {edited(json, R"("name": "hit")", R"("name": "miss")"), atlas},
        {edited(json, "[0.5, 0, 1, 0.5]", "[0.5]"), atlas},
        {edited(json, "ffffff00", "white"), atlas},
        {json, ""},
        {json, atlas.substr(0, atlas.size() - 6)},
        {json, edited(atlas, "turned", "other")},
        {json, edited(atlas, "figure.png", "absent.png")},
    };

    for (const auto& [badJson, badAtlas] : cases) {
        // A fresh capture for each case keeps the count to the lines of that one load.
        const LogCapture log;
        folder().write("bad.json", badJson);
        folder().write("bad.atlas", badAtlas);
        EXPECT_EQ(Skeleton::create("bad.json", "bad.atlas"), nullptr) << badJson << badAtlas;
        EXPECT_EQ(log.count(), 1) << badJson << badAtlas;
    }
    const LogCapture log;
    EXPECT_EQ(Skeleton::create("absent.json", "figure.atlas"), nullptr);
    EXPECT_EQ(log.count(), 1);
}

}  // namespace
