/*
 * Runs the pages that hand out a car, coins, a colour, a song or a shield. Opening or offering one
 * fills in its texts and pictures and grants the prize, the shield excepted, while the handlers
 * subscribed in OnCreate decide what follows: driving on to the next song, asking for an ad or
 * only closing. Values set on opening, such as coins, carId and colorId, stay in the page after it
 * closes, because the handlers and the ad's answer still read them. The free song is held by
 * PopWnd instead, and Withdraw clears it there.
 */
#include "screens/popups/RewardPages.h"

#include "audio/playback/SoundManager.h"
#include "core/framework/Seams.h"
#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/CarData.h"
#include "core/tables/SongData.h"
#include "core/util/Strings.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "run/looks/CarModel.h"
#include "screens/cars/CarSkill.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/popups/PopWnd.h"
#include "services/ads/AdGates.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/widgets/SpriteManager.h"

namespace fivelane {
namespace {

constexpr char CoinRewardPageName[] = "coinreward";

/// Puts the car into use for the song beneath the page. A page left open over the next song's loading or
/// prepare screen, by a player who moved on from the results at once, starts no other song: that song waits,
/// and takes the car.
void DriveNextSongIn(int carId) {
    DisplayCarManager& showroom = *DisplayCarManager::Instance();
    showroom.tempSelectCarid = carId;
    showroom.SetCurrentSelectCarId(carId);
    const WndName board = GameStatus::Instance().CurrentBoard();
    // Over the results, the call below starts the next song; over loading or gameplay a song is
    // already on its way, so only its car is changed.
    if (board != WndName::loading && board != WndName::gameplay) {
        GameManager::Instance().OnClickNextSong(true);
        return;
    }
    // Once loaded, the run has placed the saved car already; one that has started keeps the car it has.
    const Ref<PlayerController> player = PlayerController::Instance();
    if (player && !GameManager::Instance().IsPlaying && player->timer == 0)
        player->PlaceCar(carId, CarColorTable::SelectedColor(carId));
}

/// An index into the car's colours.
std::optional<int> FirstLockedFreeColor(const CarData& car) {
    // The list counts colours from 1 and the result from 0. With the list 3,5, four colours and
    // the third one locked, the result is 2; with the third unlocked, 5 is past the end and the
    // result is empty.
    for (const int number : ParseIntList(car.Freecolor, ',')) {
        const bool exists = number >= 1 && number <= CarColorTable::ColorsOf(car.CarId).Count();
        if (exists && !CarColorTable::IsUnlocked(car.CarId, number - 1)) return number - 1;
    }
    return std::nullopt;
}

}  // namespace

// The free car

void FreeCarPage::OnCreate() {
    NewBgUseBtn->onClick.Subscribe(*this, [this] {
        AnalyticHelper::FireEvent(Event_Type::click_FreeCar_btn);
        Close();
        DriveNextSongIn(tempCarId);
    });
}

void FreeCarPage::Open(const CarData& car) {
    tempCarId = car.CarId;
    AnalyticHelper::FireEvent(Event_Type::show_FreeCar);
    NewBgPopCarName->SetText(car.Name);
    guideCar->sprite = Sprites::Of(CarPicture(car.Model, CarColorTable::SelectedColor(car.CarId)));
    NewBgPropertyText->Show(car);
    car.SetIsUnLock(true);
    SetOpen(true);
}

// The coin level's reward

void CoinRewardPage::OnCreate() {
    NewBgPopGetCoinAdBtn->onClick.Subscribe(*this, &CoinRewardPage::AskForAd);
    ReceiveTextBtn->onClick.Subscribe(*this, &CoinRewardPage::Leave);
    NewBgPopCloseBtn->onClick.Subscribe(*this, &CoinRewardPage::Leave);
}

void CoinRewardPage::Open(int collected) {
    coins = collected;
    NewBgPopGetCoinAdNumberText->SetText(std::to_string(coins * AdMultiple));
    NewBgPopGetCoinTabNumberText->SetText(fmt::format("+ {}", coins));
    // Not before: a coin level that is cut short by a kill stays due.
    DataManager::CoinLevelPlayedNumber.Set(0);
    DiamondsManager::Instance().AddDiamonds(coins);
    AnalyticHelper::FireEvent(Event_Type::show_coinreward);
    AnalyticDataHelper::SetPageShow(CoinRewardPageName);
    SetOpen(true);
}

void CoinRewardPage::Leave() {
    Close();
    // The page's three buttons all come through here, but PopWnd::Entering calls Close alone, so
    // this does not start the background music when a run is being entered.
    GameManager::Instance().StartDelayPlayBackgroudMusic();
}

void CoinRewardPage::AskForAd() {
    Leave();
    AnalyticHelper::FireEvent(Event_Type::click_coinreward);
    AnalyticDataHelper::SetButtonClick("602", CoinRewardPageName);
    AdsManager::Instance().AnnounceRequest(CoinRewardPageName, AdSituation::CoinReward);
    GameManager::Instance().RequestRewardedAd(AdType::FreeDiamonds, *this);
}

void CoinRewardPage::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    // The plain share was paid in Open, so only the rest is due: with 20 coins, 20 then and 40 now
    // make the 60 shown on the button.
    DiamondsManager::Instance().AddDiamonds(coins * (AdMultiple - 1));
    AnalyticHelper::FireEvent(Event_Type::click_coinreward_sucess);
}

// The free colour

void FreeColorPage::OnCreate() {
    UnlockFreeColorReceiveBtn->onClick.Subscribe(*this, &FreeColorPage::Receive);
}

void FreeColorPage::Open(const CarData& car) {
    AnalyticDataHelper::SetPageShow(Event_DataPage::freecolor);
    const std::optional<int> index = FirstLockedFreeColor(car);
    // Returns before anything is granted, with carId and colorId still those of the last prize.
    if (!index) return;
    AnalyticHelper::FireEvent(Event_Type::show_freecolor);
    carId = car.CarId;
    // Two numberings meet here: index is the place in the car's colour list and is what Unlock
    // takes, while colorId is the paint found there, used for the picture and for SelectColor.
    colorId = CarColorTable::ColorsOf(carId).Color[*index];
    UnlockFreeColorPingZiImg->color = UnlockFreeColorPS->style.startColor = PaintColor(colorId);
    UnlockFreeColorCarHead->sprite = Sprites::Of(CarPicture(car.Model, colorId));
    UnlockFreeColorCarName->SetText(car.Name);
    CarColorTable::Unlock(carId, *index);
    SetOpen(true);
}

void FreeColorPage::Receive() {
    AnalyticHelper::FireEvent(Event_Type::click_freecolor_btn);
    Close();
    // Selected before DriveNextSongIn, which may place the car at once and reads the selected
    // colour to do so.
    CarColorTable::SelectColor(carId, colorId);
    DriveNextSongIn(carId);
    AnalyticDataHelper::SetButtonClick("401", AnalyticDataHelper::CurrentPage(), 0, colorId);
}

// The free song

void FreeSongPage::OnCreate() {
    PlaySongBtn->onClick.Subscribe(*this, [this] {
        GameManager::Instance().OnClickNextSong(false);
        // Withdraw nulls the host's songleveldata, so it comes after the call for the next song.
        Withdraw();
    });
    tryPlayBtn->onClick.Subscribe(*this, [this] {
        SoundManager::Instance()->UnpauseMusic();
        SetPlayState(true);
    });
    tryPauseBtn->onClick.Subscribe(*this, [this] {
        SoundManager::Instance()->PauseMusic();
        SetPlayState(false);
    });
    FreeSongCloseBtn->onClick.Subscribe(*this, [this] {
        Withdraw();
        if (PopWnd::Instance()->popFreeSongType == PopWnd::PopFreeSongType::HaveStar)
            GameManager::Instance().StartDelayPlayBackgroudMusic();
    });
}

void FreeSongPage::Offer(const SongLevelData& song, bool loaded) {
    song.SetIsUnLock(true);
    SpriteManager::SetCoverSprite(*FreeSong_SongCover, song.Cover);
    FreeSong_SongName->SetText(song.Name);
    FreeSong_SongAuthor->SetText(song.Author);
    // Sound and button must agree: a loaded song starts and shows the pause button, otherwise no
    // preview is started and the play button is shown.
    if (loaded) SoundManager::Instance()->PlayMusic(song.File);
    SetPlayState(loaded);
    AnalyticHelper::FireEvent(Event_Type::show_FreeSong, {{"songId", fmt::format("songId_{}", song.SongId)}});
}

// Audio that is still on its way must not start its preview in the middle of the next run.
void FreeSongPage::Withdraw() {
    Close();
    // Null makes SetUnlockSongActive return before it touches this page, so this clears the host's
    // song and does not offer it again.
    PopWnd::Instance()->SetUnlockSongActive(nullptr, false);
}

void FreeSongPage::SetPlayState(bool playing) {
    tryPauseBtn->GetObject().SetActive(playing);
    tryPlayBtn->GetObject().SetActive(!playing);
}

// The shield

void ShieldPage::OnCreate() {
    GetShieldBtn->onClick.Subscribe(*this, [this] {
        Close();
        // The shield is not granted here; the ad's outcome goes to the receiver given to Open.
        // Without one, the tap only closes the page.
        if (receiver) GameManager::Instance().RequestRewardedAd(AdType::Shield, *receiver);
    });
}

void ShieldPage::Open(IAdRewarded& newReceiver) {
    receiver = newReceiver;
    SetOpen(true);
}

}  // namespace fivelane
