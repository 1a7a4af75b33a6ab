/*
 * Draws small scenes and reads the pixels back, with colours and places chosen so that a wrong
 * blend, clip, flip or order changes a probed point. Tests put nodes on the stage, call render,
 * then ask shows for the colour at a point or inkBounds for the area drawn on. Positions are in
 * points with y upwards, and pictures have two pixels to a point, so most expected numbers can be
 * worked out by hand.
 */
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using namespace engine::color;

namespace {

class DrawingTest : public PixelTest {
protected:
    static LayerColor* box(Color color, const Rect& rect) {
        LayerColor* layer = LayerColor::create(color, rect.size);
        layer->setPosition(rect.origin);
        return layer;
    }

    /// A sprite whose bottom left corner is at the position.
    static Sprite* spriteOf(Image image, Point position = {}) {
        Sprite* sprite = Sprite::createWithTexture(Texture::createFromImage(std::move(image)));
        sprite->setAnchorPoint(anchor::kBottomLeft);
        sprite->setPosition(position);
        return sprite;
    }
};

TEST_F(DrawingTest, PicturesAreUprightAtHalfTheirPixelSizeAndFlipInPlace) {
    Sprite* sprite = stage(spriteOf(quarters(80), {10, 20}));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    sprite->setContentSize({200, 200});
    render();
    // The 80 pixels make 40 points, and the content size set above must not stretch the picture.
    EXPECT_EQ(inkBounds(), Rect(10, 20, 40, 40));
    EXPECT_TRUE(shows({15, 55}, kRed));
    EXPECT_TRUE(shows({45, 25}, kYellow));

    sprite->setFlippedX(true);
    render();
    EXPECT_TRUE(shows({15, 55}, kGreen));
    sprite->setFlippedY(true);
    render();
    EXPECT_TRUE(shows({15, 55}, kYellow));
    EXPECT_EQ(inkBounds(), Rect(10, 20, 40, 40));
}

TEST_F(DrawingTest, BlendsAlphaOpacityAndTint) {
    stage(box({0, 0, 200}, {0, 0, 320, 100}));
    stage(spriteOf({40, 40, {255, 0, 0, 128}}, {0, 0}));
    Sprite* faded = stage(spriteOf({40, 40, kWhite}, {50, 0}));
    faded->setColor(kGreen);
    faded->setOpacity(64);
    faded->addChild(box(kRed, {0, 30, 10, 10}));
    stage(spriteOf({40, 40, {255, 0, 100, 128}}, {100, 0}))->setBlendFunc(BlendFunc::additive());

    render();
    // Alpha 128 is about half: red 255 * 0.5 = 128 over blue 200 * 0.5 = 100. Opacity 64 is about
    // a quarter: green 64 over blue 200 * 0.75 = 150. Additive blending keeps the whole 200 and
    // puts 100 * 0.5 = 50 on top, which gives 250.
    EXPECT_TRUE(shows({10, 10}, {128, 0, 100}));
    EXPECT_TRUE(shows({60, 10}, {0, 64, 150}));
    EXPECT_TRUE(shows({55, 35}, kRed)) << "opacity and tint must not reach children";
    EXPECT_TRUE(shows({110, 10}, {128, 0, 250}));
}

// With one bit of alpha, a pixel at least half opaque shows its own colour whole, and a fainter one nothing.
TEST_F(DrawingTest, OneBitOfAlphaShowsAColourWholeOrNothing) {
    Image image(40, 20, {255, 0, 0, 160});
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x) image.at(x, y) = {0, 255, 0, 100};
    }
    stage(box({0, 0, 200}, {0, 0, 320, 100}));
    Sprite* sprite = stage(Sprite::createWithTexture(
        TextureCache::getInstance()->addImage(saveImage("hard.png", image), PixelFormat::kRgb5A1)));
    sprite->setAnchorPoint(anchor::kBottomLeft);
    render();
    // Alpha 160 lies above the half, so red comes out as 255 and is not scaled down to 160; alpha
    // 100 lies below, so the box behind shows.
    EXPECT_TRUE(shows({5, 5}, kRed));
    EXPECT_TRUE(shows({15, 5}, {0, 0, 200}));
}

TEST_F(DrawingTest, NearestSamplingAffectsOnlyTheSpriteThatAsks) {
    Sprite* hard = stage(spriteOf(quarters(2)));
    Sprite* soft = stage(Sprite::createWithFrame(hard->getFrame()));
    soft->setPosition(150, 50);
    hard->setScale(100);
    soft->setScale(100);
    hard->setNearestSampling(true);
    render();
    // Both sprites use one texture, so the sampling can't be left as a lasting setting of that
    // texture. Each is 1 point enlarged to 100; just beside the middle, nearest sampling gives
    // pure red, while smooth sampling mixes red and green about evenly.
    EXPECT_TRUE(shows({49, 90}, kRed));
    EXPECT_TRUE(shows({149.5, 90}, {128, 127, 0}));
}

TEST_F(DrawingTest, GlobalOrderBeatsTheTreeButIsNotInheritedAndStaysUnderTheOverlay) {
    LayerColor* lifted = stage(box(kRed, {0, 0, 30, 10}));
    lifted->setGlobalZOrder(5);
    lifted->addChild(box(kYellow, {0, 20, 10, 10}));
    stage(box(kGreen, {0, 0, 50, 50}), 9);
    Director::getInstance()->getOverlay()->addChild(box(kBlue, {20, 0, 10, 10}));
    render();
    EXPECT_TRUE(shows({5, 5}, kRed));
    // The yellow child lies at this point but does not share its parent's global order, so the
    // green box with local order 9 covers it.
    EXPECT_TRUE(shows({5, 25}, kGreen));
    EXPECT_TRUE(shows({25, 5}, kBlue));
}

TEST_F(DrawingTest, SpritesOfOneTextureShareADrawCallAsFarAsIndicesReach) {
    SpriteFrame* frame = spriteOf({2, 2, kRed})->getFrame();
    const auto addSprites = [&](int count) {
        for (int i = 0; i < count; ++i) stage(Sprite::createWithFrame(frame))->setPosition(0.5, 0.5);
    };
    addSprites(2000);
    render();
    EXPECT_EQ(window().getDrawCalls(), 1);

    addSprites(15000);
    stage(Sprite::createWithFrame(frame))->setPosition(99.5, 99.5);
    render();
    // A sprite has four corners, and sixteen-bit indices reach 65536 of them, or 16384 sprites.
    // Here 17001 are drawn, so a second call is needed; the last sprite, from 99 to 100, proves
    // that none were cut off at the end.
    EXPECT_EQ(window().getDrawCalls(), 2);
    EXPECT_EQ(inkBounds(), Rect(0, 0, 100, 100));
}

TEST_F(DrawingTest, ClipsNestUnderScaleAndMovement) {
    ClippingNode* outer = stage(ClippingNode::create({50, 50}));
    outer->setPosition(20, 30);
    outer->setScale(2);
    ClippingNode* inner = ClippingNode::create({100, 20});
    inner->setPosition(10, 40);
    inner->addChild(box(kRed, {-500, -500, 1000, 1000}));
    outer->addChild(inner);
    render();
    // On screen outer covers x 20 to 120 and y 30 to 130. Inner starts at 20 + 10 * 2 = 40 and 30
    // + 40 * 2 = 110, so the overlap is 80 wide and 20 high.
    EXPECT_EQ(inkBounds(), Rect(40, 110, 80, 20));

    inner->setPosition(-90, 0);
    render();
    EXPECT_EQ(inkBounds(), Rect(20, 30, 20, 40));

    inner->setPosition(60, 0);
    outer->addChild(box(kGreen, {45, 45, 20, 20}));
    stage(box(kBlue, {200, 200, 10, 10}));
    render();
    // Inner now lies wholly outside outer and shows nothing. The green box is cut to x 110 to 120
    // and y 120 to 130, and the blue one, under no clip, extends the bounds to 210.
    EXPECT_EQ(inkBounds(), Rect(110, 120, 100, 90)) << "each clip must end with its node";
    EXPECT_TRUE(shows({125, 125}, kBlack));
}

TEST_F(DrawingTest, NineSliceKeepsItsBorders) {
    // A white panel with a red border of 2 points at the left, green 4 at the right and blue 6 at the top.
    Image image(40, 40, kWhite);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) image.at(x, y) = x < 4 ? kRed : x >= 32 ? kGreen : y < 12 ? kBlue : kWhite;
    }
    saveImage("panel.png", image);
    const auto show = [&](const Rect& middle, Size size) {
        scene()->removeAllChildren();
        NineSlice* panel = stage(NineSlice::create("panel.png", {0, 0, 20, 20}, middle));
        panel->setAnchorPoint(anchor::kBottomLeft);
        panel->setContentSize(size);
        render();
        EXPECT_EQ(inkBounds(), Rect({}, size));
    };

    // The middle's y counts from the top, so 3 points at the left, 7 at the top and 20 - 3 - 12 =
    // 5 at the right stay unstretched. The 6 blue points therefore still end at 100 - 6 = 94.
    show({3, 7, 12, 10}, {200, 100});
    EXPECT_TRUE(shows({1.5, 50}, kRed));
    EXPECT_TRUE(shows({2.5, 50}, kWhite));
    EXPECT_TRUE(shows({195.5, 50}, kWhite));
    EXPECT_TRUE(shows({196.5, 50}, kGreen));
    EXPECT_TRUE(shows({100, 94.5}, kBlue));
    EXPECT_TRUE(shows({100, 93.5}, kWhite));

    show({5, 7, 25, 10}, {200, 100});
    EXPECT_TRUE(shows({195.5, 50}, kWhite)) << "a middle that overruns must not stretch the far border";
    // The side borders alone take 3 + 5 = 8 points, and still a panel 4 wide must not draw beyond
    // its size.
    show({3, 7, 12, 10}, {4, 4});
}

TEST_F(DrawingTest, RadialProgressSweepsFromTwelveOClock) {
    ProgressTimer* timer = stage(ProgressTimer::create(spriteOf(quarters(200))));
    timer->setPosition(100, 100);
    // Points at 20, 70, 110, 160, 200, 250, 290 and 340 degrees, with the picture's colour at each.
    const std::vector<std::pair<Point, Color>> probes{{{115, 142}, kGreen}, {{142, 115}, kGreen}, {{142, 85}, kYellow},
                                                      {{115, 58}, kYellow}, {{85, 58}, kBlue},    {{58, 85}, kBlue},
                                                      {{58, 115}, kRed},    {{85, 142}, kRed}};

    for (const bool reverse : {false, true}) {
        for (size_t eighths = 0; eighths <= 8; ++eighths) {
            timer->setReverseDirection(reverse);
            timer->setPercentage(12.5f * static_cast<float>(eighths));
            render();
            for (size_t i = 0; i < probes.size(); ++i) {
                // Probe i lies within eighth i of the turn, counted from 0. So three eighths show
                // probes 0, 1 and 2, and in reverse 7, 6 and 5.
                const bool swept = (reverse ? 7 - i : i) < eighths;
                EXPECT_TRUE(shows(probes[i].first, swept ? probes[i].second : kBlack)) << eighths << " " << reverse;
            }
        }
    }
}

TEST_F(DrawingTest, BarsUncoverThePictureFromTheirMidpoint) {
    struct Case {
        Point midpoint;
        Point rate;
        float percentage;
        Rect shown;
    };
    // A bar grows from its midpoint along the axis whose rate is 1 and is full along the other. So
    // 25 percent from midpoint 1 shows x 75 to 100. A percentage of 250 counts as 100, and one
    // that is not a number shows nothing.
    for (const Case& bar : {Case{{0, 0}, {1, 0}, 30, {0, 0, 30, 100}}, Case{{0.5, 0}, {0, 1}, 60, {0, 0, 100, 60}},
                            Case{{1, 0}, {1, 0}, 25, {75, 0, 25, 100}}, Case{{0, 0}, {1, 0}, 250, {0, 0, 100, 100}},
                            Case{{0, 0}, {1, 0}, NAN, {}}}) {
        scene()->removeAllChildren();
        ProgressTimer* timer = stage(ProgressTimer::createBar(spriteOf(quarters(200)), bar.midpoint, bar.rate));
        timer->setAnchorPoint(anchor::kBottomLeft);
        timer->setPercentage(bar.percentage);
        render();
        EXPECT_EQ(inkBounds(), bar.shown) << bar.percentage;
        if (bar.shown.contains({29, 10})) {
            // Were the picture squeezed into the 30 points of the first bar, x 29 would show its
            // right half, which is yellow at the bottom.
            EXPECT_TRUE(shows({29, 10}, kBlue)) << "cut, not squeezed";
        }
    }
}

TEST_F(DrawingTest, ShadersApplyToTheirNodeAndABrokenOneDrawsPlainly) {
    const LogCapture log;
    const char* const kSwap = "return vec4(c.g, c.r, c.b, c.a);";
    EXPECT_EQ(Shader::get(kSwap), Shader::get(std::string(kSwap)));
    stage(spriteOf({20, 20, kRed}, {0, 0}))->setShader(Shader::get(kSwap));
    stage(spriteOf({20, 20, kRed}, {20, 0}));
    stage(spriteOf({20, 20, kRed}, {40, 0}))->setShader(Shader::get("nonsense"));
    render();
    render();
    EXPECT_TRUE(shows({5, 5}, kGreen));
    EXPECT_TRUE(shows({25, 5}, kRed));
    EXPECT_TRUE(shows({45, 5}, kRed));
    // Two frames were drawn, so a broken shader that logged on each use would count more than one.
    EXPECT_EQ(log.count(), 1);
}

TEST_F(DrawingTest, ARenderTargetKeepsItsAlphaAndWhatWasPaintedAtTheTime) {
    stage(box(kWhite, {0, 0, 320, 480}));
    RenderTarget* dim = stage(RenderTarget::create({100, 100}));
    dim->setPosition(50, 50);
    dim->clear({0, 0, 0, 153});
    LayerColor* hole = box(kBlack, {10, 10, 20, 20});
    hole->setBlendFunc(BlendFunc::erase());
    dim->paint(hole);
    // Moving the hole after painting must not move the erased patch. Elsewhere alpha 153, or 0.6,
    // remains, so the white behind shows as 255 * 0.4 = 102.
    hole->setPosition(60, 10);
    render();
    EXPECT_TRUE(shows({20, 20}, kWhite));
    EXPECT_TRUE(shows({70, 20}, {102, 102, 102}));
    EXPECT_TRUE(shows({20, 80}, {102, 102, 102}));

    ClippingNode* clip = ClippingNode::create({100, 20});
    clip->addChild(hole);
    dim->paint(clip);
    render();
    // The hole now starts at 60, 10 and the clip ends at y 20, so y 15 is erased and y 25 is not.
    // The earlier patch stays, since painting adds to what the target holds.
    EXPECT_TRUE(shows({20, 20}, kWhite));
    EXPECT_TRUE(shows({70, 15}, kWhite));
    EXPECT_TRUE(shows({70, 25}, {102, 102, 102}));
}

// Targets share the driver's means of drawing into a picture, and a dropped one gives back its picture's handle.
TEST_F(DrawingTest, ARenderTargetKeepsItsPictureWhileOthersArePaintedDroppedAndMade) {
    constexpr Color kDimmed{102, 102, 102};
    stage(box(kWhite, {0, 0, 320, 480}));
    RenderTarget* dim = stage(RenderTarget::create({320, 480}));
    dim->setPosition(160, 240);
    dim->clear({0, 0, 0, 153});
    render();
    ASSERT_TRUE(shows({20, 20}, kDimmed));

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        RenderTarget* other = stage(RenderTarget::create({40, 40}));
        other->setPosition(300, 460);
        ClippingNode* clip = ClippingNode::create({20, 40});
        clip->addChild(box(kRed, {0, 0, 40, 40}));
        other->paint(clip);
        stage(spriteOf({20, 20, kRed}, {0, 440}))->setShader(Shader::get("return vec4(c.g, c.r, c.b, c.a);"));
        render();
        EXPECT_TRUE(shows({290, 470}, kRed));
        EXPECT_TRUE(shows({310, 470}, kDimmed));
        EXPECT_TRUE(shows({5, 445}, kGreen));
        EXPECT_TRUE(shows({20, 20}, kDimmed));
        EXPECT_TRUE(shows({160, 300}, kDimmed));
        // Letting frames pass after the removal gives the target time to be freed before the next
        // round makes another, which may then receive the same handle.
        other->removeFromParent();
        stepFrames();
    }
    stepFrames(240);
    render();
    EXPECT_TRUE(shows({20, 20}, kDimmed));
    EXPECT_TRUE(shows({310, 470}, kDimmed));
}

TEST_F(DrawingTest, AMaskedSpriteOutlivesItsTargetAndSources) {
    RenderTarget* target = RenderTarget::create({40, 40});
    target->paint(spriteOf({80, 20, kWhite}, {0, 30}));
    Sprite* picture = spriteOf(quarters(80));
    // The white strip painted first leaves alpha just at y 30 to 40. With the target's alpha as
    // the source factor and zero for what was there, the picture survives within that strip alone.
    picture->setBlendFunc({BlendFactor::kDestinationAlpha, BlendFactor::kZero});
    target->paint(picture);
    stage(target->createSprite())->setPosition(20, 20);
    // Neither the target nor its sources are on the stage, so these frames may free them; the
    // sprite must keep the painted picture by itself.
    stepFrames();

    render();
    EXPECT_EQ(inkBounds(), Rect(0, 30, 40, 10));
    EXPECT_TRUE(shows({5, 35}, kRed));
    EXPECT_EQ(RenderTarget::create({0, 40}), nullptr);
}

}  // namespace
