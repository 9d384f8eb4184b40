#pragma once

#include "core/save/Stored.h"
#include "engine/canvas/Controls.h"
#include "screens/gameplay/GameplayHud.h"
#include "ui/windows/Window.h"

namespace fivelane {

class CarSwitcher;
class GameSetting;
class Shield;
class SongPlate;

/// The board over a loaded run: first the prepare screen, then the HUD.
class GameplayWnd : public Window<GameplayWnd> {
public:
    enum class State { waitForInput, gameplay };

    static constexpr Stored<int> EnterPreparedCount{"EnterPreparedCount"};

    /// What the run shows through this board. It is the launch's `RunHud`.
    GameplayHud& hud = RunHud::Install<GameplayHud>(*this);

    std::vector<Ref<GuiRectAnim>> waitForInputAnims, gameplayAnims;
    /// The one of `gameplayAnims` that the coin level goes without.
    Ref<GuiRectAnim> gameplayMoveLeft;
    /// What makes way for the switcher and the settings tray.
    std::vector<Ref<Object>> NeedHideAndShowGO;
    /// What a new player is spared: the switcher's buttons and the shield offer.
    std::vector<Ref<Object>> extras;
    Ref<Object> startGameplayButtonObject;
    Ref<Text> waitForInputSongName, waitForInputBestScore;
    Ref<SongPlate> songPlate;
    Ref<GuiRectAnim> guidePanel;
    Ref<Button> closeGuidePanel;
    Ref<Shield> ShieldScript;
    Ref<CarSwitcher> switcher;
    Ref<GameSetting> tray;

    WndName Name() const override { return WndName::gameplay; }

    void ShowState(State state);
    void HideState(State state);
    void NeedHideAndShowGoActiveFunc(bool active) const;

private:
    bool OnInit() override;
    void OnShow() override;
    void OnHide() override { HideState(State::waitForInput); }
    void OnPanelShown() override;
    void OnFrame() override { hud.FollowRun(); }

    void ShowPrepareState();
    void ShowPlayState();
    void ShowSong() const;
    void ShowGuide();
    void CloseGuide();

    bool isFirst = false;  // the guide has come up, and a tablet's canvas is yet to be fitted to it
};

/// Starts the run as soon as the finger is down.
class StartGamePlayButton : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace fivelane
