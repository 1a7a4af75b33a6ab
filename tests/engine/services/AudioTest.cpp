/*
 * Plays music and effects through SDL drivers chosen by environment variable, so no sound hardware
 * is needed. One test checks that playback calls still behave and that bad files are logged once
 * each; the other counts file reads to show how long an effect stays in memory.
 */
#include "engine/services/Audio.h"
#include "tests/engine/services/ServiceTest.h"

namespace {

using namespace engine;

using Audio = ServiceTest;

TEST_F(Audio, WorksWithoutASoundCardAndComplainsOnceOfEachBadFile) {
    const LogCapture logged;
    setenv("SDL_AUDIODRIVER", "no-such-card", 1);
    files::prependSearchPath(test::dataDir());
    home_.write("damaged.mp3", "ID3 and then nothing like a sound");

    audio::playMusic("outscene_bg.mp3");
    EXPECT_EQ(audio::currentMusic(), "outscene_bg.mp3");

    // More than there are channels.
    std::set<audio::EffectId> ids{audio::kNoEffect};
    // The set starts with kNoEffect, so an insertion fails both for a refused effect and for a
    // repeated id.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(ids.insert(audio::playEffect("dropgain.mp3", true)).second);
    for (const audio::EffectId id : ids) audio::stopEffect(id);

    for (const char* file : {"absent.mp3", "damaged.mp3"}) {
        EXPECT_EQ(audio::playEffect(file), audio::kNoEffect);
        audio::playMusic(file);
        EXPECT_EQ(audio::currentMusic(), "");
    }
    // Two files failed twice each, as effect and as music, yet each is logged once.
    EXPECT_EQ(logged.count(), 2);
    audio::shutDown();
}

// A held effect is read once however often it plays; once let go it is read again, unless it was playing then.
TEST_F(Audio, AHeldEffectIsLetGoWithItsLastHoldUnlessItPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    files::prependSearchPath(test::dataDir());
    int reads = 0;
    files::setAssetReadObserver([&reads](files::AssetKind, std::string_view) { ++reads; });

    audio::holdEffect("dropgain.mp3");
    audio::holdEffect("dropgain.mp3");
    audio::playEffect("dropgain.mp3");
    EXPECT_EQ(reads, 1);
    audio::releaseEffect("dropgain.mp3");
    audio::stopAllEffects();
    audio::playEffect("dropgain.mp3");
    // One of the two holds is left, so stopping the sound does not drop it.
    EXPECT_EQ(reads, 1);
    audio::stopAllEffects();
    audio::releaseEffect("dropgain.mp3");
    audio::playEffect("dropgain.mp3");
    EXPECT_EQ(reads, 2);

    audio::holdEffect("dropgain.mp3");
    const audio::EffectId looping = audio::playEffect("dropgain.mp3", true);
    // The last hold goes while the loop still plays, and that keeps the data for the next call.
    audio::releaseEffect("dropgain.mp3");
    audio::playEffect("dropgain.mp3");
    EXPECT_EQ(reads, 2);
    audio::stopEffect(looping);
    // The observer refers to the local counter and must go before it does.
    files::setAssetReadObserver({});
    audio::shutDown();
}

}  // namespace
