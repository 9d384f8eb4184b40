/*
 * Vets the text of a table against the record type that its name calls for: the name is matched by
 * prefix in a fixed list, and the matching entry's function parses the text and looks for the
 * needed cells.
 */
#include "core/tables/PublishedTables.h"

#include <array>

#include "core/tables/CarData.h"
#include "core/tables/ChannelData.h"
#include "core/tables/MileData.h"
#include "core/tables/SongData.h"
#include "core/tables/SpareTables.h"
#include "core/util/Strings.h"

namespace fivelane {
namespace {

template <class T>
bool ReadsAs(std::string_view text, std::string_view name) {
    // Parsing lets blank cells pass, so the second call is what catches a needed one left empty.
    return TableParser::ParseText<T>(text, name).has_value() && TableParser::HasNeededCells<T>(text, name);
}

struct Published {
    std::string_view prefix;  ///< in lower case: song tables are published under either case
    bool (*reads)(std::string_view text, std::string_view name);
};

// By country, platform and channel, as "Tables/SoundData_us_ios" and "Tables/MileData_199".
constexpr std::array Tables{
    Published{"tables/sounddata", &ReadsAs<SongLevelData>},
    Published{"tables/cardata", &ReadsAs<CarData>},
    Published{"tables/channel", &ReadsAs<ChannelData>},
    Published{"tables/endline_channel", &ReadsAs<GameEndData>},
    Published{"tables/milerewarddata", &ReadsAs<MileRewardData>},
    Published{"tables/miledata", &ReadsAs<MileData>},
    Published{"tables/miletimes", &ReadsAs<MileTimes>},
    Published{"tables/songconfig", &ReadsAs<SongConfig>},
};

}  // namespace

bool ReadsAsPublishedTable(std::string_view name, std::string_view text) {
    const std::string lower = ToLowerAscii(name);
    for (const Published& table : Tables) {
        // "Tables/MileData_199" becomes "tables/miledata_199" and so reads as MileData. The first
        // match decides, so a longer prefix must stand before a shorter one that it begins with.
        if (lower.starts_with(table.prefix)) return table.reads(text, name);
    }
    return true;
}

}  // namespace fivelane
