#include "GameTest.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/SongData.h"
#include "run/Seams.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "screens/results/GameOverWnd.h"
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
        PlayerController::Instance()->showTrophyNumber = crowns;
        PlayerController::Instance()->GoldNumber = 40;
        RunBoards::Instance().CallGameOverPanel();
    }

    static void JoinChannel(const std::string& name) { Store::Write("OtherChannel", name); }
};

TEST_F(Results, ARunIsCreditedOnceAndWithinOneFrame) {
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
    const std::vector<int> credited = saved();
    EXPECT_THAT(credited, testing::ElementsAre(40, 2, 2, testing::Gt(0), 1, 1));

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

TEST_F(Results, AFreeSongWaitsForItsChannelAndIsGivenAlsoToAPlayerWhoLeavesAtOnce) {
    EndRunWith(3);
    Play({"wait 3", "expect controls != PlaySongBtn", "tap replayBtn"});
    EXPECT_TRUE(GameOverWnd::Instance()->isPopFreeSong);

    JoinChannel("freeSong1.2.4");
    EndRunWith(3);
    Play({"tap replayBtn", "until controls PlaySongBtn 3"});
    EXPECT_TRUE(PopWnd::Instance()->songleveldata->IsUnLock());
    EXPECT_EQ(FreeSongNumber.Get(), 1);
    EXPECT_EQ(DataManager::TempTrophyNumber.Get(), 0);
    Play({"tap PlaySongBtn", "until board gameplay", "expect songId != 1001"});
}

}  // namespace
}  // namespace fivelane
