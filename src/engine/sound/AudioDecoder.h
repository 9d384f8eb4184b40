#pragma once

#include <limits>
#include <vector>

#include "engine/sound/AudioCodec.h"

namespace fivelane {

/// Decodes an audio file that is in memory to finite stereo samples. The bytes must outlive it.
class AudioDecoder {
public:
    explicit AudioDecoder(std::string_view bytes);

    /// The next two need it to be.
    bool IsOpen() const { return codec != nullptr; }
    /// Samples per channel. For an MP3 this walks the file's frames, without decoding them. Past `atMost`
    /// it may stop, and answer some number above `atMost`.
    std::int64_t CountSamples(std::int64_t atMost = std::numeric_limits<std::int64_t>::max()) {
        return codec->CountSamples(atMost);
    }
    int Frequency() const { return codec->frequency; }

    /// A position the file does not reach leaves nothing to read.
    void Seek(std::int64_t sample);

    /// Returns the number of values written, which is smaller than asked only at the end.
    size_t Read(std::span<float> stereo);

private:
    std::unique_ptr<AudioCodec> codec;
    std::vector<float> interleaved;
};

}  // namespace fivelane
