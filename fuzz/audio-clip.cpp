// The bytes of an audio file in any format the game takes, made into a clip and read as the player's own
// song is: from the start, and again from a sample inside it. Every sample is finite, a reader gives exactly
// the samples the clip says it has, and the length is a number of seconds.
//
// A small input that claims a long clip is mostly silence, so a read stops after `Longest` frames. Measured
// as a file before it is read, it has the clip's length, or, where the clip is longer than the limit, passes
// the limit.

#include <cmath>

#include "engine/sound/AudioClip.h"
#include "platform/Files.h"
#include "support/FuzzSetup.h"

namespace fivelane {
namespace {

constexpr std::int64_t Longest = std::int64_t{1} << 16;

/// Reads from `first` to the end, or for `Longest` frames, in blocks, and returns how many frames came.
std::int64_t Read(const AudioClip& clip, std::int64_t first) {
    const auto reader = clip.OpenReader(first);
    std::vector<float> block(4096);
    std::int64_t values = 0;
    while (true) {
        const std::size_t read = reader->Read(block);
        fuzz::Require(read <= block.size() && read % 2 == 0, "a reader gives whole stereo frames");
        for (std::size_t i = 0; i < read; ++i)
            fuzz::Require(std::isfinite(block[i]), "every sample is finite");
        values += static_cast<std::int64_t>(read);
        if (read < block.size() || values / 2 >= Longest) return values / 2;
    }
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    const AudioClipPtr clip = AudioClip::FromBytes("fuzz", std::string(fuzz::AsText(data, size)));
    if (!clip) return 0;

    const std::int64_t samples = clip->Samples();
    fuzz::Require(samples >= 0 && clip->Frequency() > 0, "a clip has a length and a rate");
    fuzz::Require(std::isfinite(clip->Length()) && clip->Length() >= 0,
                  "a clip's length is a number of seconds");
    const std::filesystem::path file = fuzz::Folder() / "song";
    platform::ReplaceFile(file, fuzz::AsText(data, size));
    constexpr double Limit = 1;
    const std::optional<double> measured = AudioClip::MeasureFile(file, Limit);
    fuzz::Require(measured.has_value(), "a file that makes a clip is measured");
    fuzz::Require(clip->Length() > Limit ? *measured > Limit : std::abs(*measured - clip->Length()) < 1e-3,
                  "a file is measured to the clip's length, or past the limit");

    for (const std::int64_t first : {std::int64_t{0}, samples / 2}) {
        const std::int64_t read = Read(*clip, first), left = samples - first;
        fuzz::Require(left > Longest ? read >= Longest : read == left,
                      "a reader gives every sample that is left");
    }
    return 0;
}
