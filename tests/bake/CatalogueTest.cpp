// The baked songs and tables, measured against the scores and against each other.

#include <sndfile.h>

#include "bake/Catalogue.h"
#include "bake/music/Mixer.h"
#include "core/tables/CarData.h"
#include "core/tables/MileData.h"
#include "core/tables/NoteData.h"
#include "core/tables/SongData.h"
#include "platform/Assets.h"
#include "support/BakedContent.h"

namespace fivelane::bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Resource() points into the baked assets and Songs() is the loaded table; tests that need the
// notes behind a recording read the sources through ReadCatalogue() instead.
class CatalogueTest : public ContentTest {
protected:
    static Path Resource(const std::string& name) { return platform::AssetFolder() / "resources" / name; }
    static const std::vector<SongLevelData*>& Songs() { return SongDataManager::Instance().GetAllItem(); }

    // When the chart does not parse, value() throws, so a broken chart fails the test instead of
    // passing for one without rows.
    static std::vector<NoteData> Rows(const Path& chart) {
        return TableParser::ParseValue<NoteData>(ReadFile(chart)).value();
    }
    static std::vector<NoteData> Rows(const SongLevelData& song) {
        return Rows(Resource("Notes/" + song.Note + ".txt"));
    }
};

bool Holds(const NoteData& row, Item item) { return std::ranges::count(row.Lines(), int(item)) > 0; }

std::set<int> Codes(const std::vector<NoteData>& rows) {
    std::set<int> codes;
    for (const NoteData& row : rows) std::ranges::copy(row.Lines(), std::inserter(codes, codes.end()));
    return codes;
}

// Each Frame is filled as two adjacent floats, the way libsndfile interleaves stereo, so a file
// with another number of channels is refused. Lengths count frames, not single samples.
Audio Decode(const Path& file) {
    SF_INFO info{};
    SNDFILE* decoder = sf_open(file.c_str(), SFM_READ, &info);
    if (!decoder || info.channels != 2) throw BakeError("cannot decode {}", file.string());
    Audio audio(info.frames);
    sf_readf_float(decoder, &audio.front().x, info.frames);
    sf_close(decoder);
    return audio;
}

/// The energy of the treble, in which attacks show, over `length` ms from `time`.
double Treble(const Audio& audio, int time, int length) {
    // Starting just above zero keeps the ratio in AttackOffset() finite where the music is silent.
    double energy = 1e-9;
    for (size_t index = FrameAt(time / 1000.0); index < FrameAt((time + length) / 1000.0); ++index) {
        // The difference between neighbouring samples grows with frequency, which makes it a
        // simple high-pass filter. It reads the sample before, so the span must not begin at frame
        // 0.
        const Frame step = audio[index] - audio[index - 1];
        energy += (step.x + step.y) * (step.x + step.y);
    }
    // An average per ms, so that spans of 4 and 12 ms can be compared.
    return energy / length;
}

/// How many milliseconds after `time` the sharpest attack around it comes.
int AttackOffset(const Audio& audio, int time) {
    std::pair<double, int> sharpest;
    for (int offset = -30; offset <= 30; offset += 2) {
        // Sets the 4 ms after the offset against the 12 ms before it. For a row at 1000 whose
        // attack comes at 1004, offset 4 compares 1004-1008 with 992-1004 and gives the steepest
        // rise. The earliest span begins 42 ms before `time`, so a row has to start later than
        // that in the song.
        const double rise = Treble(audio, time + offset, 4) / Treble(audio, time + offset - 12, 12);
        // Pairs compare by rise first; on a tie the later offset wins.
        sharpest = std::max(sharpest, {rise, offset});
    }
    return sharpest.second;
}

TEST_F(CatalogueTest, RecordingsAreEquallyLoudUnclippedAndOnTheBeat) {
    std::vector<SongLevelData*> songs = Songs();
    songs.push_back(SongDataManager::Instance().CoinLevelData());
    for (const SongLevelData* song : songs) {
        SCOPED_TRACE(song->File);
        const Audio audio = Decode(Resource("Songs/" + song->File + ".mp3"));
        EXPECT_NEAR(audio.size() * 1000.0 / SampleRate, song->SongTime, 1);
        EXPECT_NEAR(Loudness(audio), SongLoudness, 0.5);
        EXPECT_LT(Peak(audio), 0.95f);

        // A soft note inside a loud chord may hide from this measure; a shifted song would fail it wholly.
        const std::vector<NoteData> rows = Rows(*song);
        const auto onTime = [&](const NoteData& row) {
            return std::abs(AttackOffset(audio, row.StartTime)) <= 10;
        };
        EXPECT_GE(std::ranges::count_if(rows, onTime), rows.size() * 0.93);
    }
}

TEST_F(CatalogueTest, EveryRowStandsWhereANoteStartsAndMelodiesSitOnTheirChords) {
    for (const ChartedSong& song : ReadCatalogue("content").songs) {
        SCOPED_TRACE(song.name);
        std::set<long> starts;
        const auto add = [&](const std::vector<Note>& notes) {
            // Rounded to whole ms, the unit of row.time, because the lookup below wants an exact
            // match. A start in any part or drum will do.
            for (const Note& note : notes) starts.insert(std::lround(song.score.Seconds(note.start) * 1000));
        };
        std::ranges::for_each(song.band.parts, add);
        std::ranges::for_each(song.band.drums, add);
        for (const Row& row : song.chart.rows) EXPECT_TRUE(starts.contains(row.time)) << row.time;

        double lead = 0;  // Beats on a note of the chord, less beats off it.
        for (const Note& note : song.score.melody) {
            // Weighted by length: 3 beats on the chord and 1 off it give 2, while an even split
            // gives 0 and fails.
            lead += song.score.ChordAt(note.start).chord.Holds(note.pitch) ? note.length : -note.length;
        }
        EXPECT_GT(lead, 0) << "the chords do not fit the melody";
    }
}

TEST_F(CatalogueTest, TheSongTableAgreesWithTheCharts) {
    for (const SongLevelData* song : Songs()) {
        SCOPED_TRACE(song->SongId);
        const std::vector<NoteData> rows = Rows(*song);
        const auto jumps = Split(song->JumpTime, ',');
        const auto flights = Split(song->JumpDuring, ',');
        // The lists run in parallel and flights is indexed by jump below, so unequal lengths have
        // to end the test here.
        ASSERT_EQ(jumps.size(), flights.size());
        EXPECT_THAT(jumps.size(), AllOf(Ge(1u), Le(3u)));

        int notes = 0;
        std::vector<std::string> trophies;
        for (const NoteData& row : rows) {
            // A row that holds both kinds counts once.
            notes += Holds(row, Item::Note) || Holds(row, Item::BoxNote);
            if (Holds(row, Item::Trophy)) trophies.push_back(std::to_string(row.StartTime));
            for (size_t jump = 0; jump < jumps.size(); ++jump) {
                const int sinceTakeOff = row.StartTime - std::stoi(jumps[jump]);
                // Both ends belong to the flight: with a take-off at 10000 and 800 ms in the air,
                // rows at 10000 and 10800 fail, while 9999 and 10801 pass.
                EXPECT_TRUE(sinceTakeOff < 0 || sinceTakeOff > std::stoi(flights[jump])) << row.StartTime;
            }
        }
        EXPECT_EQ(song->NoteNum, notes);
        EXPECT_EQ(trophies.size(), 3u);
        EXPECT_EQ(Split(song->CupTime, ','), trophies);
        EXPECT_LT(rows.back().StartTime, song->SongTime);
        // For Hard = 2 the middle is 0.6 + 2.1 = 2.7 rows a second, so 1.95 to 3.45 pass.
        EXPECT_NEAR(rows.size() * 1000 / song->SongTime, 0.6 + 1.05 * song->Hard, 0.75) << "rows a second";
        EXPECT_TRUE(exists(Resource("Images/" + song->Cover + ".png")));
    }
}

TEST_F(CatalogueTest, TheCatalogueUsesEveryWorldAndEveryItemThatDoesNotMislead) {
    std::set<int> scenes;
    std::set<int> colors;
    // Starts with the codes in the data file, from which those the songs use are struck off. The
    // rest must match the list at the end exactly, so a listed code that comes into use fails the
    // test too.
    std::set<int> unused = Codes(Rows("tests/data/every_code.txt"));
    for (const SongLevelData* song : Songs()) {
        const std::vector<NoteData> rows = Rows(*song);
        scenes.insert(song->Scene);
        for (const NoteData& row : rows) colors.insert(row.Color);
        for (int code : Codes(rows)) unused.erase(code);
    }
    EXPECT_GE(Songs().size(), 25u) << "the results board recommends 25";
    EXPECT_THAT(scenes, ElementsAre(2001, 2002, 2004, 2005, 2006));
    EXPECT_THAT(colors, ElementsAre(1, 2, 3));
    EXPECT_THAT(unused, ElementsAre(1103, 1202, 1204, 1206, 1207, 5001, 5002));
}

TEST_F(CatalogueTest, TheGuideSongComesFirstAndHasNoEarlyWall) {
    const SongLevelData& guide = *SongDataManager::Instance().SongLevelDataSortList.front();
    EXPECT_EQ(guide.SongId, 1001);
    EXPECT_EQ(guide.LockType(), LOCKTYPE::OPEN);
    for (const NoteData& row : Rows(guide)) {
        for (int code : row.Lines()) EXPECT_FALSE(row.StartTime < 15'000 && IsWall(Item(code)));
    }
}

TEST_F(CatalogueTest, OnlyANearPerfectRunReachesTheEndOfTheEndRoad) {
    const auto& segments = GameEndDataManager::Instance().EndData();
    for (const ChartedSong& song : ReadCatalogue("content").songs) {
        SCOPED_TRACE(song.name);
        EXPECT_GE(BestMileage(song.chart), segments.back()->Charm);

        Chart good = song.chart;
        // Empties rows 0, 7, 14 and so on where they hold a note, along with whatever else lies in
        // them.
        for (size_t index = 0; index < good.rows.size(); index += 7) {
            if (good.rows[index].HoldsNote()) good.rows[index].lanes = {};
        }
        EXPECT_LT(BestMileage(good), segments.back()->Charm) << "with one note in seven missed";
        // The first row with a MultiplyDoor goes as well, on top of the missed notes; the search
        // relies on each chart still having one.
        std::ranges::find_if(good.rows, [](const Row& row) {
            return row.Holds(Item::MultiplyDoor);
        })->lanes = {};
        EXPECT_THAT(BestMileage(good), AllOf(Ge(segments[3]->Charm), Le(segments[7]->Charm))) << "and a door";
    }
}

TEST_F(CatalogueTest, EveryRegionHasASongTableThatTheDeveloperPanelLists) {
    const std::string listed = ReadFile(platform::AssetFolder() / "LocalData/Tables.json");
    for (const char* language :
         {"English", "Vietnamese", "Japanese", "ChineseTraditional", "Russian", "Spanish", "Portuguese"}) {
        // The first two regions vary with the language; the third leaves it at its default and is
        // the same on each pass.
        for (const SongTableRegion& region : {SongTableRegion{.language = language},
                                              {.android = false, .language = language},
                                              {.deviceCountry = "SG"}}) {
            const std::string name = ChooseSongTable(region);
            EXPECT_EQ(TableParser::Parse<SongLevelData>("Tables/" + name).value().size(), Songs().size());
            // Searched for with its quotes, so that a name that is merely part of a longer one
            // does not match.
            EXPECT_THAT(listed, testing::HasSubstr('"' + name + '"'));
        }
    }
}

TEST_F(CatalogueTest, EveryCarHasAFreeColourAndEveryMileageCarAReward) {
    std::vector<int> rewarded;
    for (const MileRewardData* reward : MileRewardDataManager::Instance().GetAllItem())
        rewarded.push_back(reward->RewardID);
    EXPECT_EQ(rewarded.size(), MileDataManager::Instance().GetAllItem().size());
    for (const CarData* car : CarDataManager::Instance().GetAllItem()) {
        SCOPED_TRACE(car->CarId);
        for (const std::string& list : {car->Color, car->ColorLockType, car->ColorLockNum}) {
            // Each of the three lists needs one entry for each colour, so they have to agree in
            // length.
            EXPECT_EQ(Split(list, ',').size(), car->ChangeColor ? 7u : 1u);
        }
        EXPECT_THAT(Split(car->ColorLockType, ','), Contains("0"));
        // Compares a count with a truth value: a MILE car must be rewarded exactly once, another
        // car not at all.
        EXPECT_EQ(std::ranges::count(rewarded, car->CarId), car->LockType() == CARLOCKTYPE::MILE);
    }
}

}  // namespace
}  // namespace fivelane::bake
