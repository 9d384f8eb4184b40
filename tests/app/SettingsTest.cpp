/*
 * Works the settings board by taps and checks each choice where it takes effect: in the recorded
 * sound, in the run's camera and timing, or in the store that a later launch reads. What a launch
 * depends on, such as the language, the system or the recording, goes into game.options before
 * that launch. The sound tests share one path: LaunchToSettings opens the board, and Hears runs an
 * action, quits and reads the recording, so they need a new launch for each thing they listen to.
 */
#include "GameTest.h"
#include "audio/playback/SoundEffectManager.h"
#include "engine/CurrentPlatform.h"
#include "engine/render/Camera.h"
#include "run/RunSettings.h"
#include "run/car/PlayerController.h"
#include "run/level/DataManager1.h"
#include "screens/settings/AboutusWnd.h"
#include "screens/settings/ExitWnd.h"
#include "screens/settings/LanguageWnd.h"
#include "screens/settings/Settings.h"
#include "services/Services.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

class SettingsBoard : public GameTest {
protected:
    void LaunchToSettings() {
        game.Launch();
        Play({"tap Settings", "wait 1"});
    }

    /// Whether the mix holds any sound while `action` runs. The launch ends with it.
    bool Hears(const std::function<void()>& action) {
        // Sounds from before this moment, such as the taps that led here, do not count. The game
        // quits before the recording is opened, and a mix that is silent from here on has no first
        // sound short of its end.
        const double from = Time::RealNow();
        action();
        game.Quit();
        const Recording mix(game.options.record);
        return mix.FirstSound(from) < mix.Length();
    }

    TempFolder folder;
};

TEST_F(SettingsBoard, EachSoundSwitchIsHeardAtOnceAndAfterARelaunch) {
    // The song would drown the question of whether hits are heard, so its volume goes to zero. The
    // half second after that keeps the last of it out of what Hears listens to.
    const auto driveWithoutTheSong = [this] {
        Play({"tap Songs", "song 1001", "start", "wait 4"});
        DataManager1::Instance()->soundAudioSource->SetVolume(0);
        Play({"wait 0.5"});
    };
    // The row is the name of the switch to tap. What prepare plays is not listened to; only sound
    // runs inside Hears.
    struct Case {
        std::string row;
        std::function<void()> prepare, sound;
    };
    const Case cases[]{
        {"Music", [] {}, [this] { Play({"wait 2"}); }},
        {"SoundEffect", [] {},
         [this] {
             SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::trophy);
             Play({"wait 0.5"});
         }},
        {"Sound", [] {},
         [this] {
             Play({"tap AboutUs", "tap Back", "wait 0.5"});
         }},
        {"HittingSound", driveWithoutTheSong, [this] { Play({"play 6"}); }},
    };
    game.options.record = folder / "mix.wav";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        // Hears ends the launch, so each call starts the game again. With tapped false the switch
        // is left as the previous launch saved it.
        const auto heardAfter = [&](bool tapped) {
            LaunchToSettings();
            if (tapped) Play({"tap " + each.row, "wait 1"});
            each.prepare();
            return Hears(each.sound);
        };
        // Only this row is left to make a sound.
        LaunchToSettings();
        for (const auto kind : {SettingItemType::Music, SettingItemType::Sound, SettingItemType::SoundEffect,
                                SettingItemType::HittingSound})
            Settings::Instance()->SetOn(kind, false);

        // The four calls build on each other and must keep this order. The switch starts off: a
        // tap turns it on, a relaunch finds it on, a second tap turns it off, and a relaunch finds
        // it off.
        EXPECT_TRUE(heardAfter(true));
        EXPECT_TRUE(heardAfter(false));
        EXPECT_FALSE(heardAfter(true));
        EXPECT_FALSE(heardAfter(false));
    }
}

// A system that says only "Chinese" is given Simplified Chinese texts, and the views have one name each.
TEST_F(SettingsBoard, NamesTheLanguageAndTheViewAsTheRestOfTheGameDoes) {
    game.options.language = "Chinese";
    LaunchToSettings();
    Play({"expect language Chinese", "expect texts 简体中文", "expect texts 远景", "tap SwitchCamera",
          "expect texts 近景", "tap Languages", "wait 1", "shot languages-chinese.png"});
    std::vector<std::string> ticked;
    for (const Ref<UILanguageItem>& item : LanguageWnd::Instance()->languageItems)
        if (item->selectedTag->ActiveInScene()) ticked.push_back(item->Data());
    EXPECT_THAT(ticked, testing::ElementsAre("简体中文"));

    Play({"tap Back", "tap Songs", "song 1002", "until controls startGameplayButtonObject", "tap olduserBtn",
          "tap GameSettingBtn", "tap SwitchCamera", "wait 0.5", "expect texts 远景", "expect texts 近景"});
}

TEST_F(SettingsBoard, ButtonSoundsOffSilencesTheClicksThatAreSoundEffectsToo) {
    game.options.record = folder / "mix.wav";
    LaunchToSettings();
    // SoundEffect is not touched here, so a click that also went out as a sound effect would be
    // heard.
    Play({"tap Music", "tap Sound", "wait 1"});
    EXPECT_FALSE(Hears([this] { Play({"tap AboutUs", "tap Back", "tap Settings", "wait 0.5"}); }));
}

TEST_F(SettingsBoard, TheNextRunUsesTheQualityAndTheOffset) {
    LaunchToSettings();
    Play({"tap Quality", "tap AdjustmentMusic", "tap delaySlider", "tap Save", "tap Songs", "song 1002",
          "start", "play notes"});
    // Both values are read from the run, as the board could show a choice that never got there.
    EXPECT_LT(Camera::Main()->renderScale, 1);
    EXPECT_FLOAT_EQ(PlayerController::Instance()->changeTime, 0.1f);
}

TEST_F(SettingsBoard, SpeedAndSensitivityHaveTheirDefaultsAndLastOverARelaunch) {
    game.options.os = platform::Os::Ios;
    game.Launch();
    EXPECT_EQ(RunSettings::GameCarSpeed(), 15);
    game.options.os = platform::Os::Android;
    game.Launch();
    // The iOS launch came first, so a default that was saved on being read would give 15 here.
    EXPECT_EQ(RunSettings::GameCarSpeed(), 14);
    EXPECT_EQ(RunSettings::GameSentivity(), 0.3f);
    EXPECT_FLOAT_EQ(RunSettings::CalcGameSentivity(0.5f), 9.2f);
    // This key holds the sensitivity, not the car's speed. The 0.1 set below has to win over it,
    // also after a relaunch.
    Store::Write("GameSpeed", 0.5f);
    EXPECT_EQ(RunSettings::GameSentivity(), 0.5f) << "an earlier version's choice";

    // With no level loaded.
    RunSettings::SetGameCarSpeed(20);
    RunSettings::SetGameSentivity(0.1f);
    game.options.size = {1080, 1920};
    game.Launch();
    EXPECT_EQ(RunSettings::GameCarSpeed(), 20);
    EXPECT_EQ(RunSettings::GameSentivity(), 0.1f);
    EXPECT_FLOAT_EQ(RunSettings::CalcGameSentivity(0.5f), 5);
}

TEST_F(SettingsBoard, EveryEighthTapOnTheVersionAsksForTheConsole) {
    LaunchToSettings();
    Event<>& asked = Settings::Instance()->ShowDebugWnd;
    // The subscribers that the board came with are dropped, so that asking does no more than
    // count.
    asked.Clear();
    int times = 0;
    asked.Subscribe(*Settings::Instance(), [&] { ++times; });
    for (int taps = 1; taps <= 16; ++taps) {
        Play({"tap Version"});
        // The division drops the remainder: taps 1 to 7 give 0, 8 to 15 give 1, and 16 gives 2.
        EXPECT_EQ(times, taps / 8);
    }
}

TEST_F(SettingsBoard, TheConsentSpinnerEndsWithTheFlowOrAfterFiveSeconds) {
    game.options.settingsJson = R"({"adConsentFlow": true})";
    LaunchToSettings();
    const Object& spinner = *AboutusWnd::Instance()->loading;
    Play({"tap AboutUs", "tap ResetConsentBtn", "wait 1"});
    EXPECT_TRUE(spinner.Active());
    OutsideServices().ads->ClosePage();
    game.Step(2);
    EXPECT_FALSE(spinner.Active());

    // The page is not closed this time, so only the time limit can end the spinner. The waits of
    // 4.8 s and 0.4 s put the five seconds between the two checks.
    Play({"tap ResetConsentBtn", "wait 4.8"});
    EXPECT_TRUE(spinner.Active());
    Play({"wait 0.4"});
    EXPECT_FALSE(spinner.Active());
}

TEST_F(SettingsBoard, QuittingHasTheStoreOnDiskBeforeTheLaunchEnds) {
    LaunchToSettings();
    DataManager::ChangeTime.Set(120);
    ExitWnd::Instance()->OnClickExitGameYes();
    EXPECT_TRUE(App::Current().QuitRequested());
    // What a kill at this moment would leave.
    std::filesystem::copy(game.options.data, folder / "killed", std::filesystem::copy_options::recursive);
    // The copy was made while the launch was still up, so it holds only what had reached the disk
    // by then. ChangeTime is kept under this key.
    EXPECT_EQ(platform::Preferences(folder / "killed/preferences.db").GetInt("MusicDelayTime"), 120);
}

}  // namespace
}  // namespace fivelane
