#pragma once

// What a run asks of the boards above it. Each class is its own harmless default; the screens derive from
// it and install the result. Main thread only.

#include <optional>
#include <vector>

#include "core/framework/Seams.h"
#include "engine/Math.h"

namespace fivelane {

class IAdRewarded;

enum class TipsType { Perfect, Good, Miss };

/// The gameplay board. It reads the score and the shields from `PlayerController`.
class RunHud : public Seam<RunHud> {
public:
    // Set-up

    /// The crown times in milliseconds, joined by commas; empty when the chart has none.
    virtual void SetCupTime(const std::string& /*times*/) {}
    virtual void SetSongTime(float /*seconds*/) {}
    /// Makes the pooled score pop-ups ahead of the run.
    virtual void CreateScorePool(int /*copies*/) {}
    virtual void ResetGamePlayWndUI() {}
    virtual void SetFrameAlphaAndScale() {}

    // The start

    /// Opens the settings tray on its car-speed page, and hides the mileage reward.
    virtual void OpenGameSetting() {}
    virtual void HidePrepareState() {}
    /// The intro has ended.
    virtual void ShowPlayState() {}
    /// Shows one countdown digit: 2, 1 or 0. -1 hides them all, and puts them back to their full size.
    virtual void ShowStartNum(int /*digit*/) {}

    // Play

    virtual void SetAddScoreText(int /*points*/) {}
    virtual void RefreshUIScore() {}
    virtual void ShowTips(TipsType /*type*/, int /*combo*/) {}
    /// The fever bar, 0 to 1.
    virtual void SetFeverSchedule(float /*fill*/) {}
    /// The bar's fever look. The run switches the car's own.
    virtual void FeverPsFunc(bool /*play*/) {}
    virtual void ShowFeverFlag(bool /*show*/) {}
    /// A shield took a hit.
    virtual void FlashShieldFrame() {}
    virtual void RefreshShieldNumber() {}
    /// Lights the crown marker `index`; `PlayerController::showTrophyNumber` counts them. The run sends
    /// the crown's trail to the place answered, in screen pixels; with none it sends no trail.
    virtual std::optional<Vec2> ShowTrophy(int /*index*/) { return std::nullopt; }
};

/// What the generator found when it last wrote a DIY chart.
struct DiyChartSummary {
    std::vector<int> cupTime;  ///< milliseconds
    int noteCount = 0;
};

/// The other boards, the popups and the home scene's backdrop. `GameStatus` tells which board is current.
class RunBoards : public Seam<RunBoards> {
public:
    virtual void SwitchBoard(WndName /*board*/) {}
    virtual void BackBoard() {}
    /// Hides the home backgrounds and the bottom bar.
    virtual void HideBackGround() {}
    /// Shows the home background (not the results').
    virtual void ShowBackGround() {}
    virtual void ShowBottomBar() {}

    // Loading

    /// 0 to 1.
    virtual void ShowProgress(float /*progress*/) {}
    /// The load can no longer be abandoned.
    virtual void HideLoadingBackButton() {}
    virtual std::optional<DiyChartSummary> LastDiyChart() const { return std::nullopt; }
    /// The song list is to rebuild its DIY rows when it next shows.
    virtual void RefreshDIY() {}
    /// Makes the canvas match the screen's width on tablets.
    virtual void MatchCanvasToWidth() {}

    // Pause, revive and results

    /// Starts the resume countdown, unless the pause board's own is running.
    virtual void CountDownToResume() {}
    virtual void GrantFreeRevive() {}
    virtual void CallGameOverPanel() {}

    // The song list

    /// Rebuilds the tab that the list shows.
    virtual void RefreshSongList() {}
    /// Every song, in the list's order. By default the song table's, by `SortId`.
    virtual std::vector<SongLevelData*> AllSongs() const;
    virtual bool CanShowDailyBonus() const { return false; }

    // Popups

    virtual void QueueCoinPopup() {}
    /// A run of `song` is entered: the popups that belong to the song list close.
    virtual void Entering(const SongLevelData* /*song*/) {}
    virtual void ShowShieldPop(IAdRewarded& /*receiver*/) {}
    /// Whether a rating prompt was pending; it no longer is.
    virtual bool TakePendingRateUs() { return false; }
    /// Offers a free song for the crowns the player has gathered.
    virtual void PopFreeSongForStars() {}
    /// The song that the free-song popup holds; null for none.
    virtual SongLevelData* FreeSongOnOffer() const { return nullptr; }
    /// The audio of that song was asked for ahead of its offer.
    virtual void MarkFetchedAhead(const SongLevelData& /*song*/) {}
    virtual void SetPopFreeSongPlayState(bool /*playing*/) {}
};

/// The player's car and colour. Speed and sensitivity are in `RunSettings`.
class Garage : public Seam<Garage> {
public:
    /// The saved car. By default the first of the car table.
    virtual int SelectedCarId() const;
    /// The saved colour of the car on the road.
    virtual int SelectedColorId() const { return 1; }
    /// The car on show, which is the saved one unless the player is browsing.
    virtual int ShownCarId() const { return SelectedCarId(); }
    /// A run puts the saved car on the road: it becomes the one on show, and the prepare screen's choice.
    virtual void TakeOutSelectedCar() {}
    /// Back home: the showroom shows the saved car in its saved colour.
    virtual void DisplaySelectedCar() {}
};

}  // namespace fivelane
