#pragma once

// Writes a generated chart as a table file. Main thread only.

#include <filesystem>
#include <string>

#include "audio/diy/ChartRules.h"

namespace fivelane::DIYNotesWriter {

struct WriterState {
    /// False from when a chart has been written until a loader takes it and sets this again. It stays true
    /// when no chart comes, so wait on `BasicController::IsWorking`.
    bool isWriting = true;
    /// The rows of the last file.
    int noteNum = 0;
    std::vector<NoteData> noteDatas;
};

WriterState& State();

/// Creates or replaces the chart of the song `name` in the folder `txtPath`, in the file that
/// `NoteDataManager::DIYChartFile` names. Returns whether that worked.
bool write(const std::string& name, const ChartRows& rows, const std::filesystem::path& txtPath);

/// Adds an empty row to `noteDatas`.
void AddNotes(int startTime);

}  // namespace fivelane::DIYNotesWriter
