#include "GameTest.h"
#include "MemoryReport.h"
#include "Trials.h"
#include "core/tables/SongData.h"

namespace fivelane {
namespace {

/// The most that the short form run by every check may take, in MB: what many phones leave a game before they
/// stop it, as the long trial asks (`FIVELANE_MOST_MB`). The short form peaks some 25 MB under it on a
/// machine of 15 cores, which leaves room for a software renderer that starts more threads on a larger one.
constexpr int MostMegabytesShortForm = 200;
/// What the heap may differ by between one visit to the song list and the next.
constexpr double SlackMegabytes = 2;

using LongSession = GameTest;

TEST_F(LongSession, MemoryStopsGrowingOnceEverySongHasBeenLoaded) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's own memory would be measured";
#endif
    const int runs = TrialNumber("FIVELANE_RUNS", 4), drawEvery = TrialNumber("FIVELANE_DRAW_EVERY", 120);
    const int mostMegabytes = TrialNumber("FIVELANE_MOST_MB", MostMegabytesShortForm);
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
        const MemoryFigures now = MeasureMemory();
        fmt::print("run {}: resident {:.1f} MB, heap {:.1f} MB, peak so far {:.1f} MB\n", run + 1,
                   now.residentMegabytes, now.heapMegabytes, now.peakMegabytes);
        if (run == 0) fmt::print("after the first run, {}", MemoryBreakdown());
        if (run <= std::ssize(songs)) settled = std::max(settled, now.heapMegabytes);
    }
    const MemoryFigures last = MeasureMemory();
    fmt::print("after the last run, {}peak: {:.1f} MB\n", MemoryBreakdown(), last.peakMegabytes);
    std::fflush(stdout);
    EXPECT_LT(last.peakMegabytes, mostMegabytes);
    EXPECT_LT(last.heapMegabytes, settled + SlackMegabytes);
}

}  // namespace
}  // namespace fivelane
