/*
 * Plays made-up clicks and tones through an audio source and checks both the time it reports and
 * the sound that reaches the recorded mix. The fixture names a recording, a test drives the source
 * by waiting or stepping, and the wave file is then searched for onsets and levels. Two tests do
 * without the fixture: one feeds the time-smoothing function a simulated sound card, the other
 * plays through an output device and compares it with the clock.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/sound/AudioSource.h"
#include "support/LaunchTest.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

class AudioSourceTest : public LaunchTest {
protected:
    // Set in the constructor because googletest runs that before SetUp.
    AudioSourceTest() { options.record = folder / "mix.wav"; }

    static AudioSource& NewSource(const TestSound& sound) {
        return NewObject().Add<AudioSource>(sound.Clip());
    }
    Recording Mix() const { return Recording(options.record); }
};

TEST_F(AudioSourceTest, TheTimeIsWhatIsHeardThroughDelayPauseSeekAndPitch) {
    AudioSource& source = NewSource(TestSound::Clicks(30, 9, 48000));  // streams; clicks at 2, 4, 6 and 8 s
    Time::SetScale(0.5f);
    source.PlayDelayed(0.25f);
    Wait(0.2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    Wait(2.3);
    source.Pause();
    Wait(1);
    EXPECT_NEAR(source.Time(), 2.25, 1e-4);
    source.UnPause();
    Wait(2);
    // The source stands at 4.25 s here. From 7 s at double pitch, the click at 8 s comes after
    // half a second and the end at 9 s after one, inside the wait.
    source.SetTime(7);
    source.SetPitch(2);
    Wait(1.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 9);

    const Recording mix = Mix();
    // The halved game time changes none of these. The click at 2 s sounds after the 0.25 s delay.
    // The pause from 2.5 to 3.5 s holds the source at 2.25, so the click at 4 s follows 1.75 s
    // after it, at 5.25.
    EXPECT_NEAR(mix.FirstSound(0), 2.25, 0.001);
    EXPECT_NEAR(mix.FirstSound(2.4), 5.25, 0.001);
    EXPECT_NEAR(mix.FirstSound(5.4), 6, 0.001);
}

TEST_F(AudioSourceTest, LoopsAndOneShotsMixAndHoldTheirPlaceInTheBackground) {
    AudioSource& source = NewSource(TestSound::Tone(400, 0.3));
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(TestSound::Tone(1000, 1.5).Clip());
    Wait(1);
    Background();
    const float held = source.Time();
    // One second into a 0.3 s loop is three rounds and 0.1 s.
    EXPECT_NEAR(held, 0.1, 0.02);
    Wait(1);
    Foreground();
    EXPECT_EQ(source.Time(), held);
    Wait(1);
    source.GetObject().SetActive(false);
    Wait(0.5);

    const Recording mix = Mix();
    EXPECT_NEAR(mix.LevelOf(400, 0.6), 0.5, 0.01);  // across the join of the loop
    EXPECT_NEAR(mix.LevelOf(1000, 0.6), 0.5, 0.01);
    EXPECT_NEAR(mix.FirstSound(1.1), 2.03, 0.01);
    // The one-shot had 0.5 s left when the background held it, so it sounds until about 2.5 s.
    EXPECT_NEAR(mix.LevelOf(1000, 2.4), 0.5, 0.01);
    EXPECT_NEAR(mix.LevelOf(1000, 2.7), 0, 0.01);
    EXPECT_EQ(mix.FirstSound(3.1), mix.Length());
}

TEST_F(AudioSourceTest, ARunKeepsTheSameTimesUnrecorded) {
    const auto playThrough = [this] {
        AudioSource& source = NewSource(TestSound::Tone(400, 1));
        std::vector<float> times;
        for (source.Play(); source.IsPlaying(); Step()) times.push_back(source.Time());
        return times;
    };
    const std::vector<float> recorded = playThrough();
    options.record.clear();
    Relaunch();
    EXPECT_EQ(playThrough(), recorded);
}

TEST_F(AudioSourceTest, ARecordingGoesOnOverARelaunch) {
    Wait(0.5);
    options.continueRecord = true;
    Relaunch();
    NewSource(TestSound::Tone(400, 1)).Play();
    Wait(0.5);
    EXPECT_NEAR(Mix().FirstSound(), 0.5, 0.001);
    EXPECT_NEAR(Mix().Length(), 1, 0.001);
}

TEST(FollowHeardTime, IsEvenAndCloseThoughReportsComeInStepsAndStall) {
    constexpr double frame = 1.0 / 60;
    constexpr double mixStep = 1024.0 / 44100;
    double shown = 0;
    for (double now = 0; now < 20; now += frame) {
        const bool stalled = now > 10 && now < 10.5;
        // The card starts late, runs half a percent slow, and loses half a second.
        const double played = std::max(0.0, (stalled ? 10 : now > 10 ? now - 0.5 : now) - 0.1) * 0.995;
        // Reports move in steps of about 23 ms and frames in 17 ms, so some frames bring no news.
        // At 1 s, 0.8955 s has been played and 0.882 is reported.
        const double next = FollowHeardTime(shown, frame, std::floor(played / mixStep) * mixStep);
        ASSERT_GE(next, shown);
        ASSERT_NEAR(next, played, now > 10 && now < 11.5 ? 0.1 : 0.025) << now;
        if (now > 1 && now < 10) {
            ASSERT_NEAR(next - shown, frame, 0.002) << now;
        }
        shown = next;
    }
}

/// Endless silence, with one read so slow that the voice's queue runs dry.
struct StallingReader : platform::SampleReader {
    size_t Read(std::span<float> stereo) override {
        if (++reads == 12) std::this_thread::sleep_for(std::chrono::milliseconds(700));
        std::ranges::fill(stereo, 0.0f);
        return stereo.size();
    }
    int reads = 0;
};

// OpenAL reads its settings once, so this runs in a process of its own.
TEST(AudioDeviceDeathTest, SetsThePaceWithoutTheMainThreadAndRecoversFromAStall) {
    // This style starts the test binary afresh for the child, so the variable below is set before
    // OpenAL looks for it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playsOn = [] {
        setenv("ALSOFT_DRIVERS", "null", 1);
        const auto device = platform::OpenAudioDevice();
        SoundStage stage;
        stage.SetOutput(*device);
        const Playback playback(stage, TestSound::Tone(400, 10).Clip(), 0, {});
        const auto staller = std::make_shared<platform::Voice>(1, 1);
        device->Play(staller, std::make_unique<StallingReader>(), 44100);

        const auto start = std::chrono::steady_clock::now();
        std::chrono::duration<double> waited{};
        while (playback.Time() < 1.2 && waited.count() < 8) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stage.Advance(0);  // so only the device can move the time
            waited = std::chrono::steady_clock::now() - start;
        }
        // The tone must get past 1.2 s despite the 0.7 s stall, yet not run ahead of the clock.
        return playback.Time() >= 1.2 && playback.Time() < waited.count();
    };
    EXPECT_EXIT(std::exit(playsOn() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace fivelane
