#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/Vocabulary.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace fivelane {

class BoardAnim;
class Camera;
class IWindow;

/// Switches between boards and remembers the way back. `BuildUiRoot` puts it on the canvas.
class WindowManager : public Component {
public:
    /// Empty while there is no UI root.
    static Ref<WindowManager> Instance();
    WindowManager();

    WndName currentBoard = WndName::level;
    /// Raised with the board being left at the start of a switch, and with the new one at its end.
    Event<WndName> OnBoardHide, OnBoardShow;

    /// Does nothing when `toBoard` is current. A board that was never added is a fault.
    void SwitchBoard(WndName toBoard);
    /// After `delay` seconds of game time; until then every other switch is refused.
    void SwitchBoard(WndName toBoard, float delay);
    /// To the board under the current one. With none there, it only logs.
    void BackBoard();
    /// The same, but to the song list when there is none.
    void BackOrHome();
    /// The board under the current one, or `none`.
    WndName GetLastBoard() const;
    /// The latest last. Switching to one that is already here starts the stack again.
    const std::vector<WndName>& OpenBoards() const { return openBoards; }

    /// The panels of a board, by its id.
    Ref<BoardAnim>& Board(WndName name) { return boards.at(static_cast<std::size_t>(name)); }
    /// For a panel that has finished sliding in.
    void PanelShown();

    // The home scene's scenery and bottom bar, set by whoever builds them. Any may be left empty.
    std::vector<Ref<Object>> Backgrounds;
    Ref<Object> bg;                  ///< behind the song list
    Ref<Object> jiesuan, jiesuanBg;  ///< the decoration and background of the results
    Ref<Object> BottomGo;
    void ShowBackGround(bool isJiesuan);
    void HideBackGround();
    void SetBottomActive(bool active);

    Ref<Object> SwitchSoundEffect;
    void ShowSwitchSoundEffect();
    void HideSwitchSoundEffect();

    /// On tablets only: holds the canvas to the screen's height, or lets it fit as usual.
    void IpadByWidthOrHeight(bool isHeight);
    void EnableCanvas();
    void DisableCanvas();

    /// Draws effects over the HUD.
    Ref<Camera> pointEffectCamera;
    /// Switched on while a free car or colour is queued as a popup. It has no effect on input.
    Ref<Object> EvenetSystem;
    bool RefreshDIY = false;
    bool blockBackButton = false;
    /// The analytics name of the last board that has one.
    std::string eventPageId;

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine SwitchAfter(WndName toBoard, float delay);
    bool Has(WndName name);
    template <class Hook>
    void Tell(WndName board, Hook hook);
    void Leave(WndName toBoard);
    void Present(WndName toBoard);
    void MovePanels(WndName toBoard);
    void FitTablet(WndName toBoard);

    std::array<Ref<BoardAnim>, static_cast<std::size_t>(WndName::Max)> boards;
    std::vector<WndName> openBoards;
    bool delaySwitch = false;
};

}  // namespace fivelane
