// A DIY chart file in the data folder, read at the start of a DIY run as the level reads it. Its text is
// kept as it stands; a chart loads whole, one row for each line, or is refused whole; and what the HUD counts
// of a chart that loads belongs to its rows.

#include <set>

#include "core/util/Strings.h"
#include "platform/Files.h"
#include "run/level/ChartCount.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    fuzz::Launched();
    NoteDataManager& charts = NoteDataManager::Instance();
    const std::string_view text = fuzz::AsText(data, size);
    platform::ReplaceFile(charts.DIYNotePath / "song.txt", text);
    charts.PreLoadDIY();
    fuzz::Require(charts.LoadDIY("song") == text, "a chart file is read as it stands");

    const auto rows = TableParser::ParseText<NoteData>(charts.LoadDIY("song"), "song");
    if (!rows) return 0;
    const std::size_t lines = SplitLines(text).size();
    fuzz::Require(lines > 2 && rows->size() == lines - 2, "a chart that loads has one row for each line");

    const ChartCount count = CountChart(*rows);
    std::set<int> times;
    for (const NoteData& row : *rows) times.insert(row.StartTime);
    // A row of notes counts once; a row of gold packs counts each of its five cells that holds one.
    const auto noteRows = static_cast<std::size_t>(count.noteRows);
    fuzz::Require(count.noteRows >= 0 && count.goldPacks >= 0 && noteRows <= rows->size() &&
                      static_cast<std::size_t>(count.goldPacks) <= 5 * (rows->size() - noteRows),
                  "a row counts once, and a gold pack once for each cell");
    fuzz::Require(count.firstGoldTime == 0 || times.contains(count.firstGoldTime), "a gold pack is on a row");
    for (const int trophy : count.trophyTimes) fuzz::Require(times.contains(trophy), "a trophy is on a row");
    return 0;
}
