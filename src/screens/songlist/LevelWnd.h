#pragma once

#include "engine/Event.h"
#include "screens/songlist/UIMainList.h"
#include "ui/windows/Window.h"

namespace fivelane {

class BasicController;
class Button;
class Toggle;

/// The row of tabs. The kit's toggles keep their own looks.
class UISongFilter : public Component {
public:
    /// In the order of `SongTab`.
    std::vector<Ref<Toggle>> toggleList;
    /// Raised with the index of the tab that the player has switched to.
    Event<int> onToggleChange;

    /// Empty when there is none at that index.
    Ref<Toggle> GetToggle(int index) const;

private:
    void OnCreate() override;
};

/// The home screen: the tabs and the list of songs, under the player's car.
class LevelWnd : public Window<LevelWnd> {
public:
    using CurrentTab = SongTab;

    Ref<UIMainSongList> mainSongList;
    Ref<UISongFilter> songFilter;
    Ref<Button> SearchBtn;

    /// The tab built last, which is the one that the tab row marks, and its rows.
    CurrentTab CurrentSelectTab = CurrentTab::All;
    SongRows allSongDatas;

    WndName Name() const override { return WndName::level; }

    /// Builds the rows of a tab. An index that is no tab's changes nothing.
    void HandleToggleChange(int index);
    void RebuildTab() { HandleToggleChange(static_cast<int>(CurrentSelectTab)); }

    /// For the music switch.
    void EnableMusic();
    void DisableMusic();

    /// The chart generator of every DIY song.
    BasicController& GetDIYController() const;

private:
    bool OnInit() override;
    void OnLeave(WndName to) override;
    void OnArrive() override;
    void OnShow() override;
};

}  // namespace fivelane
