// The car shop and the popups, played through the driver in games that a script alone cannot set up.

#include "GameTest.h"
#include "core/save/DiamondsManager.h"
#include "core/save/GameDataManager.h"
#include "core/tables/CarData.h"
#include "core/tables/ChannelData.h"
#include "core/tables/SongData.h"
#include "core/util/GlobalFunc.h"
#include "core/util/ItemConstData.h"
#include "engine/App.h"
#include "engine/CurrentPlatform.h"
#include "run/Seams.h"
#include "run/level/GameManager.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/popups/DailyBonusWnd.h"
#include "screens/popups/PopWnd.h"
#include "screens/popups/RewardPages.h"
#include "screens/results/Rewards.h"
#include "services/Services.h"
#include "services/ads/OpenAdManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/Sounds.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

// The showroom starts at Comet and has Nova at its other end, which the wrap-around test relies
// on. Pixie is the car that the gifts below are about.
constexpr int Comet = 3001, Pixie = 3002, Nova = 3009;

/// A returning player at the song list.
class Popups : public GameTest {
protected:
    // The settings are read at launch, so each change of them needs a launch. A second call within
    // one test starts the game again on the same saves.
    void Launch(std::string settings = "{}") {
        game.options.settingsJson = std::move(settings);
        game.Launch();
        PlayScript("until controls mBtnEnter");
    }

    /// With these remote values, drawn into that bucket of the shipped table as a new player is, which the
    /// GM panel's channel command then shows.
    void LaunchOnChannel(const std::string& channel, const std::string& remoteValues) {
        // The values must be on the server before the launch that is told their address.
        server.Serve("/remote", {remoteValues});
        Launch(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/remote")));
        ChannelDataManager& channels = ChannelDataManager::Instance();
        float before = 0;  // the shares of the buckets ahead of it
        for (const ChannelData* row : channels.GetAllItem()) {
            if (row->Name == channel) break;
            before += row->Percent;
        }
        // The hundredth puts the draw inside the bucket and not on its edge. With shares of 30, 20
        // and 50, the third channel is reached by drawing 50.01.
        ASSERT_EQ(channels.DistributeChannel(before + 0.01f), channel);
        // Eight taps on the trophy bring up the panel that holds gmInput.
        for (int tap = 0; tap < 8; ++tap) PlayScript("tap UITrophy");
        PlayScript("wait 1\n tap gmInput\n type bx\n tap commandButton");
        PlayScript(fmt::format("expect texts {}\n tap closeGm\n wait 0.5", channel));
    }

    static std::string RewardChannel() { return GameManager::GetChannel("Reward"); }

    // Expects a song's prepare screen, whether the script or a page's button led there. The last
    // three seconds let the crowns be lit and a page that is due open.
    void FinishRun() { PlayScript("start\n play\n until board gameOver\n wait 3"); }

    /// Gives the balance before its reward.
    int FinishCoinLevel() {
        // The balance is read before the run, so callers can compare it with what the reward adds.
        // The flag has to be set before the song is entered; the level then plays without the
        // "start" that a normal song needs.
        const int balance = DiamondsManager::Instance().Diamonds();
        GameManager::Instance().isCoinLevel = true;
        PlayScript("song 1001\n play\n until controls ReceiveTextBtn\n wait 0.5");
        return balance;
    }

    LoopbackServer server;
    TempFolder recordings;
};

// The song list's tab speaks of songs, in the plural where a language has one; the badge on one new song, one
// new car or the free car's page speaks of that one thing.
TEST_F(Popups, TheNewBadgeSpeaksOfOneThingAndTheNewTabOfSongs) {
    const std::tuple<const char*, const char*, const char*> languages[]{{"Korean", "신곡", "신규"},
                                                                        {"Portuguese", "Novas", "NOVIDADE"},
                                                                        {"Spanish", "Nuevas", "NOVEDAD"},
                                                                        {"Russian", "Новые", "НОВИНКА"},
                                                                        {"English", "New", "NEW"}};
    // Kept apart because options.data is overwritten in each round; building on that instead would
    // nest one language's folder inside the last one's.
    const std::filesystem::path saves = game.options.data;
    for (const auto& [language, tab, badge] : languages) {
        SCOPED_TRACE(language);
        game.options.language = language;
        game.options.data = saves / language;  // a new player, who has chosen no language
        Launch();
        PlayScript(
            fmt::format("tap New\n wait 1\n expect texts {}\n expect texts {}\n shot badge-song-{}.png", tab,
                        badge, language));
        // Finding the name Nova shows that the drag went far enough for the badge of that car to
        // be on screen.
        PlayScript(
            fmt::format("tap Car\n until board carShop\n wait 1\n drag 0.5 0.85 0.5 0.45 0.5\n wait 1\n"
                        "expect texts Nova\n expect texts {}\n shot badge-car-{}.png",
                        badge, language));
        // Opened directly, so that no runs have to be played to earn the car.
        PopWnd::Instance()->freeCarPage->Open(*CarDataManager::Instance().GetItem(Nova));
        PlayScript(fmt::format("wait 1\n expect texts {}\n shot badge-free-car-{}.png", badge, language));
        game.Quit();
    }
}

TEST_F(Popups, TheShowroomWrapsAroundAndEachStandKeepsOneCar) {
    Launch();
    DisplayCarManager& showroom = *DisplayCarManager::Instance();
    // The first press wraps backwards from Comet to Nova. The second comes while that change is
    // under way and has to be ignored, or the showroom would stand one car before Nova.
    showroom.LastDisplayCar();
    showroom.LastDisplayCar();
    EXPECT_EQ(showroom.currentCarId, Nova) << "the second press came during the change";
    game.Wait(0.6);
    showroom.NextDisplayCar();
    EXPECT_EQ(showroom.currentCarId, Comet);

    // Every car is asked for without a frame in between. Once the changes have settled, each stand
    // must hold one car, with none left over from the requests that were overtaken.
    for (const CarData* car : showroom.carDatas) showroom.DisplayCarById(car->CarId);
    game.Wait(0.6);
    EXPECT_EQ(showroom.DisplayCarParent->ChildCount(), 1);
    EXPECT_EQ(showroom.ShopCarParent->ChildCount(), 1);

    // Putting the car on show into use must keep the same object, not build it anew.
    const Ref<Object> shown = showroom.CurrentCarGo;
    showroom.PutIntoUse(showroom.currentCarId);
    EXPECT_EQ(showroom.CurrentCarGo, shown);
    // No car has this number, so the selection falls back to Comet.
    showroom.SetCurrentSelectCarId(9999);
    EXPECT_EQ(showroom.currentSelectCarId(), Comet) << "a car that the table has lost";
}

TEST_F(Popups, TheCoinRewardPaysOnceOrThreeTimesWithItsAd) {
    Launch();
    int balance = FinishCoinLevel();
    // With a reward of zero, both balance checks below would hold without anything being paid.
    // With 20 coins, the first level has to add 20 and the second 60.
    ASSERT_GT(GameManager::Instance().GetCoinNumber, 0);
    PlayScript("shot popup-coins.png\n tap ReceiveTextBtn\n wait 1");
    EXPECT_EQ(DiamondsManager::Instance().Diamonds(), balance + GameManager::Instance().GetCoinNumber);

    balance = FinishCoinLevel();
    PlayScript("tap NewBgPopGetCoinAdBtn\n expect controls != NewBgPopGetCoinAdBtn");
    // Leaving for the car shop and coming back must not bring the reward up again. The balance is
    // read after this trip, so a second payment would show in it.
    PlayScript("tap Car\n tap Songs\n wait 1\n expect controls != ReceiveTextBtn");
    EXPECT_EQ(DiamondsManager::Instance().Diamonds(), balance + 3 * GameManager::Instance().GetCoinNumber);
}

TEST_F(Popups, WithTheVideosSwitchedOffTheCoinRewardPaysThreeTimesPastTheDaysLimitOfAds) {
    Launch();
    // Uses up the day's videos in advance, so the threefold reward can only come from the way that
    // needs no video.
    DataManager::ADVSuccessNum.Set(30);
    for (int tap = 0; tap < 8; ++tap) PlayScript("tap UITrophy");
    PlayScript("wait 1\n tap gmInput\n type hhqo\n tap commandButton\n tap closeGm\n wait 1");
    const int balance = FinishCoinLevel();
    // An empty toast means that the button was not answered with a refusal.
    PlayScript("tap NewBgPopGetCoinAdBtn\n expect toast \"\"");
    EXPECT_EQ(DiamondsManager::Instance().Diamonds(), balance + 3 * GameManager::Instance().GetCoinNumber);
}

TEST_F(Popups, ACoinLevelCutShortIsDueAgainAndLeavesTheSongListPlayingTheLastSong) {
    Launch();
    PlayScript("song 1002\n start\n play\n until board gameOver");
    // A count of 3 makes the coin level due, so the replay tapped next leads into it and not into
    // song 1002. The relaunch then cuts it off after three seconds.
    DataManager::CoinLevelPlayedNumber.Set(3);
    PlayScript(
        "tap replayBtn\n until board gameplay\n play 3\n relaunch\n until controls mBtnEnter\n wait 1");
    EXPECT_EQ(GameDataManager::Instance().PlaySongId, 1002) << "the music of the song list";

    // The count was not cleared by the level that was cut short, so the next results offer "COIN
    // LEVEL" again.
    PlayScript(R"(
        song 1001
        start
        play
        until board gameOver
        wait 1
        tap "COIN LEVEL"
        until board gameplay
    )");
    // Begins just before the level ends, so the check on the log covers the return to the song
    // list and nothing earlier.
    const LogCapture log;
    PlayScript("play\n until controls ReceiveTextBtn\n tap ReceiveTextBtn\n wait 1");
    // Only a coin level played to its end clears the count. The last song is then 1001, the one
    // played before it, and not whatever the coin level used.
    EXPECT_EQ(DataManager::CoinLevelPlayedNumber.Get(), 0);
    EXPECT_EQ(GameDataManager::Instance().PlaySongId, 1001);
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("Play Back Music Data Is Null")));
}

TEST_F(Popups, TheFreeColourAndTheFreeCarAreEachGivenOnce) {
    // The colour falls due after the first song of a launch and the car after the second, so two
    // runs in a row bring one gift each.
    const std::string remoteValues = R"({"FreeColorNumber": "1", "FreeCarNumber": "2"})";
    LaunchOnChannel(RewardChannel(), remoteValues);
    const CarData& gift = *CarDataManager::Instance().GetItem(Pixie);
    PlayScript("song 1001");
    FinishRun();
    EXPECT_TRUE(CarColorTable::IsUnlocked(Pixie, 0));
    PlayScript(R"(
        shot popup-color.png
        tap UnlockFreeColorReceiveBtn
        until car 3002
        expect carColor 1
    )");
    // The colour lets the player drive Pixie while the car itself is still locked; the second run
    // is what unlocks it.
    EXPECT_FALSE(gift.IsUnLock());
    FinishRun();
    EXPECT_TRUE(gift.IsUnLock());
    PlayScript("shot popup-car.png\n tap NewBgUseBtn\n until board gameplay\n until car 3002");

    // The count of songs starts again with each launch.
    LaunchOnChannel(RewardChannel(), remoteValues);
    // The first run of this launch reaches the colour's number once more, so only the saved record
    // of the gift keeps it from being given twice. Index 1, the next colour, must stay locked.
    PlayScript("song 1001");
    FinishRun();
    PlayScript("expect controls != UnlockFreeColorReceiveBtn");
    EXPECT_FALSE(CarColorTable::IsUnlocked(Pixie, 1));
    // The car would need another run to fall due, so its page is queued by hand. It still must not
    // open, as the car has been given.
    PopWnd::Instance()->GameOverPanelPopList = {PopWnd::PopPriorityType::freeCar};
    PopWnd::Instance()->PopPanelFunc(PopWnd::PopPosition::gameover);
    PlayScript("wait 1\n expect controls != NewBgUseBtn");
}

TEST_F(Popups, LeavingTheResultsBeforeTheCrownsAreDoneStillMakesTheirOffersOnce) {
    LaunchOnChannel(RewardChannel(), R"({"FreeColorNumber": "1", "FreeCarNumber": "2"})");
    PlayScript("song 1001\n start\n play\n until board gameOver");
    const double shown = Time::Now();
    PlayScript("tap homeBtn");
    // If the tap came later than this, the crowns would be finished and the test would pass
    // without having tried the early exit.
    ASSERT_LT(Time::Now() - shown, 1.1) << "the crowns are still being lit";
    PlayScript("wait 3\n expect board level\n expect controls UnlockFreeColorReceiveBtn");
    EXPECT_TRUE(CarColorTable::IsUnlocked(Pixie, 0));
    // Taking the gift must not let the same page open a second time.
    PlayScript("tap UnlockFreeColorReceiveBtn\n wait 1\n expect controls != UnlockFreeColorReceiveBtn");

    // The same early exit through the replay button, this time with a free song as the offer. The
    // count of 1 shows that the song was handed out once.
    LaunchOnChannel(ItemConstData::FreeSong, R"({"FreeSongs_PlayCount": "5"})");
    PlayScript("song 1002\n start\n play\n until board gameOver\n tap replayBtn\n wait 3");
    ASSERT_TRUE(PopWnd::Instance()->songleveldata);
    EXPECT_TRUE(PopWnd::Instance()->songleveldata->IsUnLock());
    EXPECT_EQ(FreeSongNumber.Get(), 1);
}

TEST_F(Popups, AGiftTakenOverTheNextSongsPrepareScreenStartsThatSongInTheGift) {
    LaunchOnChannel(RewardChannel(), "{}");
    PlayScript("song 1001\n start\n play\n until board gameOver");
    const double shown = Time::Now();
    PlayScript("tap \"NEXT SONG\"");
    ASSERT_LT(Time::Now() - shown, 1.1) << "the crowns are still being lit";
    // Taking the car changes what is driven but not what is played. Song and car are checked on
    // the prepare screen and again three seconds into the run, since the start could still bring
    // back the old choice.
    PlayScript(R"(
        until board gameplay
        until controls NewBgUseBtn
        tap NewBgUseBtn
        wait 1
        expect board gameplay
        expect songId 1002
        expect car 3002
        start
        play 3
        expect songId 1002
        expect car 3002
    )");
    EXPECT_EQ(DisplayCarManager::Instance()->currentSelectCarId(), Pixie);

    // The free colour, over a replay.
    LaunchOnChannel(RewardChannel(), R"({"FreeColorNumber": "1", "FreeCarNumber": "2"})");
    // A replay stays on song 1001, where "NEXT SONG" moved on to 1002, so the gift has to leave
    // either kind of entry alone.
    PlayScript("song 1001\n start\n play\n until board gameOver\n tap replayBtn\n until board gameplay");
    PlayScript("until controls UnlockFreeColorReceiveBtn\n tap UnlockFreeColorReceiveBtn\n wait 1");
    PlayScript("expect songId 1001\n start\n play 3\n expect songId 1001\n expect car 3002");
}

TEST_F(Popups, APassShowsOnePageAtMostAndDropsTheRestOfEveryQueue) {
    using enum PopWnd::PopPriorityType;
    Launch();
    PopWnd& host = *PopWnd::Instance();
    // Queued by hand while the song list is showing, so the pass for the results has nothing it
    // may open and the count stays at 0.
    host.GameOverPanelPopList = {freeColor};
    host.PopPanelFunc(PopWnd::PopPosition::gameover);
    PlayScript("wait 0.5\n expect controls != UnlockFreeColorReceiveBtn");
    EXPECT_EQ(FreeColorGiven.Get(), 0) << "the free colour belongs to the results board";

    PlayScript("song 1001");
    FinishRun();
    // Three pages wait in two queues. The pass opens the colour's, although the car stands ahead
    // of it in its list, and empties both queues, so the other two do not turn up later.
    host.LevelPanelPopList = {getCoin};
    host.GameOverPanelPopList = {freeCar, freeColor};
    host.PopPanelFunc(PopWnd::PopPosition::gameover);
    PlayScript("wait 0.5\n expect controls UnlockFreeColorReceiveBtn\n expect controls != NewBgUseBtn");
    EXPECT_EQ(FreeColorGiven.Get(), 1);
    EXPECT_TRUE(host.LevelPanelPopList.empty() && host.GameOverPanelPopList.empty());
}

// The crowns gathered since the last free song come due as the coin level returns to the song list, whose
// reward page is then the only page; the free song waits for the next results.
TEST_F(Popups, TheCoinLevelsRewardIsTheOnePageAfterItAndTheFreeSongItsCrownsEarnWaitsForTheResults) {
    LaunchOnChannel(ItemConstData::FreeSong, "{}");
    DataManager::TempTrophyNumber.Set(4);
    // As the count of 3 makes the coin level due, leaving the first run offers it at once.
    DataManager::CoinLevelPlayedNumber.Set(3);
    PlayScript(R"(
        song 1001
        start
        play crowns
        tap PauseBtn
        tap returnButton
        until texts "COIN LEVEL" 5
        tap "COIN LEVEL"
        until board gameplay
        play
        expect board level
        wait 1
        expect controls ReceiveTextBtn
        expect controls != PlaySongBtn
        expect texts != "Free song"
        shot popup-after-coin-level.png
        tap ReceiveTextBtn
        wait 1
        expect controls != ReceiveTextBtn
        expect controls mBtnEnter
    )");
    // Had the free song been handed out behind the reward page, this would already be 1 and the
    // player would have lost the offer.
    EXPECT_EQ(FreeSongNumber.Get(), 0) << "no free song is spent unseen";
    // The next run left in the same way has no coin reward in its way, so the waiting song is
    // offered now and counted.
    PlayScript(R"(
        song 1002
        start
        play crowns
        tap PauseBtn
        tap returnButton
        until controls PlaySongBtn 5
        expect texts "Free song"
        expect controls != ReceiveTextBtn
    )");
    EXPECT_EQ(FreeSongNumber.Get(), 1);
}

// A run entered from under the song list's page, as a page's own button can, takes the page away with the
// song list; the page's return to the menu's music then comes to nothing, and the pause board is silent.
TEST_F(Popups, ARunEnteredUnderTheCoinRewardClosesItAndHearsNoMenuMusic) {
    // Has to be named before the launch for the mix to be recorded.
    game.options.record = recordings / "mix.wav";
    Launch();
    GameManager& manager = GameManager::Instance();
    // No coin level is played here, so the page gets its amount by hand.
    manager.GetCoinNumber = 5;
    PopWnd::Instance()->LevelPanelPopList = {PopWnd::PopPriorityType::getCoin};
    PopWnd::Instance()->PopPanelFunc(PopWnd::PopPosition::level);
    PlayScript("wait 1\n expect controls ReceiveTextBtn");
    // Called directly, since the page lies over the song list and its buttons.
    manager.EnterGame(SongDataManager::Instance().GetItem(1002), Event_Type::btn_main_play);
    PlayScript("until board loading\n wait 0.5\n expect controls != ReceiveTextBtn\n expect texts != CLAIM");
    PlayScript("until controls startGameplayButtonObject\n expect controls != ReceiveTextBtn");
    // Stands in for the closed page's own delayed return to the menu's music, which would be heard
    // later, over the pause board.
    manager.StartDelayPlayBackgroudMusic();
    PlayScript("start\n play 3\n tap PauseBtn\n wait 1\n expect board pause");
    // Taken a second after the pause, so that the end of the run's own sound is not mistaken for
    // music.
    const double from = Time::RealNow();
    PlayScript("wait 2");
    // The game has to quit before the recording is read. FirstSound gives the full length when
    // nothing is heard from `from` on.
    game.Quit();
    const Recording mix(game.options.record);
    EXPECT_EQ(mix.FirstSound(from), mix.Length()) << "the menu's music plays on over the pause board";
}

TEST_F(Popups, ThreeCrownsEarnAFreeSongUpToTheRemoteLimit) {
    // With a limit of 1, the first run earns the only free song. The second run takes three crowns
    // as well, and must end without the page.
    LaunchOnChannel(ItemConstData::FreeSong, R"({"FreeSongs_PlayCount": "1"})");
    PlayScript("song 1001");
    FinishRun();
    const SongLevelData* song = PopWnd::Instance()->songleveldata;
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->IsUnLock());
    PlayScript(R"(
        shot popup-song.png
        tap tryPauseBtn
        tap tryPlayBtn
        tap PlaySongBtn
    )");
    FinishRun();
    PlayScript(
        fmt::format("expect songId {}\n expect crowns 3\n expect controls != PlaySongBtn", song->SongId));
}

TEST_F(Popups, AFreeSongThatArrivesAfterItsPageHasClosedDoesNotPlay) {
    Launch();
    SongLevelData* const song = GameManager::Instance().GetFreePopSong();
    // Shows the page for a chosen song without playing for it. While the page is open the song is
    // on offer; closing it has to withdraw the offer, so that a song arriving late finds none.
    PopWnd::Instance()->SetUnlockSongActive(song, true);
    EXPECT_EQ(RunBoards::Instance().FreeSongOnOffer(), song);
    Play({"tap FreeSongCloseBtn"});
    EXPECT_EQ(RunBoards::Instance().FreeSongOnOffer(), nullptr);
}

TEST_F(Popups, TheRatingPageSendsOnlyFiveStarsToTheStore) {
    Launch(R"({"storeUrl": "https://store.example"})");
    // The button to confirm is absent until a star has been chosen.
    PlayScript(R"(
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
    // Four stars leave the player unrated, so the page can be opened again for the second attempt.
    EXPECT_EQ(DataManager::RateUsIsAlready.Get(), 0);
    PlayScript("tap Rateus\n tap Star5\n tap RateUsSureButton");
    // A single address in the whole list also proves that the four stars opened nothing. The count
    // of 2 is for the two times the page was shown.
    EXPECT_THAT(CurrentPlatform().activity.OpenedUrls(), testing::ElementsAre(GlobalFunc::GetAppUrl()));
    EXPECT_EQ(DataManager::RateUsIsAlready.Get(), 1);
    EXPECT_EQ(DataManager::PopRateUsDateAndTimes.Get().count, 2);
}

TEST_F(Popups, AnAppOpenAdCoversTheGameUntilItIsClosed) {
    Launch(R"({"adInventory": true})");
    // Set after the launch and before the trip to the background, which is when the ad is to
    // appear.
    OpenAdManager::SetIsFirstInGame(false);
    // A tap on the ad's body must leave it open, as the close button is still needed afterwards.
    // The time scale is checked last because the game has to run on once the ad is gone.
    PlayScript(R"(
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
    // The debug view also lies over the game, and has to give it back through the same close
    // button.
    OutsideServices().ads->ShowDebugView();
    PlayScript("tap AdCloseBtn\n until controls mBtnEnter 1");
}

TEST_F(Popups, AnAppOpenAdCoversTheConfettiOfTheResults) {
    Launch(R"({"adInventory": true})");
    OpenAdManager::SetIsFirstInGame(false);
    PlayScript("song 1001\n start\n play\n until board gameOver\n expect crowns 3\n wait 1.2");
    PlayScript(
        "background\n wait 60\n foreground\n until controls AdCloseBtn 2\n shot popup-ad-on-results.png");
    // The confetti flies on under the page, which shows nothing that moves.
    const platform::Picture first = App::Current().Screenshot();
    game.Step(6);
    const platform::Picture later = App::Current().Screenshot();
    // Without equal sizes, a first picture that was merely the shorter one would also reach its
    // end below. There, reaching the end means that no byte differs after six frames.
    ASSERT_EQ(first.rgba.size(), later.rgba.size());
    EXPECT_EQ(std::ranges::mismatch(first.rgba, later.rgba).in1, first.rgba.end());
}

TEST_F(Popups, AnAppOpenAdCostsNeitherTheRunNorItsRevive) {
    Launch(R"({"adInventory": true})");
    OpenAdManager::SetIsFirstInGame(false);
    // The first trip comes right after the resume, and the run has to be found paused under the
    // ad. The further trips must not stack up more ads, as one tap on the close button has to be
    // enough. After the crash, neither the short trip nor the long one may cost the offer to
    // revive.
    PlayScript(R"(
        song 1002
        start
        play 5
        tap PauseBtn
        tap ResumeBtn
        background
        wait 60
        foreground
        wait 0.5
        # More trips, while the ad is still up.
        background
        wait 60
        foreground
        wait 0.5
        background
        wait 60
        foreground
        wait 10
        expect board pause
        tap AdCloseBtn
        tap ResumeBtn
        crash
        background
        wait 1
        foreground
        background
        wait 60
        foreground
        wait 1
        expect controls ReviveBtn
    )");
}

TEST_F(Popups, TheDailyBonusAndTheShellBoardsHaveATitleAndAWayBack) {
    Launch();
    const std::tuple<WndName, const char*, const char*> boards[]{
        {WndName::dailyBonus, "Daily bonus", "DailyBonusCloseBtn"},
        {WndName::shop, "Shop", "BackButton"},
        {WndName::gift, "Gift", "BackButton"},
    };
    // Read before the loop, because opening the daily bonus there changes it: day 1 is due for
    // this player, and at the end the day counts as seen.
    EXPECT_EQ(DailyBonusWnd::GetActiveDay(), 1);
    for (const auto& [board, title, wayBack] : boards) {
        // Switched to directly, so each board is tested without depending on a button that leads
        // to it. Its way back has one second to reach the song list.
        WindowManager::Instance()->SwitchBoard(board);
        PlayScript(
            fmt::format("wait 0.5\n expect texts \"{}\"\n shot board-{}.png\n tap {}\n until board level 1",
                        title, NameOf(board), wayBack));
    }
    EXPECT_EQ(DailyBonusWnd::GetActiveDay(), DailyBonusWnd::SeenToday);
}

}  // namespace
}  // namespace fivelane
