// A table's text, read as one kind of record the game has, which the first byte of an input chooses. A table
// is taken whole, one record for each value row, or refused whole; one that has the cells the game needs has
// them in every record.

#include <array>

#include "core/tables/CarData.h"
#include "core/tables/ChannelData.h"
#include "core/tables/MileData.h"
#include "core/tables/NoteData.h"
#include "core/tables/SongData.h"
#include "core/tables/SpareTables.h"
#include "core/util/Strings.h"
#include "support/FuzzSetup.h"
#include "ui/localization/Languages.h"

namespace fivelane {
namespace {

template <class T>
void ReadAs(std::string_view text) {
    const auto records = TableParser::ParseValue<T>(text);
    if (!records) return;
    const std::size_t rows = SplitLines(text).size();
    fuzz::Require(rows > 2 && records->size() == rows - 2,
                  "a table that loads has one record for each value row");
    if constexpr (std::is_same_v<T, SongLevelData>) {
        if (!TableParser::HasNeededCells<T>(text, "a song table")) return;
        for (const SongLevelData& song : *records)
            fuzz::Require(!song.Note.empty() && !song.File.empty(),
                          "a song table with the cells the game needs gives every song a chart and audio");
    }
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    if (size == 0) return 0;
    constexpr std::array readers{&ReadAs<CarData>,        &ReadAs<ChannelData>, &ReadAs<MileData>,
                                 &ReadAs<MileRewardData>, &ReadAs<GameEndData>, &ReadAs<NoteData>,
                                 &ReadAs<SongLevelData>,  &ReadAs<ActorData>,   &ReadAs<GiftData>,
                                 &ReadAs<SceneData>,      &ReadAs<TaskData>,    &ReadAs<MileTimes>,
                                 &ReadAs<SongConfig>,     &ReadAs<LanguageData>};
    readers[data[0] % readers.size()](fuzz::AsText(data + 1, size - 1));
    return 0;
}
