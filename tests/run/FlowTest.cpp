// A run from the choice of its song to the results, and the ways it is interrupted.

#include <fstream>

#include "audio/diy/DIYSoundAsset.h"
#include "audio/diy/DIYSoundDataManager.h"
#include "core/save/DataManager.h"
#include "engine/Messages.h"
#include "resources/ResourceManager.h"
#include "run/RunSettings.h"
#include "run/RunTest.h"
#include "run/cameras/VirtualCameraManager.h"
#include "run/car/Car1.h"
#include "run/car/Jumps.h"
#include "run/car/Steering.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/DataManager1.h"
#include "run/level/LevelManager.h"
#include "run/level/SongChoice.h"
#include "run/road/SpawSpline.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using enum WndName;

class Flow : public RunTest {
protected:
    // One row with a single 1101 at 500 ms: enough for a run that scores and ends without a crash.
    static SongLevelData& ShortSong() { return Compose({{500, {0, 0, 1101}}}, 6000, "2000", "1200"); }
    static void Send(GameMessageType type) { Messages::Send(NameOf(type)); }
    static VirtualCamera* LiveCamera() { return Player().CameraTs->Require<CameraBrain>().LiveCamera(); }
};

TEST_F(Flow, TheIntroWaitsForTheTapAndHandsOverThroughEveryCamera) {
    options.steppedFps = 20;  // slow frames must not end the intro early
    Relaunch();
    Load(ShortSong());
    EXPECT_EQ(screens.freeRevives, 1);
    // Long enough to show that the intro goes on holding the first follow camera for as long as
    // nobody taps.
    Wait(13);
    const auto cameras = VirtualCameraManager::Instance();
    EXPECT_EQ(LiveCamera(), cameras->FollowCameras[0].Get());

    const double tapped = Time::Now();
    Start();
    // At 20 frames a second a frame lasts 0.05 s, so the tolerance allows the countdown about two
    // frames.
    EXPECT_NEAR(Time::Now() - tapped, 2.25, 0.11);
    EXPECT_THAT(screens.digits, ElementsAre(2, 1, 0, -1));
    EXPECT_EQ(OnRoad("Flag").size(), 1u);
    EXPECT_EQ(LiveCamera(), cameras->EndCameras[0].Get());
    // Fever takes the camera over at once, without a frame in between.
    Player().StartFever();
    EXPECT_EQ(LiveCamera(), cameras->FeverCameras[0].Get());

    ASSERT_TRUE(Reaches(gameOver, 20));
    EXPECT_EQ(LiveCamera(), cameras->EndCameras[3].Get());
    EXPECT_THAT(screens.boardsShown, ElementsAre(loading, gameplay, gameOver));
    // 8 for the 1101 and 200 for reaching the end.
    EXPECT_THAT(screens.points, ElementsAre(8, 200));
}

TEST_F(Flow, ADragSteersWithinTheRoadAlsoWhenTheFingerWasDownBeforeTheStart) {
    Load(ShortSong());
    Press({100, 300});
    // This drag comes before the start and must not count: the 20 pixels below are measured from x
    // = 200, not from the first touch at 100.
    MoveTo({200, 300});
    Start();
    MoveTo({220, 300});
    // 20 * 3.8 * 1.84 / 540 is about 0.259, still inside the limit of 0.65.
    EXPECT_NEAR(Player().car->transform.LocalPosition().x, 20 * 3.8 * 1.84 / 540, 1e-4);
    // Another 310 pixels would carry the car past 4, so it is held at the edge of the road.
    MoveTo({530, 300});
    EXPECT_EQ(Player().car->transform.LocalPosition().x, 0.65f);
    Release();
    Wait(1.5);
    // Once the finger is up, the body's lean has to settle back to level. DeltaAngle is used
    // because an angle just below 360 also counts as level.
    EXPECT_NEAR(DeltaAngle(0, Player().CarScript->Look().CarBodyShake->transform.LocalAngles().z), 0, 0.01);
}

TEST_F(Flow, ACrashHappensOnceAndAReviveGoesOnFromThereOverAClearRoad) {
    LoadAndStart(Compose(
        {{500, {0, 0, 1503, 1503}}, {1000, {0, 0, 1201, 5004}}, {3900, {0, 0, 1201}}, {4200, {0, 0, 1101}}},
        5000));
    // Lines the car up with what the chart puts in its way, so the 1201 at 1000 ms is hit.
    PutCarAt(0.2f);
    ASSERT_TRUE(Reaches(gameRevive));
    const double stoppedAt = Player().timer;
    // A pause asked for during the revive offer must do nothing: no pause board appears, the timer
    // stands still, and the -100 is not taken a second time.
    Send(GameMessageType::GAME_PAUSE);
    Wait(1);
    EXPECT_THAT(screens.points, ElementsAre(50, 50, -100));
    EXPECT_THAT(screens.boardsShown, ElementsAre(loading, gameplay, gameRevive));
    EXPECT_EQ(Player().timer, stoppedAt);

    // The second 1201, at 3900 ms, still lies ahead; clearing has to remove it too, so that the
    // revived run can reach its end.
    Player().ClearRoadAhead();
    EXPECT_TRUE(OnRoad("1201").empty());
    Player().CarScript->BeginRevive();
    Wait(3);
    Player().CarScript->EndRevive();
    Player().ContinueGame();
    EXPECT_TRUE(Reaches(gameOver, 20));
    EXPECT_EQ(Player().getNodeCount, 1);
}

TEST_F(Flow, APauseInMidAirHoldsTheCarThroughTheCountdown) {
    LoadAndStart(ShortSong());
    DriveTo(2.5);
    ASSERT_TRUE(Player().jumps->Flying());
    // Leaving the app and coming back has to end on the pause board, not in a running game.
    Background();
    Foreground();
    ASSERT_EQ(screens.board, pause);
    // Taken by value, so the comparison after the countdown would notice any drift of the car in
    // the air.
    const Vec3 held = Player().GetTransform().Position();
    Resume();
    EXPECT_EQ(Player().GetTransform().Position(), held);
    EXPECT_EQ(screens.board, gameplay);

    DriveTo(5);
    // Distance depends on the song's timer alone, so time lost in the pause would show up as a
    // gap. At a timer of 5 it is (5 - 5.2) * 14 = -2.8.
    EXPECT_NEAR(Player().sf->Distance(), (Player().timer - 2 - 3.2) * 14, 0.01);
    EXPECT_EQ(Time::Scale(), 1) << "the song waited too";
}

TEST_F(Flow, AHopHoldsInTheAirThroughAResumeCountdownAndPutsItsFlamesOutOnLanding) {
    LoadAndStart(Compose({{500, {0, 0, 1301}, 0, 0, 1000}}, 4000));
    DriveTo(0.8);
    ASSERT_TRUE(SelectDoorManager::Instance().IsOnFever);
    // `car` is a reference to the live transform while `up` is a copy, so the later comparison is
    // between now and then.
    const Transform& car = Player().car->transform;
    const Vec3 up = car.LocalPosition();
    ASSERT_GT(up.y, 0.3f);
    Game().OnClickSetPause();
    Resume();
    EXPECT_EQ(car.LocalPosition(), up);
    // The flames must outlast the pause, because the hop is not over; they go out only with the
    // landing, checked at 1.6 s.
    EXPECT_TRUE(SelectDoorManager::Instance().IsOnFever);
    DriveTo(1.6);
    EXPECT_FALSE(SelectDoorManager::Instance().IsOnFever);
    EXPECT_EQ(car.LocalPosition().y, 0);
}

TEST_F(Flow, TheDevelopersKeysGiveFeverAndSlideThePictureOnlyInADevelopersBuild) {
    // The plain build comes first, since the relaunch with developer settings would otherwise
    // carry over into its round.
    for (const bool developers : {false, true}) {
        SCOPED_TRACE(developers);
        if (developers) RelaunchWithSettings(R"({"devTools": {"build": "debug"}})");
        LoadAndStart(ShortSong());
        for (const Key key : {Key::F, Key::Right})
            Inject({.type = platform::InputEvent::Type::KeyDown, .key = key});
        Step(10);
        // Comparing with the flag checks both directions: the keys work in one build and have no
        // effect in the other.
        EXPECT_EQ(Player().isFever, developers);
        EXPECT_EQ(Player().sf->offset.x > 0, developers);
        // Releases both keys, so that neither is still held when the next round starts.
        for (const Key key : {Key::F, Key::Right})
            Inject({.type = platform::InputEvent::Type::KeyUp, .key = key});
        ASSERT_TRUE(Reaches(gameOver, 20));
    }
}

TEST_F(Flow, ALevelSceneWithoutItsSongSourceStillPlaysToTheEnd) {
    LoadAndStart(ShortSong());
    // Takes the source away after the start, so the run can no longer follow the position of its
    // song.
    DataManager1::Instance()->soundAudioSource = {};
    DriveTo(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Reaches(gameOver, 20));
}

TEST_F(Flow, EveryWayOutOfAPauseRestoresTheTimeScale) {
    const std::function<void()> waysOut[] = {
        [] { Game().SetPause(false); },
        [] { Send(GameMessageType::UI_BACK_HOME); },
        [] { Send(GameMessageType::GAME_RESTART); },
        [] { Send(GameMessageType::GAME_NEXT); },
        [] { LevelManager::Instance().BackToHomeScene(); },
    };
    // Each round loads a run afresh, because several of these ways leave the level altogether.
    for (const auto& leave : waysOut) {
        LoadAndStart(ShortSong());
        Send(GameMessageType::GAME_PAUSE);
        ASSERT_EQ(Time::Scale(), 0);
        leave();
        // Checked before another frame runs: leaving has to restore the scale itself, or the next
        // scene would begin frozen.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Game().Paused);
        Step();
    }
}

TEST_F(Flow, ALoadThatCannotSucceedEndsOnTheSongListWithAToast) {
    SongLevelData unknown{.SongId = 77, .Scene = 2001};
    SongLevelData& garbled = Song(1003);
    ResourceManager::Instance().AddText("Notes/" + garbled.Note, "not a chart");
    SongLevelData& silent = Song(1004);
    silent.File = "nowhere";

    // Three kinds of failure: a song id made up for the test, a chart that does not parse, and
    // audio that cannot be found. The last gets 43 seconds, because a missing clip is given up on
    // much later than the others.
    for (const auto& [song, seconds] : {std::pair{&unknown, 2}, {&garbled, 3}, {&silent, 43}}) {
        // Clears the recorded boards and toasts, so the single toast expected below belongs to
        // this round.
        screens = {};
        Game().EnterGame(song, Event_Type::btn_main_play);
        EXPECT_TRUE(Reaches(level, seconds)) << song->SongId;
        EXPECT_THAT(screens.forcedToasts, ElementsAre("net_connection_failed"));
        Step();
        EXPECT_FALSE(PlayerController::Instance());
        EXPECT_FALSE(Game().PrepareEnterGame);
    }
    // A good song must still load afterwards, which shows that the failed attempts left nothing
    // behind that blocks the next one.
    Load(Song(FirstSong));
}

TEST_F(Flow, AReplayAfterThreeSongsIsTheCoinLevelWhichEndsAtHome) {
    Load(ShortSong());
    // With 2 songs counted a restart replays the song; with 3 the coin level takes its place.
    for (const int played : {2, 3}) {
        DataManager::CoinLevelPlayedNumber.Set(played);
        Send(GameMessageType::GAME_RESTART);
        ASSERT_TRUE(Reaches(gameplay));
        EXPECT_EQ(Game().isCoinLevel, played == 3);
    }
    EXPECT_TRUE(Scenes::Loaded("Demo_01"));
    Start();
    Pilot(*this).DriveUntil([] { return Game().GetCoinNumber >= 3; }, 10);
    Game().OnClickStartGameplay();  // the board asks again whenever it shows
    // Starting again must not begin the level anew, so the coins collected so far still count.
    EXPECT_GE(Game().GetCoinNumber, 3);
    Play();
    EXPECT_EQ(screens.board, level);
    EXPECT_EQ(screens.coinPopups, 1);
    EXPECT_EQ(DataManager::CoinLevelPlayedNumber.Get(), 3) << "until its reward is credited";
}

TEST_F(Flow, ANewSpeedLaysTheRoadAgainAndHighMileageReachesTheLastPlatform) {
    Load(ShortSong());
    // The road was laid at load time with the old speed. The change before the start has to lay it
    // again: four seconds at 22 put the first stretch's end at 88.
    RunSettings::SetGameCarSpeed(22);
    DataManager::PlayerCameraIndex.Set(1);
    Start();
    EXPECT_NEAR(SpawSpline::Instance()->GetRoad().stretches[0].finish, 4 * 22, 0.03);
    EXPECT_EQ(LiveCamera()->fieldOfView, 60);
    // A single flag shows that the earlier road was taken away and not merely covered by the new
    // one.
    EXPECT_EQ(OnRoad("Flag").size(), 1u);

    // Multiplies the mileage so that the car gets past all the end platforms, which earns the
    // extra reward.
    SelectDoorManager::Instance().MileChange(MileOperation::Multiply, 100);
    EXPECT_TRUE(Reaches(gameOver, 20));
    EXPECT_TRUE(SelectDoorManager::Instance().HasExtraReward);
    EXPECT_EQ(SelectDoorManager::Instance().MileBet, 3);
}

TEST_F(Flow, ADiySongPlaysFromItsOwnChartFileAndClip) {
    const std::filesystem::path charts = NoteDataManager::Instance().DIYNotePath;
    std::filesystem::create_directories(charts);
    // Two lines of headings come before the rows. Times are in milliseconds, and the one item
    // column is Line3.
    std::ofstream(charts / "mine.txt") << "titles\nStartTime\tLine3\n1000\t1101\n2000\t1501\n";
    SongLevelData mine{.SongId = -5, .Name = "mine", .Note = "mine", .Scene = 2002, .diyType = 1};
    // Must be set before the load, since the song names no audio file of its own.
    DIYSoundAsset::Instance().SetDIYAudioClip(TestSound::Tone(440, 3).Clip());
    LoadAndStart(mine);
    // The run does not use the song's own id of -5 but goes under 1001.
    EXPECT_EQ(Game().currentSongId, 1001);
    EXPECT_THAT(DIYSoundDataManager::Instance().GetSavedDIYSong(), testing::Contains("mine"));
    ASSERT_TRUE(Reaches(gameOver, 20));
    EXPECT_NEAR(Player().timer, 5, 0.02);
    // 8 for the 1101, 50 for the 1501 and 200 for the end.
    EXPECT_THAT(screens.points, ElementsAre(8, 50, 200));

    DataManager::CoinLevelPlayedNumber.Set(3);
    Send(GameMessageType::GAME_RESTART);
    EXPECT_TRUE(Reaches(gameplay)) << "the coin level that takes its replay's place is no DIY song";
}

TEST_F(Flow, SceneIdsChooseTheirLevelScenes) {
    // The scene asked for, the one used and its level name: 2003 is played as 2002, while 2006 and
    // 1999 stay as they are.
    const std::tuple<int, int, const char*> cases[] = {
        {2003, 2002, "Demo_01"}, {2006, 2006, "Demo_05"}, {1999, 1999, "Demo"}};
    for (const auto& [asked, used, name] : cases) {
        Song(FirstSong).Scene = asked;
        Game().EnterGame(&Song(FirstSong), Event_Type::btn_main_play);
        EXPECT_EQ(Game().sceneID, used);
        EXPECT_EQ(LevelManager::Instance().currentLevelName, name);
    }
}

TEST_F(Flow, MenuInterstitialsAreLimitedToOneALaunchAndTwoADay) {
    // Each launch asks twice. The first two show one ad each, as the second request meets the
    // launch's limit; the third shows none, because the day's count of two outlives the relaunch.
    for (const int expected : {1, 1, 0}) {
        Game().ShowIntersAd(level);
        Game().ShowIntersAd(settings);
        EXPECT_EQ(Game().MainAdNum, expected);
        Relaunch();
    }
}

TEST_F(Flow, TheNextSongWrapsRoundAndPrefersVideoLocksWhenALockedOneIsWanted) {
    SongLevelData rows[] = {{.SongId = 1, .SortId = 10},
                            {.SongId = 2, .SortId = 20, .UnlockType = 2, .FreeSong = 1},
                            {.SongId = 3, .SortId = 50},
                            {.SongId = 4, .SortId = 60, .UnlockType = 1}};
    const std::vector songs{&rows[0], &rows[1], &rows[2], &rows[3]};
    EXPECT_EQ(NextSong(songs, 40, true), &rows[0]) << "nothing is unlocked yet";
    rows[0].SetIsUnLock(true);
    rows[2].SetIsUnLock(true);
    // From 40 upwards the next unlocked row is the one at 50. From 50 the row at 60 is locked, so
    // the search wraps round to the one at 10.
    EXPECT_EQ(NextSong(songs, 40, true), &rows[2]);
    EXPECT_EQ(NextSong(songs, 50, true), &rows[0]);
    // The row at 60 comes next in order, but the one at 20 has the video lock, UnlockType 2, and
    // wins even though reaching it means wrapping round.
    EXPECT_EQ(NextSong(songs, 40, false), &rows[1]);
    // A candidate has to be marked FreeSong and still be locked, so unlocking that row below
    // empties the list.
    EXPECT_THAT(FreeSongCandidates(songs), ElementsAre(&rows[1]));
    rows[1].SetIsUnLock(true);
    EXPECT_EQ(NextSong(songs, 40, false), &rows[3]);
    EXPECT_TRUE(FreeSongCandidates(songs).empty());
}

}  // namespace
}  // namespace fivelane
