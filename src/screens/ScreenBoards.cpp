#include "screens/ScreenBoards.h"

#include "run/Seams.h"
#include "screens/loading/LoadingWnd.h"
#include "screens/songlist/LevelWnd.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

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
    void RefreshDIY() override { Windows().RefreshDIY = true; }
    void MatchCanvasToWidth() override { Windows().IpadByWidthOrHeight(false); }

    // Pause, revive and results

    // The song list

    void RefreshSongList() override { LevelWnd::Instance()->RebuildTab(); }

    // Popups

private:
    static WindowManager& Windows() { return *WindowManager::Instance(); }
};

}  // namespace

void InstallScreenBoards() { RunBoards::Install<ScreenBoards>(); }

}  // namespace fivelane
