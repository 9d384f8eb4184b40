/*
 * Ends runs on demand with a chosen number of crowns and checks what the results screen credits,
 * shows and gives away. Each test starts with song 1001 ready to play; a run is then started, its
 * crowns and gold are overwritten and the game-over panel is called. Another run needs a song made
 * ready first, by replaying or by choosing one. Credits, gathered crowns and free songs carry over
 * from run to run within a test, so the order of the runs decides the expected counts.
 */
#include "GameTest.h"
#include "audio/playback/SoundManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/SongData.h"
#include "core/util/Const.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Text.h"
#include "run/Seams.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "screens/results/GameOverWnd.h"
#include "ui/localization/LanguageManager.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

class Results : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        Play({"song 1001"});
    }

    void EndRunWith(int crowns) {
        Play({"start", "play notes"});
        // Written after some notes have been played and just before the panel is called, so that
        // the results count these values and not what the run collected.
        PlayerController::Instance()->showTrophyNumber = crowns;
        PlayerController::Instance()->GoldNumber = 40;
        RunBoards::Instance().CallGameOverPanel();
    }

    static void JoinChannel(const std::string& name) { Store::Write("OtherChannel", name); }
};

TEST_F(Results, ARunIsCreditedOnceAndWithinOneFrame) {
    // The order here must match the expected list below: diamonds, trophies, the song's crowns and
    // score, then the two play counts.
    const auto saved = [] {
        const SongLevelData& song = *SongDataManager::Instance().GetItem(1001);
        return std::vector{DiamondsManager::Instance().Diamonds(),
                           DiamondsManager::Instance().Trophy(),
                           song.CrownNum(),
                           song.ScoreNum(),
                           DataManager::PlayerAllPlaySongNumber.Get(),
                           DataManager::CoinLevelPlayedNumber.Get()};
    };
    EndRunWith(2);
    // Read before another frame is stepped, so a credit that waited for an animation would be
    // missed here.
    const std::vector<int> credited = saved();
    EXPECT_THAT(credited, testing::ElementsAre(40, 2, 2, testing::Gt(0), 1, 1));

    // Asks for the results again, leaves the board and comes back, then asks once more after
    // homeBtn. None of these may credit the run twice or bring the results back.
    RunBoards::Instance().CallGameOverPanel();
    WindowManager::Instance()->SwitchBoard(WndName::shop);
    WindowManager::Instance()->BackBoard();
    Play({"wait 3", "expect texts +40", "tap homeBtn"});
    RunBoards::Instance().CallGameOverPanel();
    Play({"expect board level"});
    EXPECT_EQ(GameManager::Instance().CurrentPlayedSongNumber, 1);

    Play({"relaunch", "until controls mBtnEnter"});
    EXPECT_EQ(saved(), credited);
}

TEST_F(Results, TheBestScoreIsReadLabelFirstInEitherDirection) {
    for (const std::string language : {"Arabic", "English"}) {
        LanguageManager::UseLanguage(language);
        SongDataManager::Instance().GetItem(1001)->SetScoreNum(999999);
        EndRunWith(1);
        Play({"wait 3", "shot results-best-" + language + ".png"});
        Object& number = GameOverWnd::Instance()->BestScore->GetObject();
        // Number and label are the first two children of one parent, so 1 minus the index of one
        // gives the other: 0 gives 1, and 1 gives 0.
        Object& label = number.Parent()->Child(1 - number.SiblingIndex());
        const auto middle = [](Object& object) { return CanvasRect::Of(object).ToScreen({0, 0}).x; };
        EXPECT_EQ(middle(label) > middle(number), language == "Arabic") << language;
        Play({"tap replayBtn"});
    }
}

TEST_F(Results, AFreeSongWaitsForItsChannelAndIsGivenAlsoToAPlayerWhoLeavesAtOnce) {
    EndRunWith(3);
    Play({"wait 3", "expect controls != PlaySongBtn", "tap replayBtn"});
    // The popup is noted as due even though no button appears without the channel.
    EXPECT_TRUE(GameOverWnd::Instance()->isPopFreeSong);

    JoinChannel("freeSong1.2.4");
    EndRunWith(3);
    // Leaves without waiting for the results to finish; the popup must still come, with its song
    // already unlocked before PlaySongBtn is tapped.
    Play({"tap replayBtn", "until controls PlaySongBtn 3"});
    EXPECT_TRUE(PopWnd::Instance()->songleveldata->IsUnLock());
    EXPECT_EQ(FreeSongNumber.Get(), 1);
    EXPECT_EQ(DataManager::TempTrophyNumber.Get(), 0);
    Play({"tap PlaySongBtn", "until board gameplay", "expect songId != 1001"});
}

// The song list may be showing the coin level's reward, so the free song that the crowns earn there waits for
// the next results, and the song list plays its music.
TEST_F(Results, CrownsGatheredOverSeveralSongsGiveTheFreeSongAtTheNextResults) {
    JoinChannel("freeSong1.2.4");
    EndRunWith(3);
    Play({"until controls PlaySongBtn 3", "tap FreeSongCloseBtn", "tap homeBtn"});
    ASSERT_EQ(FreeSongNumber.Get(), 1);
    // Adds 2, 1 and 1 crowns, 4 in all, with no popup at any of these results. The single crown of
    // the run after them brings it, and the gathered count returns to 0.
    for (const auto& [song, crowns] : {std::pair{1002, 2}, {1003, 1}, {1004, 1}}) {
        Play({fmt::format("song {}", song)});
        EndRunWith(crowns);
        Play({"wait 3", "expect controls != PlaySongBtn", "tap homeBtn"});
    }
    Play({"until board level", "wait 2", "expect controls != PlaySongBtn", "expect controls mBtnEnter"});
    EXPECT_EQ(FreeSongNumber.Get(), 1);
    EXPECT_EQ(SoundManager::Instance()->GetPlayState(
                  Const::GetSongPath(SongDataManager::Instance().GetItem(1004)->File)),
              PlayState::play)
        << "the menu music: the song played last";

    Play({"song 1001"});
    EndRunWith(1);
    Play({"until controls PlaySongBtn 3", "expect board gameOver", "wait 1"});
    SongLevelData* const gift = PopWnd::Instance()->songleveldata;
    // Stops here if no song was given, since the lines below read through the pointer.
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->IsUnLock());
    EXPECT_EQ(FreeSongNumber.Get(), 2);
    EXPECT_EQ(DataManager::TempTrophyNumber.Get(), 0);
    Play({"tap PlaySongBtn", "until board gameplay", fmt::format("expect songId {}", gift->SongId)});
}

}  // namespace
}  // namespace fivelane
