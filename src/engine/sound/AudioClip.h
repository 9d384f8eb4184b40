#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sound/AudioDecoder.h"
#include "platform/audio/AudioOutput.h"

namespace fivelane {

class AudioClip;

/// Clips are shared, and outlive scenes. Null means no clip.
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A piece of sound from an audio file of any common kind, or from the audio track of a video, in stereo at
/// `ClipRate` whatever the file's own rate and channels. Making one only walks the file's frames, to find its
/// true length. A long clip stays compressed and streams; a short one is decoded once, when it is first
/// heard. Any thread may make and read a clip; `name` belongs to the main thread.
class AudioClip {
public:
    struct Content;

    /// From the bytes of an audio file, whatever its name says. Null when no audio in them decodes.
    static AudioClipPtr FromBytes(std::string name, std::string bytes);

    /// From a file, which is kept open and read where it is played, a piece at a time: what the clip holds
    /// is never more than a decoder's look-ahead, however large the file. Named after the file without its
    /// extension. Null when it cannot be read, fails while its length is found, or is not audio.
    static AudioClipPtr FromFile(const std::filesystem::path& file);

    /// How many seconds the file lasts, found without reading it whole: from its header, its frames, or as
    /// much decoding as it takes to pass `atMost`. Past `atMost`, the answer may fall short of the whole
    /// length. Null when the file cannot be read, fails part-way, or is not audio.
    static std::optional<double> MeasureFile(const std::filesystem::path& file, double atMost);

    /// From interleaved left and right samples.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> stereo, int frequency);

    AudioClip(std::string name, std::shared_ptr<Content> content);

    std::string name;

    /// In seconds.
    float Length() const;
    /// Samples per channel.
    std::int64_t Samples() const;
    /// Samples per second: `ClipRate`, but for a clip made of samples at another rate.
    int Frequency() const;

    /// Reads the clip as stereo from sample `first` up to `Samples()`. The decoding is done by the reader's
    /// caller, so read long clips off the main thread. Every value is finite, and what a damaged or
    /// truncated file lacks reads as silence.
    std::unique_ptr<platform::SampleReader> OpenReader(std::int64_t first = 0) const;

    /// Whether a read of its file has failed since it was made, because the file has become shorter or
    /// cannot be read: what was heard of it since may be silence where sound should be.
    bool ReadFailed() const;

    /// Decodes the whole clip to interleaved stereo. Slow: not for the main thread.
    std::vector<float> ReadAll() const;

private:
    /// Null when no audio in them decodes.
    static AudioClipPtr FromSound(std::string name, std::shared_ptr<const SoundBytes> bytes);

    std::shared_ptr<Content> content;
};

}  // namespace fivelane
