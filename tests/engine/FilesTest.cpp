#include "Rig.h"
#include "engine/Speaker.h"
#include "support/Limits.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <thread>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

using Files = Rig;

TEST_F(Files, PurgingDropsOnlyWhatNothingHolds) {
    for (const auto* name : {"held.png", "removed.png"}) {
        put(name, Image(2, 2, red).encode());
        scene->add(Sprite::create(name));
    }
    // Both pictures are in the cache by now. They differ only in that one still has a sprite in
    // the scene.
    scene->children().back()->remove();
    assets().purge();
    frames(1);
    EXPECT_TRUE(assets().isCached("held.png"));
    EXPECT_FALSE(assets().isCached("removed.png"));
}

TEST_F(Files, WhatIsMissingOrDamagedIsNamedOnceAndHarmsNothing) {
    const std::string png = Image(64, 64, red).encode();
    put("half.png", png.substr(0, png.size() / 2));
    // One broken text serves as sound, font and list. It starts like a property list and breaks
    // off inside a tag.
    for (const auto* name : {"junk.mp3", "junk.ttf", "junk.plist"}) put(name, "<plist><dict><key>count</key");
    // A load by path answers null and reports nothing, as the journal shows, while the create
    // below names the file.
    EXPECT_EQ(Sprite::load(folder / "half.png"), nullptr);
    EXPECT_THAT(events, testing::IsEmpty());

    testing::internal::CaptureStderr();
    for (int twice = 0; twice < 2; ++twice) scene->add(Sprite::create("half.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Missing or damaged asset: half.png\n");

    // Starts the journal afresh, as half.png has been named already.
    events.clear();
    scene->add(Label::create("A", {"junk.ttf"}));
    scene->add(Particles::create("junk.plist"));
    scene->add(Sprite::ofFrame("frame"));
    audio().playMusic("junk.mp3");
    audio().playEffect("absent.mp3");
    frames(2);
    EXPECT_EQ(pixel(0, 0), black);
    EXPECT_THAT(events, ElementsAre("missing junk.ttf", "missing junk.plist", "missing frame", "missing junk.mp3",
                                    "missing absent.mp3"));
}

TEST(PropertyLists, TextsAreReadAsNumbersAndPointsOrAsZero) {
    const auto value = [](const std::string& text) {
        return PropertyList::parse("<plist><dict><key>k</key><array><string>" + text +
                                   "</string></array></dict></plist>")["k"]
            .items()
            .at(0);
    };
    // Leading blanks and trailing letters are passed over. A number too large for an int gives 0
    // and is not cut to the largest one.
    for (const auto& [text, number] : {std::pair{" 12th", 12}, {"-3", -3}, {"+4", 4}, {"x1", 0}, {"99999999999", 0}})
        EXPECT_EQ(value(text).integer(), number) << text;
    EXPECT_EQ(value("{1.5, -2}").point(), Vec2(1.5, -2));
    // A point needs both braces and exactly two finite numbers. 1e99 is a number, but too large
    // for a float.
    for (const auto* text : {"", "{", "{}", "{1}", "{1,2,3}", "1,2", "{1,two}", "{nan,1}", "{1e99,1}"})
        EXPECT_EQ(value(text).point(), Vec2(0)) << text;
    EXPECT_TRUE(PropertyList::parse("<plist><dict><key>k</key><string>1</string>").isEmpty());
}

TEST_F(Files, TheStoreGivesBackWhatWasWrittenAndDefaultsForAnythingElse) {
    store().write("size", 7);
    store().write("done", true);
    // A second store on the same file, so these values come from the disk and not from the first
    // one's memory.
    const Store again(folder / "settings.xml");
    EXPECT_EQ(again.integer("size", 1), 7);
    // 7 lies outside the range of 1 to 3, so the default is given and not the nearest limit.
    EXPECT_EQ(again.integer("size", 1, 1, 3), 1);
    // A boolean is not read as an integer, nor the other way round two lines on.
    EXPECT_EQ(again.integer("done", 5), 5);
    EXPECT_TRUE(again.boolean("done", false));
    EXPECT_FALSE(again.boolean("size", false));

    // A damaged file gives the defaults, and is kept beside, once and under a name of its own, at the first write.
    const std::string whole = readFile(folder / "settings.xml").value();
    // The first damage cuts off the closing tag, and the second is sound XML that is not a
    // settings file. The second copy needs another name because the first already has .damaged.
    for (const auto& [damage, kept] : {std::pair{whole.substr(0, whole.size() - 5), "settings.xml.damaged"},
                                       {std::string("<other/>"), "settings.xml.damaged2"}}) {
        put("settings.xml", damage);
        Store damaged(folder / "settings.xml");
        EXPECT_EQ(damaged.integer("size", 1), 1);
        // Reading alone leaves the damaged file where it is.
        EXPECT_EQ(readFile(folder / "settings.xml"), damage);
        EXPECT_TRUE(damaged.write("size", 2));
        EXPECT_EQ(readFile(folder / kept), damage);
        EXPECT_EQ(Store(folder / "settings.xml").integer("size", 1), 2);
    }
    // The second round must not have overwritten the copy that the first one kept.
    EXPECT_EQ(readFile(folder / "settings.xml.damaged"), whole.substr(0, whole.size() - 5));
}

TEST_F(Files, AWriteThatFailsHalfwaySaysSoAndLeavesTheOldFilesWhole) {
    put("file", "old");
    put("other", "old");
    // The three bytes for "other" would fit and come first. A writer that replaced each file as
    // soon as it was ready would leave the new "other" beside the old "file".
    const std::vector<FileBytes> both{{folder / "other", "new"}, {folder / "file", std::string(200, 'x')}};
    bool written = false, bothWritten = false;
    {
        const support::FileSizeLimit limit(100);
        written = writeFile(folder / "file", std::string(200, 'x'));
        bothWritten = writeFiles(both);
    }

    EXPECT_FALSE(written);
    EXPECT_FALSE(bothWritten);
    // The limit has ended with its block, so this fails only because the file exists.
    EXPECT_FALSE(writeFile(folder / "file", "new", IfExists::fail));
    EXPECT_EQ(readFile(folder / "file"), "old");
    EXPECT_EQ(readFile(folder / "other"), "old") << "Files that belong together are replaced together.";
    // Two entries in the folder mean that the failed writes left no temporary files behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);

    EXPECT_TRUE(writeFiles(both));
    EXPECT_EQ(readFile(folder / "other"), "new");
    EXPECT_EQ(readFile(folder / "file"), both[1].second);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST_F(Files, WithNoSoundCardATrackStillPlaysForItsLengthButForPauses) {
    putBaked("bgm01.mp3", "track.mp3");
    // No driver has this name, so no card opens and the track is timed by the engine's clock
    // alone.
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    audio().openSpeaker();
    audio().playMusic("track.mp3");
    engine.advance(39);
    audio().pauseMusic();
    engine.advance(100);
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    // The track has now played for 39 + 52 = 91 s. The 100 s of the pause must not count, or it
    // would have been over at the check before.
    engine.advance(52);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(events, Contains("music track.mp3"));
}

TEST_F(Files, ACutEffectFadesOutAndIsReportedWhenItsSoundEnds) {
    putBaked("train01.mp3", "whistle.mp3");
    const double length = audio().lengthOf("whistle.mp3");
    ASSERT_GT(length, 0.5);
    const EffectId cut = audio().playEffect("whistle.mp3"), other = audio().playEffect("whistle.mp3");
    frames(6);
    audio().stopEffect(cut);
    // The second stop must neither start the fade anew nor report the effect twice.
    audio().stopEffect(cut);
    EXPECT_DOUBLE_EQ(audio().effectLeft(cut), Audio::cutFade);
    // The fade ends within the second frame, and the journal says so in that frame, once.
    frames(1);
    EXPECT_THAT(events, testing::Not(Contains("effect-stop whistle.mp3")));
    frames(1);
    EXPECT_THAT(events, ElementsAre("effect whistle.mp3", "effect whistle.mp3", "effect-stop whistle.mp3"));
    EXPECT_EQ(audio().effectLeft(cut), 0);
    // Eight frames have passed since both began, 6 before the cut and 2 after it. The other play
    // of the same file has lost only that time.
    EXPECT_NEAR(audio().effectLeft(other), length - 8.0 / 60, 1e-9);

    // Paused effects keep their time; one that ends within the fade, or has ended, ends by itself.
    audio().pauseEffects();
    engine.advance(100);
    audio().resumeEffects();
    while (audio().effectLeft(other) > Audio::cutFade) frames(1);
    // At most a fade's length is left here, so the effect ends by itself and the journal stays at
    // three entries. The stop after it meets an effect that is already over.
    audio().stopEffect(other);
    frames(3);
    audio().stopEffect(other);
    frames(3);
    EXPECT_THAT(events, SizeIs(3));
}

TEST_F(Files, TheAppsOwnFramesEndACutEffectOnItsCardOnceItsFadeHasSounded) {
    putBaked("train01.mp3", "whistle.mp3");
    // A card that takes a buffer as often as a real one does.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", (folder / "played.raw").c_str(), 1);
    // In milliseconds for each buffer, about what 1024 frames last at 44100 Hz. Without it the
    // disk driver would not keep a card's pace.
    SDL_setenv("SDL_DISKAUDIODELAY", "23", 1);
    // SDL reads the driver's name when audio is opened, so the variables have to be set before
    // this.
    audio().openSpeaker();
    ASSERT_TRUE(audio().hasSpeaker());
    // The mixer works on a thread of its own in real time, while frames only moves the engine's
    // clock. Sleeping between frames keeps the two together.
    const auto realFrames = [&](int count) {
        while (count-- > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
            frames(1);
        }
    };
    const EffectId cut = audio().playEffect("whistle.mp3");
    realFrames(6);
    // The whistle must be sounding before the cut, or the silence checked at the end would prove
    // nothing.
    ASSERT_EQ(Mix_Playing(-1), 1);
    audio().stopEffect(cut);
    // Well before the whistle would end by itself.
    for (int frame = 0; frame < 20 && Mix_Playing(-1) > 0; ++frame) realFrames(1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "the cut play goes on in silence";
}

TEST(SampleFade, FallsInAStraightLineAcrossTheMixersBuffersToSilence) {
    constexpr int rate = 44100, bufferFrames = 1024, loud = 20000;
    // 1323 frames, longer than one buffer of 1024, so the fade ends in the second buffer and has
    // to keep its place from one call to the next.
    SampleFade fade{.frames = static_cast<int>(Audio::cutFade * rate)};
    std::vector<std::int16_t> samples(2 * 4 * bufferFrames, loud);
    // Left and right samples alternate, so a buffer of 1024 frames is 2048 samples.
    for (std::size_t at = 0; at < samples.size(); at += 2 * bufferFrames)
        fadeOut(std::span(samples).subspan(at, 2 * bufferFrames), fade);

    int largestStep = 0;
    for (int frame = 0; frame < 4 * bufferFrames; ++frame) {
        const int left = samples[2 * frame], right = samples[2 * frame + 1];
        ASSERT_EQ(left, right) << frame;
        // Frame 0 is still at 20000, frame 661 is near 10008, and from 1323 on there is silence.
        // The 1 allows for rounding.
        EXPECT_NEAR(left, std::max(0.0, loud * (1 - static_cast<double>(frame) / fade.frames)), 1) << frame;
        // Index 2 * frame - 2 is the left sample of the frame before.
        if (frame > 0) largestStep = std::max(largestStep, samples[2 * frame - 2] - left);
    }
    // From full to silence in steps that a click would dwarf: a thirtieth of a second, 1323 steps of 15.
    EXPECT_LE(largestStep, loud / fade.frames + 1);
    EXPECT_EQ(samples.back(), 0);
}

TEST_F(Files, ASpeakerOpenedAsideTakesOverTheTrackThatPlaysAndTheVolumes) {
    putBaked("bgm01.mp3", "track.mp3");
    putBaked("train01.mp3", "whistle.mp3");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The opening goes on beside the frames, so the volumes, the track and the pause below may all
    // come before there is a speaker, which has to catch up with them.
    audio().openSpeakerAside();
    audio().setMusicVolume(0.25F);
    audio().setEffectsVolume(0.5F);
    audio().playMusic("track.mp3");
    audio().pauseMusic(); // As in the background.
    audio().playEffect("whistle.mp3");
    // Waits up to 10 s for the speaker, running frames meanwhile so that the engine can take it
    // over.
    for (int frame = 0; frame < 1000 && !audio().hasSpeaker(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frames(1);
    }
    ASSERT_TRUE(audio().hasSpeaker());
    // SDL_mixer counts a paused track as playing, so both of these hold at once: the track was
    // started and then paused.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(Mix_PausedMusic());
    // An argument of -1 asks for the volume and leaves it unchanged. MIX_MAX_VOLUME is 128, so a
    // quarter is 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(-1), 0) << "an effect that was asked for before is not heard late";
}

TEST_F(Files, TheSpeakerOverlapsEffectsAndSurvivesDamagedOnes) {
    putBaked("train01.mp3", "whistle.mp3");
    putBaked("bgm01.mp3", "track.mp3");
    put("junk.mp3", std::string(999, '\xFF'));
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto speaker = Speaker::open();
    ASSERT_TRUE(speaker);
    speaker->playEffect(folder / "junk.mp3", 1);
    // The damaged file may have left no play under this id, and fading it must still do no harm.
    speaker->fadeOutEffect(1, 0.03);
    speaker->playMusic(folder / "junk.mp3");
    EXPECT_FALSE(speaker->isMusicPlaying());
    speaker->playMusic(folder / "track.mp3");
    EXPECT_TRUE(speaker->isMusicPlaying());

    speaker->keepEffect(folder / "whistle.mp3");
    // A hundred plays of one sound that overlap, with ids 2 to 101. The fade below is asked for
    // the last of them.
    for (unsigned id = 2; id < 102; ++id) speaker->playEffect(folder / "whistle.mp3", id);
    speaker->fadeOutEffect(101, 0.03);
    // Holds the plays where they are, so that the count at the end does not depend on how fast the
    // test runs.
    speaker->pauseEffects(true);
    // Gives the sound up while plays still use it. SDL_mixer halts the channels of a chunk that is
    // freed, so the count that follows shows that it is still held.
    speaker->releaseEffect(folder / "whistle.mp3");
    EXPECT_GE(speaker->playingEffects(), 32);
}

} // namespace
} // namespace engine
