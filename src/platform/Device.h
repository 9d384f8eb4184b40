#pragma once

#include <string>

#include "platform/Options.h"

namespace fivelane::platform {

class Settings;
struct Paths;

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

/// Facts about the device and the app. They are this machine's, or these defaults when headless; the
/// settings object "device" overrides any of them by field name ("reachability": "none", "carrier", "lan").
struct Device {
    Os os = Os::Android;
    std::string model = "Headless";
    std::string id;  ///< Random, made once for each data folder.
    int memoryMb = 6144;
    float dpi = 160;
    /// An English name without spaces: "French", "ChineseSimplified", "ChineseTraditional", or "Unknown".
    std::string language = "English";
    std::string country = "US";  ///< Two capitals; empty when unknown.
    /// At launch. Tests may change it.
    Reachability reachability = Reachability::ViaLocalArea;
    std::string appVersion;  ///< The setting "appVersion".
    std::string appId;       ///< The setting "appId".

    bool IsIos() const { return os == Os::Ios; }
    bool IsOnline() const { return reachability != Reachability::NotReachable; }
};

Device DescribeDevice(const Options& options, const Paths& paths, const Settings& settings);

/// The value of Device::language for a locale such as ("zh", "TW").
std::string LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace fivelane::platform
