/*
 * Carries out what a run asks of the screens. Each call through the RunBoards interface is passed
 * on to the window concerned, found through its Instance(), or leaves a flag or a list entry there
 * for that window to read. The results are used without a null check, so a window must exist
 * before a call that needs it.
 */
#include "screens/ScreenBoards.h"

#include "audio/diy/BasicController.h"
#include "core/tables/SongData.h"
#include "run/Seams.h"
#include "screens/gameplay/ContinueWnd.h"
#include "screens/gameplay/PauseWnd.h"
#include "screens/gameplay/ReviveWnd.h"
#include "screens/loading/LoadingWnd.h"
#include "screens/popups/DailyBonusWnd.h"
#include "screens/popups/PopWnd.h"
#include "screens/popups/RewardPages.h"
#include "screens/results/GameOverWnd.h"
#include "screens/songlist/LevelWnd.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

// Holds no data of its own; what it reads and changes lives in the windows.
class ScreenBoards final : public RunBoards {
public:
    void SwitchBoard(WndName board) override { Windows().SwitchBoard(board); }
    void BackBoard() override { Windows().BackOrHome(); }
    void HideBackGround() override { Windows().HideBackGround(); }
    void ShowBackGround() override { Windows().ShowBackGround(false); }
    void ShowBottomBar() override { Windows().SetBottomActive(true); }

    // Loading

    void ShowProgress(float progress) override { LoadingWnd::Instance()->ShowProgress(progress); }
    void HideLoadingBackButton() override { LoadingWnd::Instance()->back->HideBackBtn(); }
    // The optional is filled on every call, even if no chart has been generated; the numbers are
    // then whatever the generator holds.
    std::optional<DiyChartSummary> LastDiyChart() const override {
        const BasicController& generator = LevelWnd::Instance()->GetDIYController();
        return DiyChartSummary{generator.cupTime, generator.noteCount};
    }
    void RefreshDIY() override { Windows().RefreshDIY = true; }
    void MatchCanvasToWidth() override { Windows().IpadByWidthOrHeight(false); }

    // Pause, revive and results
    void CallGameOverPanel() override { GameOverWnd::Instance()->CallGameOverPanel(); }
    void PopFreeSongForStars() override { GameOverWnd::Instance()->PopFreeSongForStars(); }

    void CountDownToResume() override {
        // A countdown already running in the pause window is left to finish, so that a second one
        // is not started beside it.
        if (!PauseWnd::Instance()->countdownIsRunning()) ContinueWnd::Instance()->UnPause();
    }
    // Only sets the flag; it does not open the window.
    void GrantFreeRevive() override { ReviveWnd::Instance()->isFreeRevive = true; }

    // The song list

    void RefreshSongList() override { LevelWnd::Instance()->RebuildTab(); }

    // Popups

    void QueueCoinPopup() override { Popups().LevelPanelPopList.push_back(PopWnd::PopPriorityType::getCoin); }
    void Entering(const SongLevelData* song) override { Popups().Entering(song); }
    void ShowShieldPop(IAdRewarded& receiver) override { Popups().shieldPage->Open(receiver); }
    // Reading clears the request: after one is set, the first call gives true and the next gives
    // false.
    bool TakePendingRateUs() override { return std::exchange(Popups().isPopRateUs, false); }
    SongLevelData* FreeSongOnOffer() const override { return Popups().songleveldata; }
    // Marks go by name, so songs with the same Name share one, and marking a song twice changes
    // nothing.
    void MarkFetchedAhead(const SongLevelData& song) override { Popups().BeforeHandDic[song.Name] = true; }
    void SetPopFreeSongPlayState(bool playing) override { Popups().SetPopFreeSongPlayState(playing); }
    bool CanShowDailyBonus() const override { return DailyBonusWnd::CanShowReward(); }

private:
    // Looked up afresh at each use, so no pointer to a window is kept between calls.
    static PopWnd& Popups() { return *PopWnd::Instance(); }
    static WindowManager& Windows() { return *WindowManager::Instance(); }
};

}  // namespace

// The class is hidden in this file, so this is how the rest of the program gets it in place. Call
// it before anything uses RunBoards.
void InstallScreenBoards() { RunBoards::Install<ScreenBoards>(); }

}  // namespace fivelane
