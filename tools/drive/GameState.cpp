/*
 * Adds the state keys that read the game outside a run's own figures. Most are small functions
 * that ask the live game when the key is read, with counts and flags turned into doubles so that
 * scripts compare them as numbers. Frame times are different: a watcher gathers them after each
 * frame, and the keys work out percentiles from what has been kept.
 */
#include <algorithm>
#include <utility>

#include "core/framework/Seams.h"
#include "core/save/GameDataManager.h"
#include "core/tables/SongData.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/CurrentPlatform.h"
#include "ui/localization/LanguageManager.h"
#include "ui/windows/ToastWnd.h"

namespace fivelane::drive {
namespace {

/// The wall time of each frame in which the car was moving, in the current or last run.
class RunFrames {
public:
    // Times are cleared when the next run first moves, not when a run ends, so the last run's can
    // still be read from the menus. Boards not named here, such as the pause, leave the run open:
    // its later frames join the same list.
    void Note(double seconds) {
        const GameStatus& status = GameStatus::Instance();
        const WndName board = status.CurrentBoard();
        if (status.IsRunMoving()) {
            if (std::exchange(runIsOver, false)) milliseconds.clear();
            milliseconds.push_back(seconds * 1000);
        } else if (board == WndName::loading || board == WndName::gameOver || board == WndName::level) {
            runIsOver = true;
        }
    }

    /// 0 before the first run.
    double Percentile(int percent) {
        if (milliseconds.empty()) return 0;
        // With 200 frames, 50 picks index 100 and 99 picks index 198. `percent` must stay below
        // 100, since 100 would give the end iterator, which cannot be read.
        const auto nth = milliseconds.begin() + std::ssize(milliseconds) * percent / 100;
        // Reorders the stored times, which does no harm because only their ranks are ever used.
        std::ranges::nth_element(milliseconds, nth);
        return *nth;
    }

private:
    std::vector<double> milliseconds;
    bool runIsOver = false;
};

void AddFrameTimes(Driver& driver) {
    // Shared by the watcher and both keys, which keep it alive once this function returns.
    const auto frames = std::make_shared<RunFrames>();
    driver.Watch([frames](double seconds) { frames->Note(seconds); });
    driver.state.Add("frameMsP50", [frames] { return frames->Percentile(50); });
    driver.state.Add("frameMsP99", [frames] { return frames->Percentile(99); });
}

// Empty when there is no toast window, so a script can wait for a text without first checking for
// the window.
std::string ToastText() {
    const auto toast = ToastWnd::Instance();
    return toast ? toast->VisibleText() : "";
}

double SongId() {
    // 0 stands for no song.
    const SongLevelData* song = GameStatus::Instance().PlayingSong();
    return song ? song->Key() : 0;
}

}  // namespace

// Saved values are read from the store: asking a manager for them would make one where there is none yet.
void AddGameState(Driver& driver) {
    State& state = driver.state;
    state.Add("board", [] { return std::string(NameOf(GameStatus::Instance().CurrentBoard())); });
    state.Add("songId", SongId);
    state.Add("diamonds", [] { return double(GameDataManager::GetInt(PrefsType::diamonds, 0)); });
    state.Add("trophies", [] { return double(GameDataManager::GetInt(PrefsType::trophy, 0)); });
    state.Add("timeScale", [] { return double(Time::Scale()); });
    state.Add("language",
              [] { return CurrentPlatform().preferences.GetString(LanguageManager::PreferenceKey); });
    state.Add("toast", ToastText);
    state.Add("faults", [&driver] { return double(driver.FaultCount()); });
    state.Add("buzzes", [] { return double(CurrentPlatform().vibrator.BuzzCount()); });
    state.Add("networkRequests", [] { return double(CurrentPlatform().http.NetworkRequestCount()); });
    state.Add("openedUrls", [] { return CurrentPlatform().activity.OpenedUrls(); });
    state.Add("quitRequested", [] { return double(App::Current().QuitRequested()); });
    AddFrameTimes(driver);
}

}  // namespace fivelane::drive
