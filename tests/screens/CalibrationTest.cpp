/*
 * Checks that the timing offset a player sets is shown, saved and obeyed by the calibration board.
 * Each board test launches afresh and opens the board at real time 0, so clock readings can be
 * compared directly with places in the clip. Buzzes mark the moment the block bursts, and one test
 * holds that moment against the recorded sound. Offsets are stored in whole milliseconds but shown
 * and adjusted in hundredths of a second.
 */
#include "audio/playback/SoundManager.h"
#include "core/save/DataManager.h"
#include "screens/settings/Calibration.h"
#include "screens/settings/Settings.h"
#include "screens/settings/SettingsBoards.h"
#include "screens/settings/TimingOffset.h"
#include "support/BakedContent.h"
#include "support/CanvasTest.h"
#include "support/Sounds.h"
#include "ui/windows/CommonBoards.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/UiSeams.h"

namespace fivelane {
namespace {

using testing::Contains;

// Digits past the hundredths are cut, not rounded: 0.257 shows as 0.25. Two cases guard the edges:
// -0.004 must not show a minus before zero, and 0.65f - 0.4f falls just below 0.25 in floating
// point yet must not drop to 0.24.
TEST(TimingOffset, IsShownInSignedHundredths) {
    const std::pair<float, const char*> cases[]{{0, "+0.00s"},     {-0.004f, "+0.00s"},
                                                {0.5f, "+0.50s"},  {0.257f, "+0.25s"},
                                                {-0.1f, "-0.10s"}, {0.65f - 0.4f, "+0.25s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimingOffset::Text(seconds), text) << seconds;
}

class Calibration : public CanvasTest {
protected:
    static constexpr double Frame = 1.0 / 60;
    /// From the board's opening: a second's rest, then the clip up to its big beat.
    static constexpr double BeatHeard = 3;

    /// Launches afresh with only the calibration board, and opens it at real time 0.
    void Open(CalibrationStyle style, int savedMilliseconds) {
        Relaunch();
        LoadBakedContent();
        InstallUiSeams();
        {
            const BuildScope scope;
            NewObject().Add<SoundManager>().music_on = false;
            BuildUiRoot(NewObject());
            AddBoard<ShellWnd<Settings, WndName::settings>>();
            AddCalibrationBoard(style);
        }
        // Saved before the board is shown, so that the panel opens with this offset.
        DataManager::ChangeTime.Set(savedMilliseconds);
        AdjusctMusicWnd::Instance()->Show();
    }

    static CalibrationPanel& Panel() { return *AdjusctMusicWnd::Instance()->panel; }
    static int Buzzes() { return CurrentPlatform().vibrator.BuzzCount(); }
};

TEST_F(Calibration, EveryOffsetOnTheSliderIsSavedExactly) {
    for (int hundredths = -40; hundredths <= 60; ++hundredths) {
        // The slider's 0 to 1 stands for -0.40 to +0.60 s. For 25 the sum is 0.65 - 0.4, a hair
        // under 0.25, and without the rounding it could be saved as 249 instead of 250.
        TimingOffset::Save(TimingOffset::Rounded(static_cast<float>(hundredths + 40) / 100 - 0.4f));
        EXPECT_EQ(DataManager::ChangeTime.Get(), 10 * hundredths);
    }
}

// A positive offset starts a run's song late, so the block must burst that much ahead of the beat.
TEST_F(Calibration, TheBlockBurstsOnTheRecordedBeatLessTheOffset) {
    options.record = folder / "mix.wav";
    for (const int offset : {0, 250, -400}) {
        Open(CalibrationStyle::Slider, offset);
        ASSERT_TRUE(WaitUntil([] { return Buzzes() == 1; }));
        const double burst = Time::RealNow();
        // A further second shows that the burst does not buzz twice.
        Wait(1);
        EXPECT_EQ(Buzzes(), 1);
        Quit();
        // The search starts 0.2 s before the big beat, to pass over earlier sounds of the clip.
        // Quit comes first so that the recording is complete when it is read.
        const double beat = Recording(options.record).FirstSound(BeatHeard - 0.2);
        // With the beat at 3 s, an offset of 250 puts the burst at 2.75 s and -400 puts it at 3.4
        // s, give or take 25 ms.
        EXPECT_NEAR(burst, beat - offset / 1000.0, 1.5 * Frame) << offset;
    }
}

TEST_F(Calibration, TheBlockFollowsTheSliderAtOnceAndBuzzesOnceALoopUntilTheBoardIsLeft) {
    // Far beyond the slider's end: the board shows the limit, +0.60s, but the stored 5000 stays as
    // it is, even after the tap and the way back. The tap lands mid-slider, which is +0.10s.
    Open(CalibrationStyle::Slider, 5000);
    Wait(0.8);
    EXPECT_THAT(Probe::VisibleTexts(), Contains("+0.60s"));
    TapOn("delaySlider");
    EXPECT_THAT(Probe::VisibleTexts(), Contains("+0.10s"));
    ASSERT_TRUE(WaitUntil([] { return Buzzes() == 1; }));
    EXPECT_NEAR(Time::RealNow(), BeatHeard - 0.1, 1.5 * Frame);

    Wait(6);
    EXPECT_EQ(Buzzes(), 2);
    TapOn("Back");
    Wait(6);
    EXPECT_EQ(Buzzes(), 2);
    EXPECT_FALSE(Panel().GetObject().Require<AudioSource>().IsPlaying());
    EXPECT_EQ(DataManager::ChangeTime.Get(), 5000);
}

TEST_F(Calibration, TheStepPanelMarksATapAndStoresOnClosing) {
    Open(CalibrationStyle::Steps, 250);
    Wait(0.8);
    EXPECT_THAT(Probe::VisibleTexts(), Contains("+0.25s"));
    // From +0.25, four steps of 0.10 lead to -0.15, and the three steps of 0.01 take one more
    // hundredth off in sum.
    for (const char* step : {"MuchLess", "MuchLess", "MuchLess", "MuchLess", "Less", "More", "Less"})
        TapOn(step);
    EXPECT_THAT(Probe::VisibleTexts(), Contains("-0.16s"));
    EXPECT_FALSE(Panel().preLine->GetObject().Active()) << "a tap on a button is no mark";

    // An offset of -0.16 moves the burst to 3.16 s. The wait covers what is left until one frame
    // before it, so the tap's mark should land level with the block.
    Wait(BeatHeard + 0.16 - Frame - Time::RealNow());
    Tap(Screen::Size() / 2.0f);
    EXPECT_NEAR(Panel().preLine->Position().y, Panel().content->Position().y, 6);
    Wait(0.3);
    Screenshot("calibration-steps");

    // The steps have changed only what is shown; the new value is stored when Back closes the
    // board.
    EXPECT_EQ(DataManager::ChangeTime.Get(), 250);
    TapOn("Back");
    EXPECT_EQ(DataManager::ChangeTime.Get(), -160);
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::settings);
}

}  // namespace
}  // namespace fivelane
