#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fivelane::platform {

class Settings;

/// The answer about reading the player's files.
enum class Permission { Refused = -1, NotGranted = 0, Granted = 1 };

/// What the game asks of the phone's shell. The answers come from the settings object "device":
/// "simCountry", "notchHeight" (0 for no notch) and "permission" (1, 0 or -1). Main thread only.
class Activity {
public:
    Activity(const Settings& settings, bool headless);

    /// Empty without a SIM.
    const std::string& GetSimCountryCode() const { return simCountry; }
    bool HasNotch() const { return notchHeight > 0; }
    /// In pixels.
    int GetNotchHeight() const { return notchHeight; }

    Permission GetPermission() const { return permission; }
    /// Asks the player, who here agrees unless they have refused for good.
    void RequestPermission();

    /// Opens a web or mail address in the player's browser; anything else is refused and logged.
    void OpenUrl(const std::string& url);
    /// A desktop has no share sheet, so the text goes to the clipboard.
    void Share(std::string_view title, const std::string& text);

    /// What this launch has opened and shared, oldest first. Headless, nothing else happens.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    const std::vector<std::string>& SharedTexts() const { return sharedTexts; }

private:
    bool headless;
    std::string simCountry;
    int notchHeight;
    Permission permission;
    std::vector<std::string> openedUrls;
    std::vector<std::string> sharedTexts;
};

}  // namespace fivelane::platform
