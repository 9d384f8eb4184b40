/*
 * Decides which popup page opens and when. Entries wait in three public queues until PopPanelFunc
 * turns one queue into at most one page and drops the rest; the free song, the rating page and the
 * search overlay skip the queues and are opened by direct calls. Instance finds the host through a
 * per-launch slot that the constructor fills.
 */
#include "screens/popups/PopWnd.h"

#include <algorithm>

#include "core/save/Stored.h"
#include "core/tables/CarData.h"
#include "core/tables/SongData.h"
#include "run/level/GameManager.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/popups/RatePage.h"
#include "screens/popups/RewardPages.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

bool Holds(const std::vector<PopWnd::PopPriorityType>& queue, PopWnd::PopPriorityType entry) {
    return std::ranges::count(queue, entry) > 0;
}

/// The first of the showroom's gift cars; null when there is none.
const CarData* GiftCar(bool mustBeLocked) {
    for (const CarData* car : DisplayCarManager::Instance()->carDatas) {
        // Showroom order decides. A car that is unlocked already still counts for a free colour,
        // but not as a gift, which is why OfferFreeCar passes true.
        if (car->LockType() == CARLOCKTYPE::Guide && !(mustBeLocked && car->IsUnLock())) return car;
    }
    return nullptr;
}

}  // namespace

Ref<PopWnd> PopWnd::Instance() { return PerLaunch<Ref<PopWnd>>(); }

// Known from here on, because the boards' creation hooks may run before this one's would.
PopWnd::PopWnd() { PerLaunch<Ref<PopWnd>>() = this; }

void PopWnd::PopPanelFunc(PopPosition position) {
    using enum PopPriorityType;
    // A colour beats a car: with both queued the car is not tried, and the clearing below forgets
    // it. The gameplay position shows nothing.
    if (position == PopPosition::gameover) {
        if (Holds(GameOverPanelPopList, freeColor)) {
            OfferFreeColor();
        } else if (Holds(GameOverPanelPopList, freeCar)) {
            OfferFreeCar();
        }
    } else if (position == PopPosition::level && Holds(LevelPanelPopList, getCoin)) {
        coinPage->Open(GameManager::Instance().GetCoinNumber);
    }
    LevelPanelPopList.clear();
    GameOverPanelPopList.clear();
    GamePlayPanelPopList.clear();
    WindowManager::Instance()->EvenetSystem->SetActive(false);
}

void PopWnd::OfferFreeColor() {
    const CarData* car = GiftCar(false);
    if (!car || WindowManager::Instance()->currentBoard != WndName::gameOver) return;
    UnlockFreeColorGo->Open(*car);
    FreeColorGiven.Set(1);
}

void PopWnd::OfferFreeCar() {
    if (const CarData* car = GiftCar(true)) freeCarPage->Open(*car);
}

void PopWnd::SetUnlockSongActive(SongLevelData* songdata, bool active) {
    songleveldata = songdata;
    if (!songdata) return;
    // find leaves the map alone, where the index operator would add an entry; a song without one
    // counts as not loaded.
    const auto fetched = BeforeHandDic.find(songdata->Name);
    // Offer unlocks the song even when active is false; active decides only whether the page
    // shows.
    UnlockSongGo->Offer(*songdata, fetched != BeforeHandDic.end() && fetched->second);
    UnlockSongGo->SetOpen(active);
}

void PopWnd::SetPopFreeSongPlayState(bool isPlay) { UnlockSongGo->SetPlayState(isPlay); }

void PopWnd::ShowPopWndRateUs() {
    isPopRateUs = true;
    RateUs->Open();
}

void PopWnd::Entering(const SongLevelData* /*song*/) {
    if (coinPage->IsOpen()) coinPage->Close();
    // Withdraw rather than Close, so that songleveldata is cleared as well.
    if (UnlockSongGo->IsOpen()) UnlockSongGo->Withdraw();
}

void PopWnd::ShowSearching() { searchRoot->SetOpen(true); }

void PopWnd::HideSearching() { searchRoot->Close(); }

}  // namespace fivelane
