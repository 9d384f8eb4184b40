// The shipped songs, played by dragging.

#include "core/save/DataManager.h"
#include "run/RunSettings.h"
#include "run/RunTest.h"

namespace fivelane {
namespace {

class Shipped : public RunTest {
protected:
    // Plays one song through and expects every note taken, all three trophies and no miss. The
    // record is cleared first because its counts would otherwise add up over the songs of a test.
    void ExpectPerfectRun(SongLevelData& song) {
        SCOPED_TRACE(song.Name);
        screens = {};
        LoadAndStart(song);
        Play();
        EXPECT_EQ(screens.board, WndName::gameOver) << "at " << Player().timer;
        EXPECT_EQ(Player().getNodeCount, song.NoteNum);
        EXPECT_EQ(Player().Item1101AllCount, song.NoteNum);
        EXPECT_EQ(Player().showTrophyNumber, 3);
        EXPECT_EQ(screens.misses, 0);
    }

    // Sorts by notes per unit of song time, so a short busy song can come before a long one with
    // more notes. Songs of equal density keep their table order.
    static std::vector<SongLevelData*> DensestFirst() {
        auto songs = SongDataManager::Instance().GetAllItem();
        std::ranges::stable_sort(songs, std::greater{},
                                 [](auto* song) { return song->NoteNum / song->SongTime; });
        return songs;
    }
};

/// The songs are dealt out over this many tests, which can run side by side.
constexpr int Shares = 2;
class EverySong : public Shipped, public testing::WithParamInterface<int> {};

TEST_P(EverySong, IsFinishedWithAllNotesAndOnTheBeat) {
    int frames = 0, offPace = 0;
    float furthest = 0;  // of a note from the car, when it is judged
    onFrame = [&](double) {
        if (!PlayerController::Instance() || !Game().IsPlaying) return;
        ++frames;
        offPace += Time::Scale() != 1;
    };
    Game().noteHit.Subscribe(NewObject(), [&](double) {
        // Starts far above the limit of 0.3, so a hit with no note left on the road fails the test
        // instead of passing unseen.
        float nearest = 1000;
        for (const char* name : {"1101", "1102"})
            for (const Object* note : OnRoad(name))
                nearest = std::min(
                    nearest, glm::distance(note->transform.Position(), Player().GetTransform().Position()));
        furthest = std::max(furthest, nearest);
    });

    const auto songs = DensestFirst();
    // Share 0 plays songs 0, 2, 4 and share 1 plays 1, 3, 5. As the list is sorted by density,
    // both get busy and quiet songs.
    for (std::size_t i = GetParam(); i < songs.size(); i += Shares) ExpectPerfectRun(*songs[i]);
    // The callback refers to locals of this test, so it must not outlive them.
    onFrame = {};
    EXPECT_LT(furthest, 0.3f) << "a note is under the car, which is 0.86 long, when it is judged";
    // Fewer than one frame in a hundred may run at another time scale: of 20,000 frames, at most
    // 199.
    EXPECT_LT(offPace, frames / 100);
}

INSTANTIATE_TEST_SUITE_P(Share, EverySong, testing::Range(0, Shares));

struct Conditions {
    int fps;
    float speed;
    int offset;
};

void PrintTo(const Conditions& c, std::ostream* out) {
    *out << c.fps << "fps_" << c.speed << "_" << c.offset << "ms";
}

class ThreeSongs : public Shipped, public testing::WithParamInterface<Conditions> {};

TEST_P(ThreeSongs, AreFinishedUnderOtherConditions) {
    // The frame rate is a launch option and has to be set before Relaunch; speed and offset are
    // settings of the launched game and follow it.
    options.steppedFps = GetParam().fps;
    Relaunch();
    RunSettings::SetGameCarSpeed(GetParam().speed);
    DataManager::ChangeTime.Set(GetParam().offset);
    const auto songs = DensestFirst();
    // The densest, the middle and the sparsest song: of 21 these are numbers 0, 10 and 20.
    for (SongLevelData* song : {songs.front(), songs[songs.size() / 2], songs.back()})
        ExpectPerfectRun(*song);
}

INSTANTIATE_TEST_SUITE_P(With, ThreeSongs,
                         testing::Values(Conditions{30, 14, 0}, Conditions{144, 18, 0},
                                         Conditions{60, 20, -400}, Conditions{60, 10, 600},
                                         Conditions{30, 22, -400}, Conditions{30, 22, 600}));

}  // namespace
}  // namespace fivelane
