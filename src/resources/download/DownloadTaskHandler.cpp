/*
 * Streams an HTTP body into a temp file so that an interrupted transfer can go on where it
 * stopped. The constructor measures what earlier attempts left, Range asks for the rest, OnHeaders
 * opens the temp file and OnData appends to it while counting in curFileSize. Once either of them
 * sets a refusal, no more data is taken. SaveTemp comes after the transfer: it checks the whole
 * temp file and renames it to its final place, or deletes it.
 */
#include "resources/download/DownloadTaskHandler.h"

#include <cmath>

#include "core/util/FileUtility.h"
#include "core/util/GameLog.h"
#include "engine/Time.h"
#include "resources/versions/VersionList.h"

namespace fivelane {
namespace {

constexpr int Ok = 200;
constexpr int PartialContent = 206;

}  // namespace

DownloadTaskHandler::DownloadTaskHandler(std::filesystem::path file)
    : file(std::move(file)), tempFile(this->file.string() + ".temp") {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(tempFile, missing);
    // The overload with an error code does not throw, so a missing temp file simply counts as 0
    // bytes and Range then asks for "bytes=0-".
    curFileSize = missing ? 0 : size;
}

std::string DownloadTaskHandler::Range() const { return fmt::format("bytes={}-", curFileSize); }

float DownloadTaskHandler::GetProgress() const {
    return totalFileSize == 0 ? 0 : static_cast<float>(curFileSize) / static_cast<float>(totalFileSize);
}

float DownloadTaskHandler::Speed() const {
    // Cut to two decimals, not rounded: 1234567 bytes a second is 1205.6318 KB and shows as
    // 1205.63.
    return static_cast<float>(std::trunc(bytesPerSecond / 1024 * 100) / 100);
}

void DownloadTaskHandler::OnHeaders(const platform::HttpRequest& request) {
    if (request.Status() != Ok && request.Status() != PartialContent) return;

    // A server that ignores the range sends the file from its start.
    const bool resumes = request.Status() == PartialContent;
    if (!resumes) curFileSize = 0;
    FileUtility::CheckFileAndCreateDirWhenNeeded(tempFile);
    temp.open(tempFile, std::ios::binary | (resumes ? std::ios::app : std::ios::trunc));

    // The declared length covers only this answer's body. With 300 bytes present and a 206 that
    // declares 700, the total is 1000; after a 200, curFileSize is already 0. Without a declared
    // length totalFileSize is not set here.
    if (const auto length = request.ContentLength()) totalFileSize = curFileSize + *length;
    if (totalFileSize > MostBytes) refusal = fmt::format("The file is larger than {} bytes", MostBytes);
    if (!temp) RefuseUnwritable();
    GameLog::Debug("(ResourceEngine)Total File Size  {}, of which {} present", totalFileSize, curFileSize);
    sampledAt = Time::RealNow();
    sampledSize = curFileSize;
    StartDownloadEvent.Raise();
}

bool DownloadTaskHandler::OnData(std::string_view bytes) {
    // Not open: the answer is not the file, but an error page.
    if (!refusal.empty() || !temp.is_open()) return false;
    // Checked on every piece, because a server may declare no length at all.
    if (curFileSize + bytes.size() > MostBytes) {
        refusal = fmt::format("The file is larger than {} bytes", MostBytes);
        return false;
    }
    // Flushed at once, so that the next attempt finds it even after a kill, and a full disk shows here.
    if (!temp.write(bytes.data(), std::ssize(bytes)).flush()) {
        RefuseUnwritable();
        return false;
    }
    curFileSize += bytes.size();
    SampleSpeed();
    return true;
}

void DownloadTaskHandler::RefuseUnwritable() {
    storageFault = platform::WhyCannotWrite(tempFile, FileUtility::GetPersistentDataPath());
    refusal = "The download cannot be stored";
}

void DownloadTaskHandler::SampleSpeed() {
    const double elapsed = Time::RealNow() - sampledAt;
    if (elapsed < 1) return;
    bytesPerSecond = static_cast<double>(curFileSize - sampledSize) / elapsed;
    sampledAt = Time::RealNow();
    sampledSize = curFileSize;
}

bool DownloadTaskHandler::TempMatches(const std::string& hash) const {
    const auto bytes = FileUtility::LoadFile(tempFile);
    return bytes && HashOf(*bytes) == hash;
}

Response DownloadTaskHandler::SaveTemp(const DownTask& task) {
    const std::string& url = task.url;
    const std::string& expectedHash = task.expectedHash;
    // An attempt that opened no temp file can still succeed: if earlier ones had already fetched
    // everything, the hash shows it.
    const bool received = temp.is_open() || TempMatches(expectedHash);
    temp.close();
    std::string bytes = received ? FileUtility::LoadFile(tempFile).value_or("") : "";

    // With no hash to go by, the length and the content are all there is: a login page that answers
    // every address, or a transfer cut where nothing says how long it was, must not pass for the file.
    std::string error;
    const bool hashKnown = !expectedHash.empty();
    if (bytes.empty()) {
        error = "下载size==0" + url;
    } else if (hashKnown && HashOf(bytes) != expectedHash) {
        error = "The download does not match the version list: " + url;
    } else if ((totalFileSize > 0 && bytes.size() != totalFileSize) ||
               (!hashKnown && task.expectedSize > 0 && std::ssize(bytes) != task.expectedSize)) {
        error = "The download is not of the length it should be: " + url;
    } else if ((!hashKnown && task.opens && !task.opens(bytes)) || (task.reads && !task.reads(bytes))) {
        // `opens` is asked only when there is no hash, `reads` whenever it is set, even after a
        // matching hash.
        error = "The download is not what it should be: " + url;
    } else if (!FileUtility::SafeRenameFile(tempFile, file)) {
        error = "The download cannot be stored: " + url;
        // Asked before the temp file is deleted, so that the answer describes the disk as the
        // rename found it.
        const platform::StorageFault fault =
            platform::WhyCannotWrite(file, FileUtility::GetPersistentDataPath());
        CleanTemp();
        return {.url = url, .error = error, .storageFault = fault};
    } else {
        return {.url = url, .bytes = std::move(bytes)};
    }
    CleanTemp();
    return {url, error};
}

// curFileSize keeps its value, so asking from the first byte takes a new handler, whose
// constructor finds no temp file.
void DownloadTaskHandler::CleanTemp() {
    temp.close();
    FileUtility::SafeDeleteFile(tempFile);
}

}  // namespace fivelane
