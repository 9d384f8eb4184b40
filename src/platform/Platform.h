#pragma once

#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Http.h"
#include "platform/Jobs.h"
#include "platform/LogFile.h"
#include "platform/MusicLibrary.h"
#include "platform/Options.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/Vibrator.h"
#include "platform/audio/AudioOutput.h"

namespace fivelane::platform {

/// The device, as one launch sees it. It outlives everything else in the launch.
/// Game code reaches it through CurrentPlatform() in engine/CurrentPlatform.h.
struct Platform {
    /// Throws std::runtime_error, with one line for the player, when the game cannot run here.
    explicit Platform(Options launchOptions);

    /// Ticks the clock and brings in finished jobs and network data. Returns the seconds since the last
    /// frame.
    double BeginFrame();
    /// Commits the frame's preference changes.
    void EndFrame();

    /// Hands the pages that the heap holds free back to the system. Takes a millisecond or two: for the
    /// frame in which a scene has gone.
    static void GiveBackFreeMemory();

    const Options options;
    const Paths paths;
    LogFile log;
    const Settings settings;
    Display display;
    Device device;
    Preferences preferences;
    std::unique_ptr<AudioOutput> audio;
    Clock clock;
    Jobs jobs;
    Http http;
    Vibrator vibrator;
    Activity activity;
    MusicLibrary music;
};

}  // namespace fivelane::platform
