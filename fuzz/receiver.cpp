// A download answered by a server on this machine with any bytes: status line, headers, length and body.
// The first byte of an input says what an earlier attempt left in the part file: none, some of the right
// bytes, or wrong ones. The rest is the whole answer to every request.
//
// A download that is taken holds exactly the file the version list describes, and one that is refused
// leaves no file.

#include "platform/Files.h"
#include "resources/download/DownTaskRunner.h"
#include "resources/versions/VersionList.h"
#include "support/FuzzSetup.h"
#include "support/RawServer.h"

namespace fivelane {
namespace {

constexpr std::string_view Listed = "Ver:5|FileCount:1\nSongs/1001.mp3|hash|4000\n";

/// Runs one download to its end, as the scheduler does.
Response Download(const std::filesystem::path& file, const std::string& url) {
    auto task = std::make_shared<DownTask>(DownTask{.url = url, .path = "Songs/1001.mp3"});
    task->saveAs = file;
    task->expectedHash = HashOf(Listed);
    DownTaskRunner runner(task);
    Session& session = fuzz::Launched();
    // Each attempt stalls after 5 s of game time; the third ends it.
    while (!runner.IsDone()) {
        session.Step();
        if (runner.Update(1.0f / 60)) break;
    }
    return runner.TakeResponse();
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    if (size == 0) return 0;
    static fuzz::RawServer server;
    static const std::filesystem::path file = fuzz::Folder() / "downloads" / "1001.mp3";
    const std::filesystem::path part = file.string() + ".temp";

    std::filesystem::remove(file);
    std::filesystem::remove(part);
    const std::size_t kept = data[0] % 4 * Listed.size() / 4;
    if (data[0] & 0x80)
        platform::ReplaceFile(part, std::string(kept + 1, 'x'));
    else if (kept > 0)
        platform::ReplaceFile(part, Listed.substr(0, kept));

    server.Answer(std::string(fuzz::AsText(data + 1, size - 1)));
    const Response response = Download(file, server.Url() + "/android/Songs/1001.mp3");

    const auto stored = platform::ReadFile(file);
    if (response.Failed()) {
        fuzz::Require(!stored, "a refused download leaves no file");
    } else {
        fuzz::Require(response.bytes == Listed, "a download that is taken is the listed file");
        fuzz::Require(stored == Listed, "the file stored is the listed one");
        fuzz::Require(!std::filesystem::exists(part), "a download that is taken leaves no part file");
    }
    return 0;
}
