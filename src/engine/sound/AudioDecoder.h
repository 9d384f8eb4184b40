#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/sound/AudioCodec.h"

struct soxr;

namespace fivelane {

/// Samples per second of every clip decoded from a file: the rate that the game mixes, records and analyses
/// at. A file at another rate is turned into it as it is decoded, so that what a file costs to hold and to
/// work on goes by its length alone.
inline constexpr int ClipRate = 44100;

/// Decodes an audio file to finite stereo samples at `ClipRate`. The bytes must outlive it.
class AudioDecoder {
public:
    explicit AudioDecoder(const SoundBytes& bytes);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    /// Whether the file holds audio at a rate that a file may have. The next one needs it to be.
    bool IsOpen() const { return codec != nullptr; }
    /// Samples per channel. For an MP3 this walks the file's frames, without decoding them. Past `atMost`
    /// it may stop, and answer some number above `atMost`.
    std::int64_t CountSamples(std::int64_t atMost = std::numeric_limits<std::int64_t>::max());

    /// A position the file does not reach leaves nothing to read.
    void Seek(std::int64_t sample);

    /// Returns the number of values written, which is smaller than asked only at the end.
    size_t Read(std::span<float> stereo);

private:
    /// Stereo at the file's own rate.
    size_t ReadFile(std::span<float> stereo);
    /// Through `converter`.
    size_t ReadConverted(std::span<float> stereo);
    void StartConverting();

    std::unique_ptr<AudioCodec> codec;
    std::vector<float> interleaved;
    /// Where the file's rate is not `ClipRate`: what turns it into that, and what it has still to be given
    /// of what was decoded.
    soxr* converter = nullptr;
    std::vector<float> unconverted;
    size_t unconvertedAt = 0;
    bool fileEnded = false;
};

}  // namespace fivelane
