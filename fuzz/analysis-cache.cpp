// A song's analysis cache file in the data folder, and a chart made from what it holds, as when the player
// charts the same song again. A damaged file is refused; one that is taken charts inside the song.

#include "audio/analysis/DIYSongData.h"
#include "audio/analysis/Frames.h"
#include "audio/diy/ChartRules.h"
#include "platform/Files.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    static const std::filesystem::path folder = fuzz::Folder() / "analysis";
    static const bool made = create_directories(folder);
    (void)made;

    platform::ReplaceFile(folder / "song.rthm", fuzz::AsText(data, size));
    const std::optional<DIYSongData> song = DIYSongData::Deserialize(folder, "song");
    if (!song || song->length <= 0) return 0;

    for (const AnalysisData& band : song->analyses) {
        fuzz::Require(song->GetAnalysis(band.name) != nullptr, "every band can be found by its name");
        const ChartRules::ClipSize clip{std::int64_t{song->length} * frameSpacing,
                                        static_cast<float>(song->length) * FrameLength(44100)};
        RandomSource random;
        ChartRows rows = ChartRules::PlaceNotes(band, clip, 3, random);
        ChartRules::PlaceDoors(rows, clip.seconds, random);
        ChartRules::PlaceCups(rows, clip.seconds);
        for (const noteStruct& row : rows) {
            fuzz::Require(row.StartTime >= 0 && row.StartTime <= clip.seconds * 1000,
                          "a row lies inside the song");
        }
    }
    return 0;
}
