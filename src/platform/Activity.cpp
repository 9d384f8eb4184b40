/*
 * Stands in for a phone's shell on the desktop: answers come from the settings read at
 * construction, and requests go to SDL unless headless. Opened addresses and shared texts are also
 * recorded in memory.
 */
#include "platform/Activity.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace fivelane::platform {

// The clamp keeps the cast within the three named values: 7 becomes Granted and -4 becomes
// Refused.
Activity::Activity(const Settings& settings, bool headless)
    : headless(headless),
      simCountry(settings.Text("device.simCountry")),
      notchHeight(std::max(0, settings.Int("device.notchHeight"))),
      permission(static_cast<Permission>(std::clamp(settings.Int("device.permission", 1), -1, 1))) {}

void Activity::RequestPermission() {
    if (permission == Permission::NotGranted) permission = Permission::Granted;
}

void Activity::OpenUrl(const std::string& url) {
    // The desktop's opener would just as readily run a local file.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not opening \"{}\": it is no web address", url);
        return;
    }
    // Recorded before the attempt, so the address is listed also when headless or when SDL fails.
    openedUrls.push_back(url);
    if (!headless && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Activity::Share(std::string_view title, const std::string& text) {
    Log::Info("Sharing \"{}\"", title);
    sharedTexts.push_back(text);
    if (!headless) SDL_SetClipboardText(text.c_str());
}

}  // namespace fivelane::platform
