/*
 * Builds the whole table as text, two header lines and then a line for each row, and hands it to
 * the platform in one call. The shared WriterState tells loaders how far this has come.
 */
#include "audio/diy/DIYNotesWriter.h"

#include <fmt/ranges.h>

#include "core/tables/NoteData.h"
#include "engine/PerLaunch.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace fivelane::DIYNotesWriter {
namespace {

constexpr char Header[] =
    "开始时间\t结束时间\t持续时间\t音轨（Y）\t音轨1\t音轨2\t音轨3\t音轨4\t音轨5\t音效\t颜色\t左侧\t右侧\n"
    "StartTime\tEndTime\tDuring\tLineY\tLine1\tLine2\tLine3\tLine4\tLine5\tSound\tColor\tLeft\tRight\n";

// The joined lanes fill five columns, so nine placeholders make the thirteen columns of the
// header. A change to one needs the same change to the other.
std::string RowText(const NoteData& row) {
    constexpr int noSound = 0;
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", row.StartTime, row.EndTime,
                       static_cast<int>(row.During), row.LineY, fmt::join(row.Lines(), "\t"), noSound,
                       row.Color, row.Left, row.Right);
}

}  // namespace

WriterState& State() { return PerLaunch<WriterState>(); }

bool write(const std::string& name, const ChartRows& rows, const std::filesystem::path& txtPath) {
    State().noteNum = static_cast<int>(rows.size());
    State().isWriting = true;

    std::string text = Header;
    for (const NoteData& row : rows) text += RowText(row);
    if (!platform::ReplaceFile(txtPath / NoteDataManager::DIYChartFile(name), text)) return false;

    // Cleared only after the file is in place, so that a loader waiting for this does not open a
    // chart that is not there yet.
    State().isWriting = false;
    Log::Info("write!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    return true;
}

void AddNotes(int startTime) { State().noteDatas.push_back({.StartTime = startTime}); }

}  // namespace fivelane::DIYNotesWriter
