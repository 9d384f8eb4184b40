// The results board: the next song, and the free song, car and colour.

#include "audio/playback/SoundEffectManager.h"
#include "core/save/DataManager.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/results/GameOverWnd.h"
#include "services/remoteconfig/RemoteData.h"
#include "ui/widgets/Visibility.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

using enum PopWnd::PopFreeSongType;

/// The car or colour that the launch's first runs earn, on the channel that gives them.
std::optional<PopWnd::PopPriorityType> GarageGift() {
    if (GameManager::SelectedChannel() != GameManager::GetChannel("Reward")) return std::nullopt;
    const int played = GameManager::Instance().CurrentPlayedSongNumber;
    if (played == RemoteData::GetInt(RemoteData::Key::FreeCarNumber)) return PopWnd::PopPriorityType::freeCar;
    if (played == RemoteData::GetInt(RemoteData::Key::FreeColorNumber) && FreeColorGiven.Get() == 0)
        return PopWnd::PopPriorityType::freeColor;
    return std::nullopt;
}

}  // namespace

void GameOverWnd::GetNextSongInGameOver() {
    SongDataManager& songs = SongDataManager::Instance();
    // A DIY song plays under the id of a stand-in.
    const bool diy = LevelManager::Instance().levelType == LevelManager::LevelType::DIY;
    const SongLevelData* played = diy ? nullptr : GameManager::Instance().GetSongIdData();
    if (GameManager::CoinLevelIsDue()) {
        NextSongLevelData = songs.CoinLevelData();
    } else {
        NextSongLevelData = played ? SongAfter(songs.SongLevelDataSortList, *played) : nullptr;
    }
}

void GameOverWnd::MakeFreeSongDue(PopWnd::PopFreeSongType reason) {
    PopWnd::Instance()->popFreeSongType = reason;
    isPopFreeSong = true;
}

void GameOverWnd::JudgeFreeSong(const SongLevelData& song, const Earnings& earned) {
    if (run.crowns == SongLevelData::MostCrowns && earned.trophies > 0) MakeFreeSongDue(ThreeStar);
    if (CountSameSong(GameManager::Instance().LastSongIdDic, song.SongId)) MakeFreeSongDue(DoubleOne);
    if (!isPopFreeSong && run.crowns == SongLevelData::MostCrowns - 1 && GameManager::HasCrownsForFreeSong())
        MakeFreeSongDue(HaveStar);
}

void GameOverWnd::OfferGifts() {
    PopWnd& popups = *PopWnd::Instance();
    if (const auto gift = GarageGift()) {
        SetActiveIfThere(WindowManager::Instance()->EvenetSystem, true);
        popups.GameOverPanelPopList.push_back(*gift);
    }
    if (GameManager::SelectedChannel() == ItemConstData::FreeSong) PopFreeSong();
    popups.PopPanelFunc(PopWnd::PopPosition::gameover);
}

void GameOverWnd::PopFreeSongForStars() {
    MakeFreeSongDue(HaveStar);
    PopFreeSong();
}

void GameOverWnd::PopFreeSong() {
    GameManager& game = GameManager::Instance();
    if (!game.CheckHaveLockSong() || !isPopFreeSong) return;
    // The page opens over the results only: over the song list it would meet the coin level's reward page.
    // Elsewhere the song stays due for the next results: one is spent only when its page shows.
    if (WindowManager::Instance()->currentBoard != Name()) return;
    isPopFreeSong = false;
    DataManager::TempTrophyNumber.Set(0);
    if (FreeSongNumber.Get() >= RemoteData::GetInt(RemoteData::Key::FreeSongs_PlayCount)) return;

    // The song drawn ahead may have been bought, or given, since.
    SongLevelData* song = game.BeforehandSong;
    if (!song || song->IsUnLock()) song = game.GetFreePopSong();
    if (!song) return;
    PopWnd& popups = *PopWnd::Instance();
    if (popups.popFreeSongType == HaveStar) game.isHaveFreeSongPop = true;
    FreeSongNumber.Add(1);
    game.BeforehandSong = game.GetFreePopSong();
    popups.SetUnlockSongActive(song, true);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::cheer);
}

}  // namespace fivelane
