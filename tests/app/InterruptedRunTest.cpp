// Whole runs that are paused, sent to the background, crashed and fed uneven frames.

#include <random>

#include "app/GameTest.h"
#include "core/framework/Seams.h"
#include "core/tables/SongData.h"
#include "engine/CurrentPlatform.h"
#include "pilot/Pilot.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/level/DataManager1.h"
#include "run/level/GameManager.h"
#include "run/road/SongTiming.h"

namespace fivelane {
namespace {

struct Conditions {
    int fps;
    double unevenness;  ///< the most by which a frame is late, in seconds
    int songId;
    int offset = 0;  ///< milliseconds
};

class InterruptedRun : public GameTest, public testing::WithParamInterface<Conditions> {
protected:
    InterruptedRun() {
        game.options.steppedFps = GetParam().fps;
        // Adds a random delay to the clock from the first launch on, drawn anew at each call. With
        // an unevenness of 0 the draw is 0 and frames stay regular; with 0.03 at 144 fps, one
        // delay can span about four frames of 7 ms.
        game.Watch([this](double) { CurrentPlatform().clock.Skip(Between(0, GetParam().unevenness)); });
        game.Launch();
        DataManager::ChangeTime.Set(GetParam().offset);
        Play({"until board level"});
        GameManager::Instance().EnterGame(SongDataManager::Instance().GetItem(GetParam().songId),
                                          Event_Type::btn_main_play);
        Play({"start"});
    }

    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(random); }
    static bool On(WndName board) { return GameStatus::Instance().CurrentBoard() == board; }

    // Returns early once the run leaves both the gameplay and the continue board, for example on a
    // crash or at the end, so callers must look at the board again afterwards.
    void DriveFor(double seconds, Pilot::Aim aim) {
        Pilot(game, aim).DriveUntil([] { return !On(WndName::gameplay) && !On(WndName::continuePanel); },
                                    seconds);
    }

    void LeaveAndReturn() {
        game.Background();
        game.Wait(Between(0, 2));
        game.Foreground();
    }

    /// However many stops there were.
    static void ExpectInStepWithTheSong() {
        const AudioSource& song = *DataManager1::Instance()->soundAudioSource;
        const PlayerController& player = *PlayerController::Instance();
        // A song that is stopped has no moving position to compare with, so the check passes
        // without testing anything then.
        if (song.IsPlaying()) {
            EXPECT_NEAR(MusicTimeAt(player.timer, player.changeTime), song.Time(), 0.001);
        }
    }

    // The fixed seed gives each test the same sequence of delays and trip lengths on every run, so
    // a failure can be repeated.
    std::mt19937 random{1};
};

TEST_P(InterruptedRun, LeavingTheGameAtAnyMomentCostsNoNote) {
    for (int trip = 0; !On(WndName::gameOver); ++trip) {
        // Bounds the loop, so a run that stops advancing fails instead of hanging.
        ASSERT_LT(trip, 500);
        if (GameManager::Instance().IsPlaying) {
            ExpectInStepWithTheSong();
            EXPECT_FALSE(GameManager::Instance().Paused);
        }
        LeaveAndReturn();
        if (On(WndName::pause)) Play({"tap ResumeBtn"});
        // The longer range on the continue board lets the next departure fall either while that
        // board is up or after play has resumed.
        DriveFor(On(WndName::continuePanel) ? Between(0, 5) : Between(0, 0.6), Pilot::Aim::Win);
    }
    Play({"expect notesLeft 0", "expect crowns 3", "expect timeScale 1"});
}

TEST_P(InterruptedRun, ARunThatCrashesIntoEveryWallIsRevivedToItsEnd) {
    int crashes = 0;
    for (int leg = 0; !On(WndName::gameOver); ++leg) {
        ASSERT_LT(leg, 500);
        if (On(WndName::gameRevive)) {
            ++crashes;
            // The revive offer has to survive a trip to the background, since the button is tapped
            // only after the return.
            LeaveAndReturn();
            Play({"tap ReviveBtn", "until board gameplay"});
            EXPECT_EQ(PlayerController::Instance()->CarScript->Look().body->transform.LocalScale().x, 1);
        }
        ExpectInStepWithTheSong();
        // Legs last two seconds at most, so the timing is also checked between crashes.
        DriveFor(2, Pilot::Aim::Crash);
    }
    EXPECT_GT(crashes, 1);
    Play({"expect crowns 3", "expect timeScale 1"});
}

INSTANTIATE_TEST_SUITE_P(Frames, InterruptedRun,
                         testing::Values(Conditions{30, 0, 1002, 300}, Conditions{144, 0, 1005, -400},
                                         Conditions{144, 0.03, 1012}));

}  // namespace
}  // namespace fivelane
