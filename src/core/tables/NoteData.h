#pragma once

// Note charts: what stands on the road during a song, in time order.

#include <array>
#include <filesystem>

#include "core/tables/TableManager.h"

namespace fivelane {

struct NoteData {
    int StartTime = 0;  ///< milliseconds into the song at which the row reaches the car
    int EndTime = 0;
    int LineY = 0;     ///< 1 when the row's items stand raised
    float During = 0;  ///< milliseconds that the row's drift, flight or boost lasts
    int Line1 = 0, Line2 = 0, Line3 = 0, Line4 = 0, Line5 = 0;  ///< item codes from the left; 0 for nothing
    int Color = 0;  ///< the colour of the road and scenery from this row on
    int Left = 0;   ///< the value of a door in lane 1 or 2
    int Right = 0;  ///< the value of a door in lane 4 or 5

    static Columns<NoteData> TableColumns();
    int Key() const { return 0; }

    std::array<int, 5> Lines() const { return {Line1, Line2, Line3, Line4, Line5}; }
};

/// `Load("Notes/" + name)` parses a shipped chart once its text has been fetched. DIY charts are files
/// in the data folder, kept here as text.
class NoteDataManager final : public TableListManager<NoteData, NoteDataManager> {
public:
    NoteDataManager();

    /// Reads every DIY chart file. One that cannot be read is logged and skipped.
    void PreLoadDIY();
    /// The text of the DIY chart of the song `name`; empty when there is none.
    std::string LoadDIY(const std::string& name) const;
    /// The file in `DIYNotePath` that holds the chart of the song `name`, whatever the name holds.
    static std::string DIYChartFile(std::string_view name);

    const std::filesystem::path DIYNotePath;

private:
    std::map<std::string, std::string> mDIYAssetsNotes;
};

}  // namespace fivelane
