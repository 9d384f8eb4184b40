// The car shop and the popups, played through the driver in games that a script alone cannot set up.

#include <gmock/gmock.h>

#include <iostream>

#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/CarData.h"
#include "core/tables/ChannelData.h"
#include "core/tables/SongData.h"
#include "core/util/GlobalFunc.h"
#include "core/util/ItemConstData.h"
#include "drive/Driver.h"
#include "engine/CurrentPlatform.h"
#include "platform/Assets.h"
#include "run/level/GameManager.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/popups/DailyBonusWnd.h"
#include "screens/popups/PopWnd.h"
#include "services/Services.h"
#include "services/ads/OpenAdManager.h"
#include "support/LoopbackServer.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr int Comet = 3001, Pixie = 3002, Nova = 3009;

/// A returning player at the song list.
class Popups : public testing::Test {
protected:
    Popups() {
        game.shots = platform::AssetFolder().parent_path() / "shots";
        game.Launch();
        Play("until board gameplay");
    }

    void Launch(std::string settings = "{}") {
        game.options.settingsJson = std::move(settings);
        game.Launch();
        Play("until controls mBtnEnter");
    }

    /// With a channel table of one bucket, and these remote values.
    void LaunchOnChannel(const std::string& channel, const std::string& remoteValues) {
        server.Serve("/remote", {remoteValues});
        Launch(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/remote")));
        ChannelDataManager::Instance().GetFirstItem()->Name = channel;
        ChannelDataManager::Instance().DistributeChannel(0);
    }

    void Play(std::string_view script) {
        for (const drive::Script::Line& line : drive::Script(script).lines) {
            try {
                game.Do(line.text);
            } catch (const drive::Failure& failure) {
                throw drive::Failure(line.text + ": " + failure.what());
            }
        }
    }

    void FinishRun() { Play("start\n play\n until board gameOver\n wait 3"); }

    /// Gives the balance before its reward.
    int FinishCoinLevel() {
        const int balance = DiamondsManager::Instance().Diamonds();
        GameManager::Instance().isCoinLevel = true;
        Play("song 1001\n play\n until controls ReceiveTextBtn\n wait 0.5");
        return balance;
    }

    LoopbackServer server;
    drive::Driver game{std::cout};
};

TEST_F(Popups, TheShowroomWrapsAroundAndEachStandKeepsOneCar) {
    Launch();
    DisplayCarManager& showroom = *DisplayCarManager::Instance();
    showroom.LastDisplayCar();
    showroom.LastDisplayCar();
    EXPECT_EQ(showroom.currentCarId, Nova) << "the second press came during the change";
    game.Wait(0.6);
    showroom.NextDisplayCar();
    EXPECT_EQ(showroom.currentCarId, Comet);

    for (const CarData* car : showroom.carDatas) showroom.DisplayCarById(car->CarId);
    game.Wait(0.6);
    EXPECT_EQ(showroom.DisplayCarParent->ChildCount(), 1);
    EXPECT_EQ(showroom.ShopCarParent->ChildCount(), 1);

    const Ref<Object> shown = showroom.CurrentCarGo;
    showroom.PutIntoUse(showroom.currentCarId);
    EXPECT_EQ(showroom.CurrentCarGo, shown);
    showroom.SetCurrentSelectCarId(9999);
    EXPECT_EQ(showroom.currentSelectCarId(), Comet) << "a car that the table has lost";
}

TEST_F(Popups, TheCoinRewardPaysOnceOrThreeTimesWithItsAd) {
    Launch();
    int balance = FinishCoinLevel();
    ASSERT_GT(GameManager::Instance().GetCoinNumber, 0);
    Play("shot popup-coins.png\n tap ReceiveTextBtn\n wait 1");
    EXPECT_EQ(DiamondsManager::Instance().Diamonds(), balance + GameManager::Instance().GetCoinNumber);

    balance = FinishCoinLevel();
    Play("tap NewBgPopGetCoinAdBtn\n expect controls != NewBgPopGetCoinAdBtn");
    Play("tap Car\n tap Songs\n wait 1\n expect controls != ReceiveTextBtn");
    EXPECT_EQ(DiamondsManager::Instance().Diamonds(), balance + 3 * GameManager::Instance().GetCoinNumber);
}

TEST_F(Popups, TheFreeColourAndTheFreeCarAreEachGivenOnce) {
    const std::string remoteValues = R"({"FreeColorNumber": "1", "FreeCarNumber": "2"})";
    LaunchOnChannel("", remoteValues);
    const CarData& gift = *CarDataManager::Instance().GetItem(Pixie);
    Play("song 1001");
    FinishRun();
    EXPECT_TRUE(CarColorTable::IsUnlocked(Pixie, 0));
    Play(R"(
        shot popup-color.png
        tap UnlockFreeColorReceiveBtn
        until car 3002
        expect carColor 1
    )");
    EXPECT_FALSE(gift.IsUnLock());
    FinishRun();
    EXPECT_TRUE(gift.IsUnLock());
    Play("shot popup-car.png\n tap NewBgUseBtn\n until board gameplay\n until car 3002");

    // The count of songs starts again with each launch.
    LaunchOnChannel("", remoteValues);
    Play("song 1001");
    FinishRun();
    Play("expect controls != UnlockFreeColorReceiveBtn");
    EXPECT_FALSE(CarColorTable::IsUnlocked(Pixie, 1));
    PopWnd::Instance()->GameOverPanelPopList = {PopWnd::PopPriorityType::freeCar};
    PopWnd::Instance()->PopPanelFunc(PopWnd::PopPosition::gameover);
    Play("wait 1\n expect controls != NewBgUseBtn");
}

TEST_F(Popups, ThreeCrownsEarnAFreeSongUpToTheRemoteLimit) {
    LaunchOnChannel(ItemConstData::FreeSong, R"({"FreeSongs_PlayCount": "1"})");
    Play("song 1001");
    FinishRun();
    const SongLevelData* song = PopWnd::Instance()->songleveldata;
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->IsUnLock());
    Play(R"(
        shot popup-song.png
        tap tryPauseBtn
        tap tryPlayBtn
        tap PlaySongBtn
    )");
    FinishRun();
    Play(fmt::format("expect songId {}\n expect crowns 3\n expect controls != PlaySongBtn", song->SongId));
}

TEST_F(Popups, TheRatingPageSendsOnlyFiveStarsToTheStore) {
    Launch(R"({"storeUrl": "https://store.example"})");
    Play(R"(
        tap Settings
        wait 0.5
        wheel 0.5 0.6 -20
        tap Rateus
        wait 0.5
        expect controls != RateUsSureButton
        tap Star4
        wait 0.2
        shot popup-rating.png
        tap RateUsSureButton
    )");
    EXPECT_EQ(DataManager::RateUsIsAlready.Get(), 0);
    Play("tap Rateus\n tap Star5\n tap RateUsSureButton");
    EXPECT_THAT(CurrentPlatform().activity.OpenedUrls(), testing::ElementsAre(GlobalFunc::GetAppUrl()));
    EXPECT_EQ(DataManager::RateUsIsAlready.Get(), 1);
    EXPECT_EQ(DataManager::PopRateUsDateAndTimes.Get().count, 2);
}

TEST_F(Popups, AnAppOpenAdCoversTheGameUntilItIsClosed) {
    Launch(R"({"adInventory": true})");
    OpenAdManager::SetIsFirstInGame(false);
    Play(R"(
        wait 10
        background
        wait 60
        foreground
        until controls AdCloseBtn 2
        expect controls != mBtnEnter
        shot popup-ad.png
        tap AdBody
        tap AdCloseBtn
        until controls mBtnEnter 1
        until timeScale 1 1
    )");
    OutsideServices().ads->ShowDebugView();
    Play("tap AdCloseBtn\n until controls mBtnEnter 1");
}

TEST_F(Popups, TheDailyBonusAndTheShellBoardsHaveATitleAndAWayBack) {
    Launch();
    const std::tuple<WndName, const char*, const char*> boards[]{
        {WndName::dailyBonus, "Daily bonus", "DailyBonusCloseBtn"},
        {WndName::shop, "Shop", "BackButton"},
        {WndName::gift, "Gift", "BackButton"},
    };
    EXPECT_EQ(DailyBonusWnd::GetActiveDay(), 1);
    for (const auto& [board, title, wayBack] : boards) {
        WindowManager::Instance()->SwitchBoard(board);
        Play(fmt::format("wait 0.5\n expect texts \"{}\"\n shot board-{}.png\n tap {}\n until board level 1",
                         title, NameOf(board), wayBack));
    }
    EXPECT_EQ(DailyBonusWnd::GetActiveDay(), DailyBonusWnd::SeenToday);
}

}  // namespace
}  // namespace fivelane
