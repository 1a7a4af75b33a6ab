/*
 * Checks how pictures and sprite sheets get from files through the texture and frame caches to the
 * screen, and when a texture is shared, kept, dropped or read again. Tests write images and plists
 * to the test's folder, load them by name, and judge the result by sizes, texture pointers, log
 * lines or rendered colours. Two pixels make one point, so an 80-pixel picture covers 40 points,
 * and y runs upwards on the screen. The lifetime tests turn on who still holds a texture, and on
 * whether a purge or a new search path came between writing a file and loading it again.
 */
#include <SDL2/SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/render/Gpu.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "engine/text/AtlasLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using namespace engine::color;

namespace {

class SheetTest : public PixelTest {
protected:
    // Each test starts with this picture, which writeSheet names by default. Its quarters are red
    // and green above, blue and yellow below.
    SheetTest() { saveImage("art.png", quarters(80)); }
    // The limits are set on the current Gpu and not on the fixture, so a test's budget or ceiling
    // of 0 could otherwise reach the tests after it.
    ~SheetTest() override {
        gpu().setReloadableBudget(Gpu::kDefaultReloadableBudget);
        gpu().setScreenCeiling(Gpu::kDefaultScreenCeiling);
    }

    // The window is asked for first, so that there is a current Gpu to dereference.
    static Gpu& gpu() {
        window();
        return *Gpu::getCurrent();
    }

    // Gives one key and its dict, ready to be joined with others. The rect is in pixels from the
    // sheet's top left, with the size of the upright picture even if it lies rotated; more is raw
    // plist text that goes inside the dict.
    static std::string frame(std::string_view name, std::string_view rect, std::string_view more = "") {
        return fmt::format("<key>{}</key><dict><key>frame</key><string>{}</string>{}</dict>", name, rect, more);
    }

    // Returns the name it was given, so that the call can stand inside addSheet. Writing alone
    // loads nothing, and writing the same name again replaces the file.
    std::string writeSheet(const std::string& file, std::string_view frames, std::string_view image = "art.png") {
        folder().write(file, fmt::format("<plist><dict><key>frames</key><dict>{}</dict><key>metadata</key><dict>"
                                         "<key>textureFileName</key><string>{}</string></dict></dict></plist>",
                                         frames, image));
        return file;
    }

    /// A green JPEG file of 64 × 32 pixels.
    std::string jpeg() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 255, 0));
        IMG_SaveJPG(surface, (folder().path() / "photo.jpg").c_str(), 95);
        SDL_FreeSurface(surface);
        // The bytes let a caller cut or damage a copy, while the file itself stays loadable as
        // photo.jpg.
        return files::read("photo.jpg").value();
    }

    SpriteFrameCache& frames_ = *SpriteFrameCache::getInstance();
    TextureCache& textures_ = *TextureCache::getInstance();
};

TEST_F(SheetTest, RestoresTrimmedAndRotatedFrames) {
    // The picture is 40 wide and 80 high, so it lies on the sheet as a band 80 wide and 40 high.
    ASSERT_TRUE(frames_.addSheet(
        writeSheet("a.plist", frame("turned", "{{0,20},{40,80}}",
                                    "<key>rotated</key><true/><key>offset</key><string>{10,-4}</string>"
                                    "<key>sourceSize</key><string>{100,100}</string>"))));
    Sprite* sprite = stage(Sprite::createWithFrameName("turned"));
    sprite->setAnchorPoint(anchor::kBottomLeft);
    EXPECT_EQ(sprite->getContentSize(), Size(50, 50));
    EXPECT_EQ(sprite->getImageName(), "turned");
    render();
    // The source is 50 points square with its centre at 25,25. The offset of 10,-4 pixels moves
    // the trimmed part by 5,-2 points to 30,23, and half of its 20 by 40 points back from there
    // gives the corner 20,3.
    EXPECT_EQ(inkBounds(), Rect(20, 3, 20, 40));
    // Turning the band upright brings its right end to the top: green, at the band's upper right,
    // becomes the upper left, and red, at its upper left, becomes the lower left.
    EXPECT_TRUE(shows({22, 40}, kGreen));
    EXPECT_TRUE(shows({38, 40}, kYellow));
    EXPECT_TRUE(shows({22, 6}, kRed));

    sprite->setFlippedX(true);
    render();
    // The flip mirrors the trimmed margins too: the centre goes from 30 to 50 - 30 = 20, so the
    // left edge lies at 10.
    EXPECT_EQ(inkBounds(), Rect(10, 3, 20, 40));
}

TEST_F(SheetTest, AHalfDepthSheetOfAnOddWidthDrawsItsColoursInPlace) {
    saveImage("odd.png", quarters(81));  // Rows of 162 bytes, which end between words.
    ASSERT_TRUE(
        frames_.addSheet(writeSheet("odd.plist", frame("odd", "{{0,0},{81,81}}"), "odd.png"), PixelFormat::kRgba4444));
    stage(Sprite::createWithFrameName("odd"))->setAnchorPoint(anchor::kBottomLeft);
    render();
    EXPECT_TRUE(shows({5, 35}, kRed));
    EXPECT_TRUE(shows({35, 35}, kGreen));
    EXPECT_TRUE(shows({5, 5}, kBlue));
    EXPECT_TRUE(shows({35, 5}, kYellow));
}

TEST_F(SheetTest, SpritesKeepTheirPicturesAfterEviction) {
    frames_.addSheet(writeSheet("a.plist", frame("red", "{{0,0},{40,40}}")));
    Sprite* sprite = stage(Sprite::createWithFrameName("red"));
    sprite->setPosition(10, 10);
    // A weak pointer, since a strong one would keep the texture alive and spoil the check at the
    // end.
    const WeakPtr<Texture> texture = sprite->getTexture();
    // The sheet and a sprite made from the plain file name share one texture.
    EXPECT_EQ(Sprite::create("art.png")->getTexture(), texture.get());

    // Both caches must let go: the first drops the frames, the second the picture. What is left is
    // the reference of the sprite on stage.
    frames_.removeSheet("a.plist");
    textures_.removeTexture("art.png");
    stepFrames();
    EXPECT_EQ(Sprite::createWithFrameName("red"), nullptr);
    EXPECT_EQ(textures_.getTexture("art.png"), nullptr);
    render();
    EXPECT_TRUE(shows({10, 10}, kRed));

    // With the sprite goes the last holder, so the texture dies, and the sheet has to load from
    // its file again.
    sprite->removeFromParent();
    stepFrames();
    render();
    EXPECT_EQ(texture.get(), nullptr);
    EXPECT_TRUE(frames_.addSheet("a.plist"));
    EXPECT_NE(frames_.getFrame("red"), nullptr);
}

TEST_F(SheetTest, AFileWhoseTextureStillLivesGetsItBack) {
    frames_.addSheet(writeSheet("a.plist", frame("red", "{{0,0},{40,40}}")));
    // Held here because the sprite is not on stage; its reference is what keeps the texture alive
    // once both caches are empty.
    const RefPtr<Sprite> sprite = Sprite::createWithFrameName("red");
    frames_.removeSheet("a.plist");
    textures_.removeTexture("art.png");
    EXPECT_TRUE(frames_.addSheet("a.plist"));
    EXPECT_EQ(frames_.getFrame("red")->getTexture(), sprite->getTexture());
    EXPECT_EQ(textures_.getTexture("art.png"), sprite->getTexture());
}

TEST_F(SheetTest, AFileReplacedSinceItsTextureWasMadeGetsANewOne) {
    frames_.addSheet(writeSheet("a.plist", frame("red", "{{0,0},{40,40}}")));
    // Keeps the old texture alive past the removal from the stage. The pointers compared below
    // therefore belong to two living textures, and a reused address cannot blur the result.
    const RefPtr<Sprite> sprite = stage(Sprite::createWithFrameName("red"));
    render();
    sprite->removeFromParent();
    frames_.removeSheet("a.plist");
    textures_.removeTexture("art.png");
    saveImage("art.png", Image(80, 80, kBlue));
    // The purge makes the difference from the test before: after it, a living texture of the same
    // name no longer stands for the file.
    files::purge();

    EXPECT_TRUE(frames_.addSheet("a.plist"));
    EXPECT_NE(frames_.getFrame("red")->getTexture(), sprite->getTexture());
    stage(Sprite::createWithFrameName("red"))->setPosition(10, 10);
    render();
    EXPECT_TRUE(shows({10, 10}, kBlue));
}

TEST_F(SheetTest, PicturesLetGoOverTheCeilingAreReadAgainFromTheirFiles) {
    // With both limits at 0, any picture is over them, so only the time since it was last drawn
    // decides what is let go.
    gpu().setReloadableBudget(0);
    gpu().setScreenCeiling(0);
    Sprite* shown = stage(Sprite::create(saveImage("shown.png", Image(20, 20, kRed))));
    Sprite* hidden = stage(Sprite::create(saveImage("hidden.png", Image(20, 20, kRed))));
    shown->setPosition(10, 10);
    hidden->setPosition(40, 10);
    render();

    hidden->setVisible(false);
    step(1);
    render();
    step(1.5);
    render();  // Only the hidden one has not been drawn for two seconds.
    // The new colours show which texture was read again: the shown one was drawn 1.5 seconds
    // before the last render and stays red, the hidden one was last drawn 2.5 seconds before and
    // comes back blue. No purge follows, so the files still count as those the textures came from.
    saveImage("shown.png", Image(20, 20, kGreen));
    saveImage("hidden.png", Image(20, 20, kBlue));
    hidden->setVisible(true);
    render();
    EXPECT_TRUE(shows({10, 10}, kRed));
    EXPECT_TRUE(shows({40, 10}, kBlue));
}

TEST_F(SheetTest, APictureMadeBeforeItsFilesChangedIsKept) {
    // What an update replaces may no longer match the frames read with the picture, or even its size.
    gpu().setReloadableBudget(0);
    gpu().setScreenCeiling(0);
    Sprite* sprite = stage(Sprite::create(saveImage("old.png", Image(20, 20, kRed))));
    sprite->setPosition(10, 10);
    render();
    saveImage("old.png", Image(20, 20, kBlue));
    // After the purge, old.png may be another picture than the one on the Gpu. Hiding it for 2.5
    // seconds would otherwise be enough to let it go, as in the test above.
    files::purge();

    sprite->setVisible(false);
    step(2.5);
    render();
    sprite->setVisible(true);
    render();
    EXPECT_TRUE(shows({10, 10}, kRed));
}

TEST_F(SheetTest, OverTheBudgetOnlyPicturesOfEarlierScenesAreLetGo) {
    // The ceiling keeps its default here, so being undrawn for long is not enough: the picture
    // must also belong to an earlier scene.
    gpu().setReloadableBudget(0);
    // The reference carries the sprite over the change of scene, so that it can be put into the
    // next one with its old texture.
    const RefPtr<Sprite> earlier = stage(Sprite::create(saveImage("earlier.png", Image(20, 20, kRed))));
    earlier->setPosition(10, 10);
    render();

    step(1);
    Scene* next = Scene::create();
    Sprite* current = Sprite::create(saveImage("current.png", Image(20, 20, kRed)));
    current->setPosition(40, 10);
    next->addChild(current);
    Director::getInstance()->replaceScene(next);
    stepFrames();
    render();
    current->setVisible(false);
    step(2.5);
    render();  // Neither is drawn, and the running scene's picture has not been for over two seconds.

    saveImage("earlier.png", Image(20, 20, kBlue));
    saveImage("current.png", Image(20, 20, kGreen));
    earlier->removeFromParent();
    next->addChild(earlier);
    current->setVisible(true);
    render();
    // The earlier picture was let go and is read again as blue. The current one was hidden for 2.5
    // seconds as well, yet still shows the red it was loaded with.
    EXPECT_TRUE(shows({10, 10}, kBlue));
    EXPECT_TRUE(shows({40, 10}, kRed));

    // Within the running scene, a screen that the scene says is new counts as a scene of its own.
    stepFrames();
    Director::getInstance()->markNewScreen();
    earlier->setVisible(false);
    // This render draws the current picture but not the earlier one, so after the mark only the
    // earlier one counts as left over from another screen.
    render();
    saveImage("earlier.png", Image(20, 20, kYellow));
    saveImage("current.png", Image(20, 20, kBlue));
    earlier->setVisible(true);
    render();
    EXPECT_TRUE(shows({10, 10}, kYellow));
    EXPECT_TRUE(shows({40, 10}, kRed));
}

TEST_F(SheetTest, ASharedNameBelongsToTheFirstSheetStillLoaded) {
    frames_.addSheet(writeSheet("a.plist", frame("icon", "{{0,0},{2,2}}")));
    frames_.addSheet(writeSheet("b.plist", frame("icon", "{{0,0},{4,4}}")));
    // Sizes tell the sheets apart: 2 pixels are 1 point in a.plist, 4 pixels are 2 points in
    // b.plist. The later sheet does not take the name over, but its frame steps in once the first
    // is removed.
    EXPECT_EQ(frames_.getFrame("icon")->getSize(), Size(1, 1));
    frames_.removeSheet("a.plist");
    EXPECT_EQ(frames_.getFrame("icon")->getSize(), Size(2, 2));
}

TEST_F(SheetTest, AnAssetUpdateReplacesCachedFiles) {
    frames_.addSheet(writeSheet("a.plist", frame("icon", "{{0,0},{2,2}}")));
    std::filesystem::create_directory(folder().path() / "update");
    writeSheet("update/a.plist", frame("icon", "{{0,0},{4,4}}"));
    saveImage("update/art.png", quarters(8));
    // Nothing is removed from the caches. The new path makes a.plist and art.png resolve to other
    // files, and this alone must make addSheet and Sprite::create load them.
    files::prependSearchPath((folder().path() / "update").string());

    frames_.addSheet("a.plist");
    EXPECT_EQ(frames_.getFrame("icon")->getSize(), Size(2, 2));
    EXPECT_EQ(Sprite::create("art.png")->getContentSize(), Size(4, 4));
}

// The asset check at every sign-in puts the downloads' folder first and purges, though it may have changed nothing that
// a screen shows: what the cache holds still answers its names, without a read.
TEST_F(SheetTest, WhatTheCacheHoldsOutlivesAChangeOfSearchPaths) {
    frames_.addSheet(writeSheet("a.plist", frame("icon", "{{0,0},{2,2}}")));
    Texture* picture = textures_.addImage(saveImage("picture.png", Image(4, 4, kRed)));
    Texture* sheet = frames_.getFrame("icon")->getTexture();
    int reads = 0;
    // Counts reads from here on, after the first loads. It refers to a local variable, so it has
    // to be taken off before the test returns; the checks between are EXPECTs, which do not leave
    // the function early.
    files::setAssetReadObserver([&reads](files::AssetKind, std::string_view) { ++reads; });
    std::filesystem::create_directory(folder().path() / "downloads");
    files::prependSearchPath((folder().path() / "downloads").string());
    files::purge();

    // The new folder is empty, so each name still leads to the same file and must give the same
    // pointer.
    EXPECT_EQ(textures_.addImage("picture.png"), picture);
    EXPECT_EQ(textures_.addImage("art.png"), sheet);
    EXPECT_TRUE(frames_.addSheet("a.plist"));
    EXPECT_EQ(frames_.getFrame("icon")->getTexture(), sheet);
    files::setAssetReadObserver({});
    EXPECT_EQ(reads, 0);
}

// As after falling back from a broken asset package: the same names, other files.
TEST_F(SheetTest, ReloadedSheetsShowWhatTheirFilesHoldNowInTheirOrder) {
    frames_.addSheet(writeSheet("a.plist", frame("icon", "{{0,0},{2,2}}")));
    frames_.addSheet(writeSheet("b.plist", frame("icon", "{{0,0},{4,4}}") + frame("other", "{{0,0},{4,4}}")));
    writeSheet("a.plist", frame("icon", "{{0,0},{8,8}}"));
    saveImage("art.png", Image(80, 80, kBlue));
    std::filesystem::remove(folder().path() / "b.plist");
    files::purge();

    // Without this the reloaded sheet could be given the old art.png, whose texture the cache
    // still holds.
    textures_.removeAllTextures();
    const LogCapture log;
    frames_.reloadSheets();
    // The 8 pixels now in a.plist give 4 points. A size of 1 would be its old frame, a size of 2
    // the one from b.plist.
    EXPECT_EQ(frames_.getFrame("icon")->getSize(), Size(4, 4));
    EXPECT_EQ(frames_.getFrame("other"), nullptr);
    EXPECT_EQ(log.count(), 1) << "the sheet that is gone";
    stage(Sprite::createWithFrameName("icon"))->setPosition(10, 10);
    render();
    EXPECT_TRUE(shows({10, 10}, kBlue));
}

TEST_F(SheetTest, APreloadedPictureIsDroppedOnceTheSearchPathsChange) {
    textures_.preload("art.png");
    stage(Sprite::create("art.png"))->setAnchorPoint(anchor::kBottomLeft);
    render();
    EXPECT_TRUE(shows({5, 35}, kRed));
    EXPECT_TRUE(shows({35, 5}, kYellow));

    // An asset update may have replaced the file that was read.
    saveImage("late.png", quarters(80));
    textures_.preload("late.png");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // Time for the worker to read the first one.
    saveImage("late.png", Image(80, 80, kBlue));
    // No update folder exists in this test: the change of paths by itself must drop what the
    // worker has read.
    files::prependSearchPath((folder().path() / "update").string());
    // Order 1 puts it in front of the first sprite, which covers the same 40 points and is red at
    // the point checked.
    stage(Sprite::create("late.png"), 1)->setAnchorPoint(anchor::kBottomLeft);
    render();
    EXPECT_TRUE(shows({5, 35}, kBlue));
}

TEST_F(SheetTest, ReadsJpeg) {
    jpeg();
    stage(Sprite::create("photo.jpg"))->setPosition(16, 8);
    render();
    EXPECT_EQ(inkBounds(), Rect(0, 0, 32, 16));
    EXPECT_TRUE(shows({16, 8}, kGreen));
}

TEST_F(SheetTest, AtlasLabelsPickGlyphsRowByRow) {
    // The picture is 40 points wide, so it holds two glyphs of 20 points in each of two rows.
    // Counting from the zero at the upper left, 3 is the lower right quarter, yellow. The dash and
    // the 9 have no glyph but still take up their 20 points.
    AtlasLabel* label = stage(AtlasLabel::create("3-09", "art.png", {20, 20}));
    EXPECT_EQ(label->getContentSize(), Size(80, 20));
    render();
    EXPECT_TRUE(shows({10, 10}, kYellow));
    EXPECT_TRUE(shows({30, 10}, kBlack));
    EXPECT_TRUE(shows({50, 10}, kRed));
    EXPECT_TRUE(shows({70, 10}, kBlack));
}

TEST_F(SheetTest, BadImagesGiveNullAndOneLogLine) {
    const std::string png = files::read("art.png").value();
    const std::string photo = jpeg();
    std::string flipped = png;
    // One changed bit leaves the length and the signature as they were, so it takes a PNG checksum
    // to notice it.
    flipped[png.size() / 2] ^= 1;
    // A complete PNG file, refused for its width of 20000 pixels.
    saveImage("huge.png", {20000, 1});

    const std::vector<std::string> bad{"",
                                       "not an image",
                                       png.substr(0, 8),
                                       png.substr(0, png.size() / 2),
                                       png.substr(0, png.size() - 1),
                                       flipped,
                                       files::read("huge.png").value(),
                                       photo.substr(0, 30),
                                       photo.substr(0, photo.size() - 10)};
    for (size_t i = 0; i < bad.size(); ++i) {
        // Each input goes under the same name, so a failure may not be remembered in silence:
        // every round has to log anew.
        folder().write("bad.png", bad[i]);
        const LogCapture log;
        EXPECT_EQ(Sprite::create("bad.png"), nullptr) << i;
        EXPECT_EQ(log.count(), 1) << i;
    }

    const LogCapture log;
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(NineSlice::create("absent.png"), nullptr);
    EXPECT_EQ(SpriteBatch::create("absent.png"), nullptr);
    EXPECT_EQ(log.count(), 3);
}

TEST_F(SheetTest, DamageAnywhereInAJpegIsSurvived) {
    const LogCapture log;
    const std::string photo = jpeg();
    for (size_t i = 0; i < photo.size(); ++i) {
        std::string damaged = photo;
        // Inverting all eight bits makes sure that the byte really changes. Damage may leave a
        // picture that still decodes, so null is not demanded; but if one comes out, it must have
        // the size that measure reads from the same bytes.
        damaged[i] = static_cast<char>(~damaged[i]);
        if (const auto image = Image::decode(damaged)) {
            EXPECT_EQ(image->getSize(), Image::measure(damaged));
        }
    }
}

TEST_F(SheetTest, BadSheetsGiveFalseAndOneLogLine) {
    folder().write("cut.plist", "<plist><dict><key>frames</key><di");
    folder().write("array.plist", "<plist><array/></plist>");
    folder().write("empty.plist", "<plist><dict/></plist>");
    // The plist itself is sound and only its picture is missing. That fails the whole sheet, and
    // still with a single log line.
    writeSheet("orphan.plist", frame("icon", "{{0,0},{2,2}}"), "absent.png");
    for (const char* file : {"absent.plist", "cut.plist", "array.plist", "empty.plist", "orphan.plist"}) {
        const LogCapture log;
        EXPECT_FALSE(frames_.addSheet(file)) << file;
        EXPECT_FALSE(frames_.hasSheet(file)) << file;
        EXPECT_EQ(log.count(), 1) << file;
    }
}

}  // namespace
