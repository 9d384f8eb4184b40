/*
 * Turns the onsets of an analysed song into chart rows, then reworks some of those rows into doors
 * and cups. PlaceNotes builds the rows in ascending time and takes their lanes from one LaneWalk,
 * so a lane depends on the notes before it. PlaceDoors overwrites rows and erases their
 * neighbours. PlaceCups replaces rows in place and passes over doors, so it has to come after
 * them.
 */
#include "audio/diy/ChartRules.h"

#include <algorithm>
#include <array>

#include "audio/analysis/Frames.h"

namespace fivelane::ChartRules {
namespace {

constexpr int MiddleLane = 3;
constexpr int LastLane = 5;

constexpr float WeakestOnset = 5;
constexpr float QuietEndSeconds = 1;
constexpr float ShortestGap = 0.1f;

// Once this many notes have come in one lane, the player is kept moving for the rest of the song.
constexpr int LongestRun = 5;

constexpr size_t LeastRowsForDoors = 9;
constexpr size_t LeastRowsForCups = 4;
constexpr int DoorClearanceMs = 999;

using Door = noteStruct::Door;

/// Places are in thousandths of the song, last first.
constexpr std::array<std::pair<float, Door>, 8> DoorPlaces = {{{900, Door::Pair},
                                                               {800, Door::Pair},
                                                               {700, Door::Pair},
                                                               {600, Door::Color},
                                                               {500, Door::Pair},
                                                               {400, Door::Car},
                                                               {300, Door::Pair},
                                                               {200, Door::Pair}}};
constexpr std::array<float, 3> CupPlaces = {900, 700, 400};

/// Chooses the lanes: the more time there is between two notes, the further apart they may be.
class LaneWalk {
public:
    explicit LaneWalk(RandomSource& random) : random(random) {}

    noteStruct FirstNote(int startTime) {
        ++run;
        return noteStruct::CreateNote(MiddleLane, startTime, 0, random);
    }

    // The run is checked before the lane is drawn, and leastMove is never set back to 0. From then
    // on a gap of 0.4 s must move one lane, where before it could also stay. A gap under 0.35 s
    // still repeats the lane.
    noteStruct NextNote(int startTime, float gap) {
        if (run >= LongestRun) leastMove = 1;
        const int next = ChooseLane(gap);
        run = next == lane ? run + 1 : 1;
        lane = next;
        const float obstacleRate = gap > 1 ? 0.8f : gap >= 0.5f ? 0.5f : 0;
        return noteStruct::CreateNote(lane, startTime, obstacleRate, random);
    }

private:
    int ChooseLane(float gap) {
        if (gap < 0.35f) return lane;
        if (gap <= 0.45f) return DrawLane(leastMove, 1);
        if (gap <= 0.65f) return DrawLane(leastMove, 2);
        if (gap <= 1) return random.Range(leastMove + 1, LastLane + 1);
        return DrawLane(2, LastLane);
    }

    // Draws again until the move fits, so some lane must fit or this would not return. From lane 3
    // with a nearest move of 2, the result is 1 or 5.
    int DrawLane(int nearest, int furthest) {
        while (true) {
            const int drawn = random.Range(1, LastLane + 1);
            const int move = std::abs(drawn - lane);
            if (move >= nearest && move <= furthest) return drawn;
        }
    }

    RandomSource& random;
    int lane = MiddleLane;
    int run = 0;
    int leastMove = 0;
};

/// `door` is neither the first row nor the last.
void ClearAround(ChartRows& rows, size_t door) {
    const auto isClose = [&](size_t other) {
        return other < rows.size() &&
               std::abs(rows[other].StartTime - rows[door].StartTime) <= DoorClearanceMs;
    };
    const auto after = rows.begin() + door + 1;
    // The next row goes however far it is, the one after it only within 999 ms. Erasing these
    // first keeps the door's index valid for the check of the row before. For a door at 10000 ms,
    // rows at 9300, 10400 and 10900 all go, unless 9300 is the first row of the chart.
    rows.erase(after, after + (isClose(door + 2) ? 2 : 1));
    if (door > 1 && isClose(door - 1)) rows.erase(rows.begin() + door - 1);
}

}  // namespace

ChartRows PlaceNotes(const AnalysisData& band, ClipSize clip, int noteRank, RandomSource& random) {
    ChartRows rows;
    LaneWalk walk(random);
    float lastTime = 0;
    for (const auto& [frame, onset] : band.onsets) {
        if (onset.strength <= WeakestOnset || onset.rank <= noteRank) continue;
        // The onset's share of the samples times the length: halfway through a 200 s clip gives
        // 100 s. The product is made in 64 bits so that a late frame cannot overflow it.
        const float time = static_cast<float>(std::int64_t{frame} * frameSpacing) /
                           static_cast<float>(clip.samples) * clip.seconds;
        const float gap = time - lastTime;
        // The gap counts from the last onset that was kept. After a note at 10 s, an onset at
        // 10.06 s is dropped and one at 10.12 s is kept. This also keeps the rows ascending.
        if (time <= DIYBeginClipTime || time >= clip.seconds - QuietEndSeconds || gap <= ShortestGap)
            continue;

        const int startTime = static_cast<int>(time * 1000);
        rows.push_back(rows.empty() ? walk.FirstNote(startTime) : walk.NextNote(startTime, gap));
        lastTime = time;
    }
    return rows;
}

void PlaceDoors(ChartRows& rows, float clipSeconds, RandomSource& random) {
    if (rows.size() < LeastRowsForDoors) return;
    for (const auto& [place, type] : DoorPlaces) {
        // Thousandths times seconds give milliseconds: place 900 of a 200 s song is 180000.
        const int target = static_cast<int>(clipSeconds * place);
        // A door with no row at or before its place is left out.
        for (auto row = std::ssize(rows) - 2; row >= 1; --row) {
            if (rows[row].StartTime > target || rows[row].IsJump()) continue;
            rows[row] = noteStruct::AddDoorNote(rows[row].StartTime, type, random);
            ClearAround(rows, row);
            break;
        }
    }
}

std::vector<int> PlaceCups(ChartRows& rows, float clipSeconds) {
    std::vector<int> times;
    if (rows.size() < LeastRowsForCups) return times;
    // The number of cups so far selects the next place. Walking backwards and inserting in front
    // leaves the times ascending.
    for (auto row = rows.rbegin(); row != rows.rend() && times.size() < CupPlaces.size(); ++row) {
        const int target = static_cast<int>(clipSeconds * CupPlaces[times.size()]);
        if (row->StartTime > target || row->IsJump() || row->IsDoor()) continue;
        *row = noteStruct::CopyNoteAddCup(*row);
        times.insert(times.begin(), row->StartTime);
    }
    return times;
}

}  // namespace fivelane::ChartRules
