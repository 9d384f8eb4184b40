/*
 * Switches between boards and keeps the history that going back relies on. A switch tells the old
 * board first, then makes the new one current, moves the panels, fits the canvas and announces the
 * arrival. Hooks run through `Tell`, which guards each call, while the two board events reach the
 * subscribed boards directly. Delayed switches and steps back end in the same `SwitchBoard`, so
 * its checks hold for them too.
 */
#include "ui/windows/WindowManager.h"

#include <algorithm>

#include "audio/playback/SoundManager.h"
#include "core/save/DataManager.h"
#include "engine/Input.h"
#include "engine/canvas/Canvas.h"
#include "platform/Log.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/widgets/Visibility.h"
#include "ui/windows/Window.h"

namespace fivelane {
namespace {

struct CurrentManager {
    Ref<WindowManager> manager;
};

// A board without an id of its own keeps the one passed in: after the shop, the loading board
// still counts as "shop".
std::string_view PageIdOf(WndName board, std::string_view otherwise) {
    switch (board) {
        case WndName::level: return "main";
        case WndName::pause: return "pause";
        case WndName::gameplay: return "ingame";
        case WndName::gameOver: return "result";
        case WndName::gameRevive: return "revive";
        case WndName::settings: return "setting";
        case WndName::shop: return "shop";
        case WndName::search: return "search";
        default: return otherwise;
    }
}

bool NeedsFullHeight(WndName board) {
    return board == WndName::gameRevive || board == WndName::loading || board == WndName::settings ||
           board == WndName::adjustMusic;
}

}  // namespace

Ref<WindowManager> WindowManager::Instance() { return PerLaunch<CurrentManager>().manager; }

// Known from here on, because boards are added before any creation hook has run.
WindowManager::WindowManager() { PerLaunch<CurrentManager>().manager = this; }

void WindowManager::OnCreate() {
    if (DataManager::IsFirstPlayInst.Get() == 0) return;
    AnalyticHelper::FireEvent(Event_Type::show_SongListWnd, {AnalyticHelper::UserNew()});
}

void WindowManager::OnFrame() {
    if (!blockBackButton && currentBoard == WndName::level && Input::KeyReleased(Key::Escape)) {
        if (const auto sound = SoundManager::Instance()) sound->Play(SoundManager::Sound::buttonDown);
    }
}

// The range is tested first, so `Board` is asked only for names between `none` and `Max`.
bool WindowManager::Has(WndName name) { return name > WndName::none && name < WndName::Max && Board(name); }

/// A hook that fails must not leave the switch half done.
template <class Hook>
void WindowManager::Tell(WndName board, Hook hook) {
    // A name without a board, such as `none`, is passed over silently.
    if (IWindow* window = Has(board) ? Board(board)->GetObject().Get<IWindow>() : nullptr) {
        Faults::Guard(NameOf(board), [&] { std::invoke(hook, *window); });
    }
}

void WindowManager::SwitchBoard(WndName toBoard) {
    if (delaySwitch) return Log::Error("[GameLog]: delaySwitch = True, toBoard = {}", NameOf(toBoard));
    if (toBoard == currentBoard) return;
    if (!Has(toBoard)) return Faults::Report(fmt::format("Missing board {}", NameOf(toBoard)));

    // Going to a board that is already in the history starts the history afresh: from level, shop,
    // settings, a switch to shop leaves only shop. No board is in it twice.
    if (std::ranges::count(openBoards, toBoard) > 0) openBoards.clear();
    openBoards.push_back(toBoard);
    // `currentBoard` must still be the old board here, since `Leave` addresses its hooks by it.
    Leave(toBoard);

    currentBoard = toBoard;
    eventPageId = std::string(PageIdOf(toBoard, eventPageId));
    MovePanels(toBoard);
    FitTablet(toBoard);
    Tell(toBoard, &IWindow::OnArrive);
    OnBoardShow.Raise(currentBoard);
}

void WindowManager::Leave(WndName toBoard) {
    OnBoardHide.Raise(currentBoard);
    Tell(currentBoard, [toBoard](IWindow& window) { window.OnLeave(toBoard); });
    const auto sound = SoundManager::Instance();
    // Loading pauses the music in `Present`; the level board is where it resumes.
    const bool musicPaused = currentBoard == WndName::gameOver || currentBoard == WndName::loading;
    if (sound && musicPaused && toBoard == WndName::level) sound->UnpauseMusic();
}

void WindowManager::MovePanels(WndName toBoard) {
    const Ref<BoardAnim> target = Board(toBoard);
    // A target that leaves others in place still hides boards of its own kind: a dialog keeps the
    // page under it but sends away another dialog.
    for (const Ref<BoardAnim>& board : boards) {
        if (board == target) {
            Present(toBoard);
        } else if (board && (!target->dontHideOther || board->dontHideOther)) {
            board->Hide();
        }
    }
}

void WindowManager::Present(WndName toBoard) {
    if (toBoard != WndName::loading) {
        AdsManager::Instance().HideBanner();
    } else if (const auto sound = SoundManager::Instance()) {
        sound->PauseMusic();
    }
    // The board fills its panels before they start to slide in.
    Tell(toBoard, &IWindow::OnPrepare);
    // The gameplay board has several states and shows the panels of each itself.
    if (toBoard != WndName::gameplay) Board(toBoard)->Show();
    if (toBoard == WndName::level) ShowBackGround(false);
}

void WindowManager::FitTablet(WndName toBoard) {
    // The settings are laid out for the full height and would be seen to jump as they slide out.
    if (!NeedsFullHeight(toBoard) && DataManager::isPad.Get() && Has(WndName::settings)) {
        Board(WndName::settings)->HideImmediately();
    }
    IpadByWidthOrHeight(NeedsFullHeight(toBoard));
}

void WindowManager::SwitchBoard(WndName toBoard, float delay) {
    delaySwitch = true;
    StartRoutine(SwitchAfter(toBoard, delay));
}

Routine WindowManager::SwitchAfter(WndName toBoard, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Cleared before the switch, which would otherwise refuse itself. Until then the flag turns
    // away every direct switch.
    delaySwitch = false;
    SwitchBoard(toBoard);
}

WndName WindowManager::GetLastBoard() const {
    // The last entry is the current board, so the one before it is wanted: level, shop, settings
    // gives shop.
    return openBoards.size() < 2 ? WndName::none : openBoards[openBoards.size() - 2];
}

void WindowManager::BackBoard() {
    const WndName previous = GetLastBoard();
    if (previous == WndName::none) {
        Log::Error("[GameLog] lastBoards.Count = {}", openBoards.size());
        if (!openBoards.empty()) Log::Error("[GameLog] lastBoards.Peek: {}", NameOf(openBoards.back()));
        return;
    }
    // Both entries go, because `SwitchBoard` adds the previous board again. Level, shop, settings
    // shrinks to level and becomes level, shop. If shop stayed in the list, the switch would take
    // it for a repeat and clear the history.
    openBoards.resize(openBoards.size() - 2);
    SwitchBoard(previous);
}

void WindowManager::BackOrHome() {
    GetLastBoard() == WndName::none ? SwitchBoard(WndName::level) : BackBoard();
}

// `GuiRectAnim` calls this when a slide in has run its course, but not after `ShowImmediately`.
void WindowManager::PanelShown() { Tell(currentBoard, &IWindow::OnPanelShown); }

void WindowManager::ShowBackGround(bool isJiesuan) {
    // Everything is switched on first, so the three lines below have the last word on their own
    // objects.
    for (const Ref<Object>& background : Backgrounds) SetActiveIfThere(background, true);
    SetActiveIfThere(jiesuan, isJiesuan);
    SetActiveIfThere(jiesuanBg, isJiesuan);
    SetActiveIfThere(bg, !isJiesuan);
}

void WindowManager::HideBackGround() {
    for (const Ref<Object>& background : Backgrounds) SetActiveIfThere(background, false);
    // `ShowBackGround` does not bring the bottom back; that takes a call to `SetBottomActive`.
    SetBottomActive(false);
}

void WindowManager::SetBottomActive(bool active) { SetActiveIfThere(BottomGo, active); }

void WindowManager::ShowSwitchSoundEffect() { SetActiveIfThere(SwitchSoundEffect, true); }

void WindowManager::HideSwitchSoundEffect() { SetActiveIfThere(SwitchSoundEffect, false); }

void WindowManager::IpadByWidthOrHeight(bool isHeight) {
    // On other devices the canvas keeps the match it has, so callers need not check for a tablet.
    if (DataManager::isPad.Get())
        GetObject().Require<Canvas>().match = isHeight ? Canvas::Match::Height : Canvas::Match::Fit;
}

void WindowManager::EnableCanvas() { GetObject().Require<Canvas>().SetEnabled(true); }

void WindowManager::DisableCanvas() { GetObject().Require<Canvas>().SetEnabled(false); }

}  // namespace fivelane
