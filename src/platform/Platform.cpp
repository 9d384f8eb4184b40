#include "platform/Platform.h"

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

std::unique_ptr<AudioOutput> OpenAudio(const Options& options) {
    if (!options.record.empty()) return MakeAudioRecorder(options.record);
    return options.headless ? MakeSilentAudio() : OpenAudioDevice();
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
      music(paths.music, settings, jobs) {}

double Platform::BeginFrame() {
    if (clock.IsStepped()) jobs.WaitForAll();
    const double elapsed = clock.Tick();
    jobs.Poll();
    http.Poll();
    vibrator.Poll();
    return elapsed;
}

void Platform::EndFrame() { preferences.Commit(); }

}  // namespace fivelane::platform
