#include "platform/Platform.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/Files.h"

namespace fivelane::platform {
namespace {

std::string ReadSettingsFile(const std::filesystem::path& path) {
    auto text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot read the settings file " + path.string());
    return std::move(*text);
}

Settings LoadSettings(const Options& options, const Paths& paths) {
    return Settings({ReadSettingsFile(paths.assets / "settings.json"),
                     options.settings.empty() ? "" : ReadSettingsFile(options.settings),
                     options.settingsJson});
}

/// Sends what is written to the terminal's error stream nowhere, for as long as it lives.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal = dup(STDERR_FILENO);
};

std::unique_ptr<AudioOutput> OpenAudio(const Options& options) {
    if (!options.record.empty()) return MakeAudioRecorder(options.record, options.continueRecord);
    if (options.headless) return MakeSilentAudio();
    // The sound libraries complain at length about every kind of card that is not there.
    std::optional<Hush> hush;
    if (!options.verbose) hush.emplace();
    return OpenAudioDevice();
}

/// The allocator's own rule hands a freed block of up to 32 MB back to the heap, where it stays, and the
/// heap then fills with the holes that big pictures, songs and the drawing library's buffers leave. With a
/// fixed threshold a block this large has pages of its own, which go back to the system when it is freed.
/// That saves a tenth of what the game holds.
/// Fixing it also fixes, at 128 kB, how much free room the top of a heap may keep, and a frame's passing
/// buffers then shrink and grow the heaps many times a frame, each time faulting their pages in afresh;
/// with four megabytes they keep the room a frame needs. Leaving a scene still gives all of it back.
void GiveBackLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 256 * 1024;
    constexpr int RoomKept = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, RoomKept);
#endif
}

}  // namespace

Platform::Platform(Options launchOptions)
    : options(std::move(launchOptions)),
      paths(FindPaths(options)),
      log(paths.data / "fivelane.log", options.verbose),
      settings(LoadSettings(options, paths)),
      display(options),
      device(DescribeDevice(options, paths, settings)),
      preferences(paths.data / "preferences.db"),
      audio(OpenAudio(options)),
      clock(options),
      http(clock, jobs),
      vibrator(clock, options.headless),
      activity(settings, options.headless),
      music(paths.music, settings, jobs) {
    GiveBackLargeBlocks();
}

double Platform::BeginFrame() {
    if (clock.IsStepped()) jobs.WaitForAll();
    const double elapsed = clock.Tick();
    jobs.Poll();
    http.Poll();
    vibrator.Poll();
    return elapsed;
}

void Platform::EndFrame() { preferences.Commit(); }

void Platform::GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace fivelane::platform
