// Every shipped song at every timing offset, frame rate and speed, watched as the player sees and hears it:
// the items under the car on the frame they are judged, a car that never stands, and hits that keep to the
// song.

#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "core/tables/ItemCodes.h"
#include "run/RunSettings.h"
#include "run/RunTest.h"
#include "run/car/Jumps.h"
#include "run/car/Lanes.h"
#include "run/road/NoteItem.h"
#include "run/road/RowPlacement.h"
#include "run/road/SongTiming.h"
#include "run/road/SpawSpline.h"
#include "run/road/SpawnNode.h"
#include "support/HitTiming.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

constexpr float CarLength = 0.86f;
constexpr int Offsets[] = {-400, -200, 0, 300, 600};  // milliseconds
constexpr int FrameRates[] = {30, 60, 144};
constexpr float Speeds[] = {RunSettings::GameSettingCarSpeed.front(),
                            RunSettings::GameSettingCarSpeed.back()};

/// The worst of what a run showed, and the first time it went wrong.
struct Findings {
    float farthestItem = 0;   ///< from the car, when its row was judged
    float furthestAside = 0;  ///< of an item from its lane, then
    int itemsSeen = 0, standstills = 0, takeOffs = 0;
    float worstTakeOff = 0;  ///< the distance from the lip at which the car left the ground
    std::string firstFault;

    void Fault(std::string what) {
        if (firstFault.empty()) firstFault = std::move(what);
    }
};

/// Watches a run frame by frame, as the player sees it.
class RoadWatch {
public:
    explicit RoadWatch(Findings& found) : found(found) {}

    /// After each frame.
    void AfterFrame() {
        const auto player = PlayerController::Instance();
        if (!player || !GameManager::Instance().IsPlaying) {
            ground.reset();
            lastX.reset();
            return;
        }
        WatchTheCar(*player);
        WatchTheRows(*player);
    }

    /// Whenever a note is taken, before it leaves the road.
    void NoteTaken() {
        const NoteData& row = Rows()[Player().loadedIndex];
        for (const Placement& placement : PlacementsOf(row))
            if (item::IsNote(placement.code)) Check(row, placement, /*taken=*/true);
    }

    /// A new run begins.
    void Reset() {
        judged = -1;
        ground.reset();
        lastX.reset();
    }

private:
    struct OnGround {
        const Spline* line;
        double distance;
        float step;  // driven in the frame
    };

    static PlayerController& Player() { return *PlayerController::Instance(); }
    static const std::vector<NoteData>& Rows() { return SpawnNode::Instance()->currentNoteDataArray; }

    void WatchTheCar(const PlayerController& player) {
        const float x = player.GetTransform().Position().x;
        if (lastX && x <= *lastX)
            ++found.standstills,
                found.Fault(fmt::format("the car stood at {:.2f} s", SongTimeAt(player.timer)));
        lastX = x;

        const bool flying = player.jumps->Flying();
        if (flying && ground) {
            // The frame before was its last on the ramp.
            const auto& stretches = SpawSpline::Instance()->GetRoad().stretches;
            const auto ramp =
                std::ranges::find(stretches, ground->line, [](auto& each) { return each.line.get(); });
            const float short_ = ramp->line->Length() - static_cast<float>(ground->distance);
            ++found.takeOffs;
            found.worstTakeOff = std::max(found.worstTakeOff, std::abs(short_));
            if (short_ < -1e-3f || short_ > ground->step + 1e-3f)
                found.Fault(fmt::format("the car took off {:.3f} before the lip", short_));
        }
        ground.reset();
        if (!flying)
            ground = OnGround{player.sf->GetSpline(), player.sf->Distance(),
                              player.sf->followSpeed * Time::Delta()};
    }

    void WatchTheRows(const PlayerController& player) {
        for (; judged < player.loadedIndex; ++judged) {
            const NoteData& row = Rows()[judged + 1];
            for (const Placement& placement : PlacementsOf(row))
                if (item::IsObstacle(placement.code)) Check(row, placement, /*taken=*/false);
        }
    }

    static float BodyX(const Object& item) {
        return item.Require<NoteItem>().Look().GetObject().transform.LocalPosition().x;
    }

    /// Finds the item of that row on the road nearest to its lane, and sees where it stands.
    void Check(const NoteData& row, const Placement& placement, bool taken) {
        const std::string name = std::to_string(item::ShownAs(placement.code, Player().MoneyChannel()));
        const Object* item = nullptr;
        for (const Object* each : Scenes::FindTagged("ObjPool")->Children()) {
            if (each->name != name || !each->ActiveInScene() ||
                each->Require<NoteItem>().RowTime() != row.StartTime)
                continue;
            const auto aside = [&](const Object* it) { return std::abs(BodyX(*it) - placement.position.x); };
            if (!item || aside(each) < aside(item)) item = each;
        }
        if (!item) {
            if (taken) found.Fault(fmt::format("the note at {} ms was not on the road", row.StartTime));
            return;
        }
        ++found.itemsSeen;
        const float gap = glm::distance(item->transform.Position(), Player().GetTransform().Position());
        const float aside = std::abs(BodyX(*item) - placement.position.x);
        found.farthestItem = std::max(found.farthestItem, gap);
        found.furthestAside = std::max(found.furthestAside, aside);
        if (gap > CarLength || aside > LaneWidth / 4)
            found.Fault(fmt::format("the {} at {} ms stood {:.2f} from the car and {:.2f} from its lane",
                                    name, row.StartTime, gap, aside));
    }

    Findings& found;
    int judged = -1;
    std::optional<OnGround> ground;
    std::optional<float> lastX;
};

struct Conditions {
    int offset;  ///< milliseconds
    int fps;
    float speed;
};

void PrintTo(const Conditions& c, std::ostream* out) {
    *out << c.offset << "ms_" << c.fps << "fps_" << c.speed;
}

class EveryOffset : public RunTest, public testing::WithParamInterface<Conditions> {
protected:
    void SetUp() override {
        options.steppedFps = GetParam().fps;
        RunTest::SetUp();
        RunSettings::SetGameCarSpeed(GetParam().speed);
        DataManager::ChangeTime.Set(GetParam().offset);
    }
};

TEST_P(EveryOffset, EveryItemIsUnderTheCarWhenJudgedAndTheCarNeverStands) {
    Findings found;
    RoadWatch watch(found);
    onFrame = [&](double) { watch.AfterFrame(); };
    Game().noteHit.Subscribe(NewObject(), [&](double) { watch.NoteTaken(); });

    for (SongLevelData* song : SongDataManager::Instance().GetAllItem()) {
        SCOPED_TRACE(song->Name);
        screens = {};
        watch.Reset();
        LoadAndStart(*song);
        Play();
        EXPECT_EQ(screens.board, WndName::gameOver);
        EXPECT_EQ(Player().getNodeCount, song->NoteNum);
        EXPECT_EQ(screens.misses, 0);
        EXPECT_EQ(found.firstFault, "");
        found.firstFault.clear();
    }
    onFrame = {};
    EXPECT_GT(found.itemsSeen, 3000);
    EXPECT_GT(found.takeOffs, 30);
    EXPECT_EQ(found.standstills, 0);
    RecordProperty("farthestItem", fmt::format("{:.3f}", found.farthestItem));
    RecordProperty("worstTakeOff", fmt::format("{:.4f}", found.worstTakeOff));
}

std::vector<Conditions> AllConditions() {
    std::vector<Conditions> all;
    for (const int offset : Offsets)
        for (const int fps : FrameRates)
            for (const float speed : Speeds) all.push_back({offset, fps, speed});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryOffset, testing::ValuesIn(AllConditions()));

class HitsInTheMix : public RunTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        options.steppedFps = GetParam();
        RunTest::SetUp();
    }

    /// How long after its note each hit of the densest song sounds, in a recording of a run at that offset
    /// that is paused at those song times on the way.
    std::vector<std::optional<double>> Delays(int offset, std::initializer_list<double> pauses) {
        options.record = folder / fmt::format("mix{}.wav", offset);
        Relaunch();
        DataManager::ChangeTime.Set(offset);
        SongLevelData& song = *std::ranges::max(SongDataManager::Instance().GetAllItem(), {},
                                                [](auto* each) { return each->NoteNum / each->SongTime; });
        Load(song);
        const MarkedRun marked = MarkSongAndHits(song, offset / 1000.0);
        Start();
        for (const double pause : pauses) {
            Pilot(*this).DriveUntil([&] { return Player().timer >= TimerAt(pause); }, 300);
            Background();  // the song has played on into this frame
            Foreground();
            EXPECT_EQ(screens.board, WndName::pause);
            Resume();
        }
        Play();
        EXPECT_EQ(Player().getNodeCount, song.NoteNum);
        Quit();
        return HitDelays(Recording(options.record), marked, offset / 1000.0);
    }
};

TEST_P(HitsInTheMix, SoundAsLongAfterTheirNotesAtEveryOffsetLessTheOffsetAlsoAfterThreePauses) {
    const double frame = 1.0 / GetParam();
    const auto plain = Delays(0, {});
    ASSERT_GT(plain.size(), 200u);
    for (const auto& delay : plain) {
        ASSERT_TRUE(delay);
        ASSERT_THAT(*delay, testing::AllOf(testing::Ge(-0.001), testing::Le(frame + 0.001)))
            << "a hit sounds in the frame in which its note is heard";
    }

    for (const int offset : Offsets) {
        const auto paused = Delays(offset, {20, 40, 60});
        ASSERT_EQ(paused.size(), plain.size());
        double worst = 0;
        int compared = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (!paused[i]) continue;
            ++compared;
            worst = std::max(worst, std::abs(*paused[i] + offset / 1000.0 - *plain[i]));
        }
        EXPECT_GT(compared, static_cast<int>(plain.size()) * 9 / 10) << offset;
        EXPECT_LT(worst, 0.0015) << "at " << offset << " ms";
        RecordProperty(fmt::format("worstAt{}ms", offset), fmt::format("{:.5f}", worst));
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, HitsInTheMix, testing::ValuesIn(FrameRates));

}  // namespace
}  // namespace fivelane
