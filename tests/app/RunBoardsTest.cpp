// The HUD and the pause and revive boards, where a script alone cannot set them up or check them.

#include "GameTest.h"
#include "core/tables/SongData.h"
#include "engine/canvas/Probe.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/gameplay/GameplayWnd.h"
#include "screens/gameplay/PauseWnd.h"
#include "screens/gameplay/ReviveWnd.h"

namespace fivelane {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

// Every test starts in the middle of a run on song 1002, with notes already played, so there is a
// score and a HUD to look at. A test that needs another kind of run has to leave this one first
// through the pause board.
class BoardsOfARun : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        Play({"song 1002", "start", "play notes"});
    }

    static GameplayHud& Hud() { return GameplayWnd::Instance()->hud; }
};

TEST_F(BoardsOfARun, TheHudFollowsTheRunAndIsFreshForTheNext) {
    const PlayerController& player = *PlayerController::Instance();
    Play({R"(expect texts "Perfect  x1")", fmt::format(R"(expect texts "+ {}")", player.score)});
    // A hit shows its gain as "+ " and the number. A loss is handed to the HUD directly and has to
    // read -100, with its own sign alone.
    Hud().SetAddScoreText(-100);
    Play({"expect texts -100", "play crowns"});

    // The reference is read again after the replay further down, so the track has to keep this
    // marker from one run to the next.
    const CanvasRect& marker = *Hud().track->Trophys[0];
    const float songTime = LevelManager::Instance().playSongData->SongTime;
    EXPECT_NEAR(marker.Position().x,
                static_cast<float>(player.trophyTimeArray[0]) / songTime * CrownTrack::Length, 0.01);
    EXPECT_TRUE(marker.GetObject().Child(0).Active());
    // The timer counts seconds and SongTime milliseconds: 30 s into a song of 120000 gives 0.25.
    EXPECT_NEAR(Hud().track->GameSchedule->Value(), player.timer * 1000 / songTime, 0.001);

    Play({"play fever", "play 2", "expect texts FEVER!", "shot fever.png"});
    EXPECT_EQ(Hud().currentScore->GetText(), std::to_string(player.score));
    EXPECT_THAT(Probe::VisibleTexts(), Not(Contains(StartsWith("Perfect"))));

    // The script stops as soon as the pause button is there, before a note can score, so the zero
    // has to be the only text on the screen.
    Play({"tap PauseBtn", "tap returnButton", "tap replayBtn", "start", "until controls PauseBtn"});
    EXPECT_THAT(Probe::VisibleTexts(), testing::ElementsAre("0"));
    EXPECT_FALSE(marker.GetObject().Child(0).Active());
    EXPECT_FALSE(Hud().HuangBg->Active());
    EXPECT_EQ(Hud().LanBg->fillAmount, 0);
}

TEST_F(BoardsOfARun, ThePauseBoardsOwnCountdownEndsThePause) {
    Play({"tap PauseBtn", "wait 0.5"});
    const double pausedAt = PlayerController::Instance()->timer;
    PauseWnd::Instance()->StartCountdown();
    // The resume is asked for while the board's countdown is already under way. The board must
    // still stand after 2.5 s, showing 1, and be gone within 0.6 s more.
    GameManager::Instance().OnClickResume();
    Play({"wait 2.5", "expect board pause", "expect texts 1", "until board gameplay 0.6", "wait 1",
          "expect controls PauseBtn"});
    EXPECT_FALSE(GameManager::Instance().Paused);
    // Only the second played after the board closed may count. Had the timer run on under the
    // countdown, it would be about 4 s ahead.
    EXPECT_NEAR(PlayerController::Instance()->timer, pausedAt + 1, 0.1);
}

TEST_F(BoardsOfARun, ACarDoesNotSetOffInAWindowThatThePlayerHasLeft) {
    using enum platform::InputEvent::Type;
    // The pause board has to come up while the focus is still away, so the script waits for it
    // before FocusGained. Each call ends on that board, which the next call's first tap needs.
    const auto leaveDuring = [this](std::initializer_list<std::string_view> countdown) {
        Play(countdown);
        game.Inject({FocusLost});
        Play({"until board pause 6"});
        game.Inject({FocusGained});
    };
    leaveDuring({"tap PauseBtn", "tap ResumeBtn", "wait 1"});
    leaveDuring({"tap ResumeBtn", "until board gameplay", "crash", "tap ReviveBtn", "wait 1"});
    leaveDuring({"tap returnButton", "tap replayBtn", "start"});

    // Back in time, the player is not held up.
    Play({"tap ResumeBtn", "background", "foreground", "until board gameplay", "play notes",
          "expect board gameplay"});
}

TEST_F(BoardsOfARun, AReviveThatIsNotGrantedLeavesAWayOut) {
    DataManager::ADVSuccessNum.Set(30);  // the day's limit
    Play({"crash", "wait 3"});
    ReviveWnd::Instance()->OnAdRewarded(false);
    Play({"wait 4", "tap ReviveBtn", R"(expect toast "No more rewards today. Come back tomorrow!")", "wait 8",
          "expect board gameRevive", "tap noThanks", "expect board gameOver"});
}

TEST_F(BoardsOfARun, TheCoinLevelStartsByItselfAndOnlyOnce) {
    constexpr int Rhino = 3007;  // it brings two shields
    DisplayCarManager::Instance()->SetCurrentSelectCarId(Rhino);
    Play({"tap PauseBtn", "tap returnButton"});
    DataManager::CoinLevelPlayedNumber.Set(3);
    Play({"tap replayBtn", "until board gameplay", "play 8", "expect shields 2", "shot coin-level.png"});
    const int coins = GameManager::Instance().GetCoinNumber;
    ASSERT_GT(coins, 0);

    // Resuming must not set the level up afresh: the shields are still two, and the coins can only
    // have grown.
    Play({"tap PauseBtn", "tap ResumeBtn", "until board gameplay", "expect shields 2"});
    EXPECT_FALSE(GameManager::Instance().Paused);
    EXPECT_GE(GameManager::Instance().GetCoinNumber, coins);
    Play({"wait 0.5", "expect texts 2"});
    EXPECT_FALSE(Hud().currentScore->GetObject().ActiveInScene());

    // A song after it has its whole HUD back.
    Play({"tap PauseBtn", "tap returnButton", "tap homeBtn", "song 1002", "start", "play notes"});
    EXPECT_TRUE(Hud().currentScore->GetObject().ActiveInScene());
    EXPECT_TRUE(Hud().LanBg->GetObject().ActiveInScene());
    EXPECT_FALSE(Hud().CoinLevelShow->ActiveInScene());
}

}  // namespace
}  // namespace fivelane
