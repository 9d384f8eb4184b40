#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/Event.h"
#include "platform/Http.h"
#include "resources/download/DownTask.h"

namespace fivelane {

/// Receives one attempt at a download into "<file>.temp", going on from whatever that already holds.
/// The file itself is not touched until `SaveTemp`.
class DownloadTaskHandler : public platform::HttpReceiver {
public:
    explicit DownloadTaskHandler(std::filesystem::path file);

    /// The server has begun to send the file, and `FileSize` is known if it ever will be.
    Event<> StartDownloadEvent;

    /// The value of the "Range" header that asks for the rest.
    std::string Range() const;
    /// Of the whole file; 0 until its length is known.
    float GetProgress() const;
    std::uint64_t FileSize() const { return totalFileSize; }
    /// Kilobytes a second, sampled once a second.
    float Speed() const;

    /// Whether what has been received, in this attempt or earlier ones, has that hash.
    bool TempMatches(const std::string& hash) const;
    /// After a whole transfer: checks the received file against what `task` expects and moves it into
    /// place, or throws it away.
    Response SaveTemp(const DownTask& task);
    /// Why this attempt stopped taking data: the file would be larger than `MostBytes`, or it cannot be
    /// written. Empty while it takes whatever comes.
    const std::string& Refusal() const { return refusal; }
    /// Why the download could not be written, if that is the refusal.
    platform::StorageFault Fault() const { return storageFault; }

    /// Far more than any song, chart or picture takes.
    static constexpr std::uint64_t MostBytes = 128 << 20;
    /// Throws away what has been received, so that the next attempt starts from the first byte.
    void CleanTemp();

private:
    void OnHeaders(const platform::HttpRequest& request) override;
    bool OnData(std::string_view bytes) override;
    void SampleSpeed();

    std::filesystem::path file;
    std::filesystem::path tempFile;
    std::ofstream temp;  ///< open only once the server is sending the file
    std::uint64_t curFileSize = 0;
    std::uint64_t totalFileSize = 0;

    double sampledAt = 0;
    std::uint64_t sampledSize = 0;
    double bytesPerSecond = 0;

    void RefuseUnwritable();

    std::string refusal;
    platform::StorageFault storageFault = platform::StorageFault::None;
};

}  // namespace fivelane
