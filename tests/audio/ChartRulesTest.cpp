/*
 * Checks the rules that turn onsets into a playable chart: which onsets become notes, how far the
 * note may move between rows, which walls stand around it, and where doors and cups go. PlaceNotes
 * builds rows from hand-made onsets, while the door and cup tests start from NotesAt; PlaceDoors
 * edits the rows in place and PlaceCups then works on what it left. Rows are compared by start
 * time or as a Picture. Where lanes and walls are drawn at random, the tests gather the set of
 * outcomes and compare it whole.
 */
#include <gmock/gmock.h>

#include "audio/diy/ChartRules.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

// 4,410,000 samples over 100 seconds are 44,100 a second; at 30 frames a second the clip has 3000
// frames.
constexpr ChartRules::ClipSize HundredSeconds{4'410'000, 100};

std::vector<int> TimesOf(const ChartRows& rows) {
    std::vector<int> times;
    for (const NoteData& row : rows) times.push_back(row.StartTime);
    return times;
}

/// Such as "#.o.#": walls, empty lanes and the note or gem.
std::string Picture(const NoteData& row) {
    std::string picture;
    for (const int item : row.Lines()) picture += item == 0 ? '.' : item == 1201 ? '#' : 'o';
    return picture;
}

// With lane 3 and rate 0 there is a single possible picture, "#.o.#", so the rows differ in
// nothing that a random draw could change there.
ChartRows NotesAt(const std::vector<int>& times) {
    RandomSource random;
    ChartRows rows;
    for (const int time : times) rows.push_back(noteStruct::CreateNote(3, time, 0, random));
    return rows;
}

TEST(ChartRules, KeepsOnlyStrongRankedOnsetsWithRoomAroundThem) {
    AnalysisData band;
    for (const Onset onset : {Onset{89, 9, 5},
                              {91, 9, 5},
                              {93, 9, 5},
                              {95, 9, 5},
                              {200, 5, 5},
                              {301, 9, 2},
                              {401, 5.1f, 3},
                              {2969, 9, 5},
                              {2975, 9, 5}}) {
        band.onsets[onset.index] = onset;
    }
    RandomSource random;
    const ChartRows rows = ChartRules::PlaceNotes(band, HundredSeconds, 2, random);
    // Frames 91, 95, 401 and 2969 survive, and 91 / 30 s gives 3033 ms. Frame 89 is too early, 93
    // too close to 91 and 2975 too near the end. Frame 200 is too weak at 5, where 401 passes with
    // 5.1, and 301 fails with rank 2, where 401 passes with 3.
    EXPECT_THAT(TimesOf(rows), ElementsAre(3033, 3166, 13366, 98966));
    EXPECT_EQ(Picture(rows[0]), "#.o.#");
}

TEST(ChartRules, TheGapBetweenNotesLimitsTheMove) {
    const struct {
        int gapFrames;
        std::set<int> moves;
    } cases[] = {{10, {0}}, {12, {1}}, {18, {1, 2}}, {25, {0, 1, 2, 3}}, {31, {2, 3, 4}}};
    for (const auto& [gapFrames, expected] : cases) {
        // Six quick notes make a long run in one lane, after which standing still is over.
        AnalysisData band;
        // The first six onsets fall on frames 100 to 125, and the rest follow at the gap under
        // test. Even at 31 frames the last is at 125 + 84 * 31 = 2729, well inside the clip.
        for (int frame = 100; band.onsets.size() < 90; frame += band.onsets.size() < 6 ? 5 : gapFrames) {
            band.onsets[frame] = {frame, 9, 5};
        }
        RandomSource random;
        const ChartRows rows = ChartRules::PlaceNotes(band, HundredSeconds, 2, random);
        std::set<int> moves;
        // Row 7 is the first whose predecessor also comes after the quick run, so the run's own
        // moves stay out of the set.
        for (size_t row = 7; row < rows.size(); ++row) {
            moves.insert(
                std::abs(static_cast<int>(Picture(rows[row]).find('o') - Picture(rows[row - 1]).find('o'))));
        }
        EXPECT_EQ(moves, expected) << gapFrames;
    }
}

TEST(ChartRules, WallPatternsByLane) {
    // At rate 1 a wall stands directly beside the note, on one side only where it has two; at rate
    // 0 the lanes beside it hold no wall, so the player has room to be late.
    const struct {
        int lane;
        float rate;
        std::set<std::string> pictures;
    } cases[] = {{1, 0, {"o....", "o...#", "o..##", "o.###"}},
                 {1, 1, {"o####"}},
                 {2, 0, {".o...", ".o..#", ".o.##"}},
                 {2, 1, {"#o...", "#o..#", "#o.##", ".o###"}},
                 {3, 0, {"#.o.#"}},
                 {3, 1, {"##o.#", "#.o##"}},
                 {4, 0, {"...o.", "#..o.", "##.o."}},
                 {4, 1, {"...o#", "#..o#", "##.o#", "###o."}},
                 {5, 0, {"....o", "#...o", "##..o", "###.o"}},
                 {5, 1, {"####o"}}};
    RandomSource random;
    for (const auto& [lane, rate, expected] : cases) {
        std::set<std::string> seen;
        // Enough draws for each allowed picture to turn up, as the sets must match exactly: a
        // missing picture fails just like a forbidden one.
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(Picture(noteStruct::CreateNote(lane, 1, rate, random)));
        EXPECT_EQ(seen, expected);
    }
}

TEST(ChartRules, DoorsAndCupsTakeTheirPlacesAndDoorsGetRoom) {
    std::vector<int> times;
    for (int time = 3100; time < 99000; time += 400) times.push_back(time);
    ChartRows rows = NotesAt(times);
    RandomSource random;
    ChartRules::PlaceDoors(rows, 100, random);
    // Eight doors, one for each ten seconds from 20 to 90, and each costs the chart three rows.
    EXPECT_EQ(rows.size(), times.size() - 8 * 3);

    std::map<int, int> middleOfDoors;
    for (const noteStruct& row : rows) {
        if (!row.IsDoor()) continue;
        middleOfDoors[row.StartTime] = row.Line3;
        if (row.Line3 != 0) continue;
        // The sum accepts the two side pieces in either order.
        EXPECT_EQ(row.Line1 + row.Line4, 1703 + 1704);
        EXPECT_THAT((std::array{row.Left, row.Right}), testing::Each(testing::AnyOf(20, 30, 50)));
    }
    const std::map<int, int> expected = {{19900, 0},    {29900, 0}, {39900, 1701}, {49900, 0},
                                         {59900, 1702}, {69900, 0}, {79900, 0},    {89900, 0}};
    EXPECT_EQ(middleOfDoors, expected);

    // Each cup comes 800 ms before a door: those at 39900, 69900 and 89900.
    EXPECT_THAT(ChartRules::PlaceCups(rows, 100), ElementsAre(39100, 69100, 89100));
    EXPECT_EQ(std::ranges::count(rows, 1501, &NoteData::Line3), 3);
}

TEST(ChartRules, SparseAndLopsidedChartsStayWhole) {
    RandomSource random;
    const std::vector<int> late = {4000, 91000, 92000, 93000, 94000, 95000, 96000, 97000, 98000};
    const std::vector<int> eight = {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000};
    // Neither chart may lose a row, though the first has a gap of 87 seconds and the second has no
    // more rows than a clip of this length has doors.
    for (const std::vector<int>& times : {late, eight}) {
        ChartRows rows = NotesAt(times);
        ChartRules::PlaceDoors(rows, 100, random);
        EXPECT_EQ(TimesOf(rows), times);
    }

    // Every door lands on the last row but one, and eats the chart from its end.
    ChartRows early = NotesAt({3100, 3300, 3500, 3700, 3900, 4100, 4300, 4500, 4700});
    ChartRules::PlaceDoors(early, 100, random);
    EXPECT_THAT(TimesOf(early), ElementsAre(3100, 3300));
    EXPECT_THAT(ChartRules::PlaceCups(early, 100), testing::IsEmpty());
}

}  // namespace
}  // namespace fivelane
