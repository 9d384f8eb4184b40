/*
 * Decides which popups are due. The rating and car judgements queue a type on PopWnd, while the
 * diamond one fills a list of songs in SongDataManager. Daily limits rest on dated counts that are
 * only read here.
 */
#include "screens/popups/PopJudgements.h"

#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/SongData.h"

namespace fivelane::GlobalFunc {
namespace {

constexpr int RatePopupsADay = 2;
constexpr std::size_t MostDiamondSongs = 25;

// A count from another day no longer matters: 2 shown yesterday still passes a limit of 2 today.
bool BelowDailyLimit(const DatedCount& shown, int limit) { return shown.count < limit || !shown.IsToday(); }

}  // namespace

void JudgePopRateUs() {
    // All three must hold: room in today's limit, none yet in this running, and no rating stored
    // as done.
    if (BelowDailyLimit(DataManager::PopRateUsDateAndTimes.Get(), RatePopupsADay) &&
        DataManager::State().PopRateUsTimesDuringThisRunning <= 0 && DataManager::RateUsIsAlready.Get() != 1)
        PopWnd::Instance()->LevelPanelPopList.push_back(PopWnd::PopPriorityType::rate);
}

void JudgePopRecommendCar(PopWnd::PopPosition position, int needPlayNumber) {
    if (!RecommendRequirement(needPlayNumber)) return;
    PopWnd& host = *PopWnd::Instance();
    // Indexed by the value of PopPosition, so the order here must match that enum; a value beyond
    // the third makes at() throw.
    const std::array queues{&host.LevelPanelPopList, &host.GameOverPanelPopList, &host.GamePlayPanelPopList};
    queues.at(static_cast<std::size_t>(position))->push_back(PopWnd::PopPriorityType::recommendCar);
}

void JudgePopDiamondSong() {
    // Returning here leaves the list from an earlier call untouched.
    if (!BelowDailyLimit(DataManager::PopDiamondSongDateAndTimes.Get(), 1) ||
        DataManager::State().PopDiamondSongsListView > 0)
        return;
    SongDataManager& songs = SongDataManager::Instance();
    std::vector<SongLevelData*>& offered = songs.PopSongsDiamondSongList;
    offered.clear();
    // Diamond songs fill the list first, so ad-free ones get only the places left of the 25: with
    // 20 diamond songs, at most 5.
    for (const LOCKTYPE lock : {LOCKTYPE::DIAMOND, LOCKTYPE::ADFREE}) {
        for (SongLevelData* song : songs.SongLevelDataSortList) {
            if (song->LockType() != lock || song->IsUnLock() || offered.size() == MostDiamondSongs) continue;
            // A diamond song is offered only if the player can pay for it now; an ad-free one
            // needs no such check.
            if (lock == LOCKTYPE::ADFREE || DiamondsManager::Instance().HasDiamond(song->UnlockNum))
                offered.push_back(song);
        }
    }
}

}  // namespace fivelane::GlobalFunc
