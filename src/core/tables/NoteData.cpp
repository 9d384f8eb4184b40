/*
 * Maps the columns of a chart's rows and keeps the texts of the player's own charts in memory by
 * file name. `PreLoadDIY` has to run before `LoadDIY`, which looks in that map and not on the
 * disk.
 */
#include "core/tables/NoteData.h"

#include "core/mysongs/SongFiles.h"
#include "core/util/FileUtility.h"

namespace fivelane {

Columns<NoteData> NoteData::TableColumns() {
    return {
        {"StartTime", &NoteData::StartTime}, {"EndTime", &NoteData::EndTime}, {"LineY", &NoteData::LineY},
        {"During", &NoteData::During},       {"Line1", &NoteData::Line1},     {"Line2", &NoteData::Line2},
        {"Line3", &NoteData::Line3},         {"Line4", &NoteData::Line4},     {"Line5", &NoteData::Line5},
        {"Color", &NoteData::Color},         {"Left", &NoteData::Left},       {"Right", &NoteData::Right},
    };
}

NoteDataManager::NoteDataManager() : DIYNotePath(FileUtility::GetPersistentDataPath("DIYNotes")) {}

void NoteDataManager::PreLoadDIY() {
    for (const std::filesystem::path& file : FileUtility::GetAllFilesInFolder(DIYNotePath)) {
        if (auto text = FileUtility::LoadFile(file)) {
            // A second run replaces the texts of files still there, but keeps entries whose files
            // have gone.
            mDIYAssetsNotes[file.filename().string()] = std::move(*text);
        } else {
            // One unreadable chart is logged and left out; the loop goes on to the others.
            Log::Error("Cannot read the DIY chart {}", file.string());
        }
    }
}

std::string NoteDataManager::DIYChartFile(std::string_view name) { return ChartFileName(name); }

std::string NoteDataManager::LoadDIY(const std::string& name) const {
    const auto found = mDIYAssetsNotes.find(DIYChartFile(name));
    // An unknown name gives the same empty text as an empty chart file.
    return found == mDIYAssetsNotes.end() ? "" : found->second;
}

}  // namespace fivelane
