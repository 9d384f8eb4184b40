#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct sf_private_tag;

namespace fivelane {

/// Decodes an audio file that is in memory to finite stereo samples. The bytes must outlive it.
class AudioDecoder {
public:
    explicit AudioDecoder(std::string_view bytes);
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;
    ~AudioDecoder();

    bool IsOpen() const { return file != nullptr; }
    /// Samples per channel, as the header has it.
    std::int64_t Samples() const { return samples; }
    int Frequency() const { return frequency; }

    /// A position the file does not reach leaves nothing to read.
    void Seek(std::int64_t sample);

    /// Returns the number of values written, which is smaller than asked only at the end.
    size_t Read(std::span<float> stereo);

    struct Cursor {
        std::string_view bytes;
        std::int64_t at = 0;
    };

private:
    void Close();

    Cursor cursor;
    sf_private_tag* file = nullptr;
    std::int64_t samples = 0;
    int frequency = 0;
    int channels = 0;
    std::vector<float> interleaved;
};

}  // namespace fivelane
