/*
 * Runs the home board. A toggle that turns on raises its index, `HandleToggleChange` makes that
 * tab's rows, and the list shows them. The same path builds the first tab and rebuilds the
 * favourites on arrival, so the chosen tab and its rows are set in one place.
 */
#include "screens/songlist/LevelWnd.h"

#include "audio/diy/BasicController.h"
#include "audio/playback/SoundManager.h"
#include "core/save/DataManager.h"
#include "core/save/GameDataManager.h"
#include "core/util/ItemConstData.h"
#include "engine/canvas/Controls.h"
#include "run/level/GameManager.h"
#include "screens/popups/PopWnd.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/widgets/CircularScrollViews.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {

Ref<Toggle> UISongFilter::GetToggle(int index) const {
    return index >= 0 && index < std::ssize(toggleList) ? toggleList[index] : nullptr;
}

void UISongFilter::OnCreate() {
    for (int index = 0; index < std::ssize(toggleList); ++index) {
        toggleList[index]->onValueChanged.Subscribe(*this, [this, index](bool on) {
            // Changing tabs also turns the old toggle off; without this check that would count as
            // a choice too.
            if (!on) return;
            AnalyticDataHelper::SetButtonClick("107", AnalyticDataHelper::CurrentPage(),
                                               GameManager::Instance().currentSongId);
            onToggleChange.Raise(index);
        });
    }
}

bool LevelWnd::OnInit() {
    SearchBtn->onClick.Subscribe(*this, [] { WindowManager::Instance()->SwitchBoard(WndName::search); });
    songFilter->onToggleChange.Subscribe(*this, &LevelWnd::HandleToggleChange);
    // Builds the first rows without waiting for a tap. `HandleToggleChange` needs the toggles
    // bound by now, or it returns at once.
    RebuildTab();
    return true;
}

void LevelWnd::HandleToggleChange(int index) {
    // Must come before the cast: with five toggles, -1 or 5 has no toggle and leaves the board as
    // it was.
    if (!songFilter->GetToggle(index)) return;
    const auto tab = static_cast<CurrentTab>(index);
    // `exchange` stores the new tab and returns the old one. Going from All to Hard stops the
    // scrolling, while a rebuild of the same tab does not.
    if (std::exchange(CurrentSelectTab, tab) != tab) mainSongList->scroll->StopScroll();
    allSongDatas = RowsOfTab(tab);
    mainSongList->InitData(allSongDatas);
}

void LevelWnd::OnLeave(WndName) { GameManager::Instance().IsPlaying = false; }

void LevelWnd::OnArrive() {
    // Favourites and DIY songs come and go on other boards.
    if (CurrentSelectTab == CurrentTab::Favoritt) RebuildTab();
    PopWnd::Instance()->PopPanelFunc(PopWnd::PopPosition::level);
}

void LevelWnd::OnShow() {
    if (!ItemConstData::State().isColdStart && DataManager::IsFirstPlayInst.Get() != 0)
        AnalyticDataHelper::SetPageShow(Event_DataPage::main);
    mainSongList->FreshView();
    GameManager::Instance().isCoinLevel = false;
}

void LevelWnd::EnableMusic() {
    const SongDataManager& songs = SongDataManager::Instance();
    const SongLevelData* song = songs.GetItem(GameDataManager::GetInt(PrefsType::levelIndexInMainMenu));
    // A saved number that matches no song falls back to the first one; if there are no songs at
    // all, nothing is played.
    if (!song) song = songs.GetFirstItem();
    if (song) SoundManager::Instance()->PlayMusic(song->File);
}

void LevelWnd::DisableMusic() { SoundManager::Instance()->StopMusic(); }

BasicController& LevelWnd::GetDIYController() const {
    // The child is added under this name by `AddSongListBoard`.
    return Control("DIYTools")->Require<BasicController>();
}

}  // namespace fivelane
