#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fivelane {

/// The bytes of an audio file: held in memory, or read from the disk where a decoder asks for them. Shared
/// by the readers of a clip, on any thread at once.
class SoundBytes {
public:
    virtual ~SoundBytes() = default;

    /// Held in memory; null when there is no file that is a regular one at `path`, or it cannot be opened.
    static std::shared_ptr<const SoundBytes> InMemory(std::string bytes);
    static std::shared_ptr<const SoundBytes> OnDisk(const std::filesystem::path& path);

    virtual std::int64_t Size() const = 0;
    /// Copies the bytes from `offset` into `into` and returns how many, fewer only at the end. A file that
    /// cannot be read, or has become shorter, gives 0.
    virtual std::int64_t ReadAt(std::int64_t offset, std::span<char> into) const = 0;
    /// All of them, when they are in memory; empty otherwise.
    virtual std::string_view Held() const { return {}; }
    /// Some read has failed, so that what was decoded may lack part of the sound.
    virtual bool Failed() const { return false; }

    /// Up to `count` bytes from `offset`.
    std::string Slice(std::int64_t offset, std::int64_t count) const;
};

}  // namespace fivelane
