/*
 * Times opening the song picker and filtering its list over a folder of 5,000 files. Both
 * benchmarks launch a game with that library, then trigger an action and step frames until its
 * result shows, so the times are made of whole frames. Filtering needs the picker open first. The
 * longest frame is reset after the preparation, so its counter covers the measured part.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "TimedLaunch.h"
#include "app/Game.h"
#include "app/StartupRules.h"
#include "core/save/DataManager.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Probe.h"
#include "engine/canvas/RecyclingList.h"
#include "screens/diy/DiyBoards.h"
#include "screens/diy/SongScan.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr int Albums = 250, Tracks = 20;

/// The song list of a returning player who has 5,000 audio files.
struct LargeLibrary : TimedLaunch {
    LargeLibrary()
        : TimedLaunch([] {
              KeepDates(false);
              DataManager::IsFirstPlayInst.Set(1);
              StartGame();
          }) {
        for (int album = 0; album < Albums; ++album) {
            const auto shelf = options.music / fmt::format("Album {}", album);
            std::filesystem::create_directories(shelf);
            for (int track = 0; track < Tracks; ++track)
                std::ofstream(shelf /
                              fmt::format("The Midnight Drivers {} - Neon road {}.mp3", album, track));
        }
        while (!Probe::PointOn("freePlayBtn")) Step();
        Step(Settling);
    }

    void OpenPicker() {
        GlobalFunc::ScanningSongs();
        while (WindowManager::Instance()->currentBoard != WndName::diyMusic) Step();
    }

    // `matches` must be the exact count the pattern gives, or the loop never ends. It must also
    // differ from the count already shown, or the loop ends at once.
    void Filter(const std::string& pattern, int matches) {
        DIYMusicSelectWnd::Instance()->inputField->SetText(pattern);
        while (DIYMusicSelectWnd::Instance()->itemList->Count() != matches) Step();
    }

    static constexpr int Settling = 200;  // frames
};

void PickerOpening(benchmark::State& state) {
    LargeLibrary game;
    game.longestFrameMs = 0;
    for ([[maybe_unused]] auto each : state) {
        game.OpenPicker();
        // Going back is timed too; it lets the next round open the picker afresh.
        WindowManager::Instance()->SwitchBoard(WndName::level);
    }
    state.counters["longestFrameMs"] = game.longestFrameMs;
}
BENCHMARK(PickerOpening)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

/// A pattern that few files match, and then one that all do.
void PickerFiltering(benchmark::State& state) {
    LargeLibrary game;
    game.OpenPicker();
    game.Step(LargeLibrary::Settling);
    game.longestFrameMs = 0;
    for ([[maybe_unused]] auto each : state) {
        // Track 7 of each album matches, 250 in all: "road 17" has no space before its 7.
        game.Filter("ROAD 7$", Albums);
        game.Filter("neon", Albums * Tracks);
    }
    state.counters["longestFrameMs"] = game.longestFrameMs;
}
BENCHMARK(PickerFiltering)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace fivelane
