#include <malloc.h>

#include <fstream>

#include "GameTest.h"
#include "Trials.h"
#include "core/tables/SongData.h"

namespace fivelane {
namespace {

constexpr double MostMegabytes = 350;
/// What the heap may differ by between one visit to the song list and the next.
constexpr double SlackMegabytes = 2;

/// Of this process: "VmRSS:" is the memory in use, "VmHWM:" its peak.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

using LongSession = GameTest;

TEST_F(LongSession, MemoryStopsGrowingOnceEverySongHasBeenLoaded) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's own memory would be measured";
#endif
    const int runs = TrialNumber("FIVELANE_RUNS", 4), drawEvery = TrialNumber("FIVELANE_DRAW_EVERY", 120);
    game.Watch([&, frame = 0](double) mutable {
        game.drawing = ++frame % drawEvery == 0 ? App::Drawing::On : App::Drawing::Off;
    });
    game.Launch();
    Play({"until controls mBtnEnter"});
    auto songs = SongDataManager::Instance().SongLevelDataSortList;
    songs.resize(std::min<std::size_t>(songs.size(), TrialNumber("FIVELANE_SONGS", 1)));

    double settled = 0;
    for (int run = 0; run < runs; ++run) {
        Play({fmt::format("song {}", songs[run % songs.size()]->SongId), "start", "play",
              "expect board gameOver", "wait 3", "tap homeBtn", "wait 1"});
        fmt::print("run {}: resident {:.1f} MB, heap {:.1f} MB\n", run + 1, StatusMegabytes("VmRSS:"),
                   HeapMegabytes());
        if (run <= std::ssize(songs)) settled = std::max(settled, HeapMegabytes());
    }
    fmt::print("peak: {:.1f} MB\n", StatusMegabytes("VmHWM:"));
    EXPECT_LT(StatusMegabytes("VmHWM:"), MostMegabytes);
    EXPECT_LT(HeapMegabytes(), settled + SlackMegabytes);
}

}  // namespace
}  // namespace fivelane
