/*
 * Describes the device the game runs on, in layers. DescribeDevice starts from the defaults, lets
 * DescribeMachine fill in what SDL and the network interfaces tell unless headless, and then lets
 * the settings replace single values. The installation's id is kept in a file, so that it stays
 * the same between launches.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <random>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace fivelane::platform {
namespace {

// Chinese is not listed because its name depends on the country; LanguageOfLocale handles it
// first.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> Languages{{
    {"ar", "Arabic"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"hi", "Hindi"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
}};

// Connected means that some interface other than loopback is running with an IPv4 or IPv6 address.
// This does not show that the internet can be reached, and it cannot tell a carrier's network from
// a local one.
Reachability ProbeNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    bool connected = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        connected |= (family == AF_INET || family == AF_INET6) && (link->ifa_flags & IFF_RUNNING) &&
                     !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return connected ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

void DescribeMachine(Device& device) {
    device.model = SDL_GetPlatform();
    device.memoryMb = SDL_GetSystemRAM();
    device.reachability = ProbeNetwork();
    // The default stays when SDL knows no usable value.
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) device.dpi = dpi;

    // SDL hands out the whole list as one block, to be freed once; its first entry is the most
    // preferred locale, and the country in it may be null.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    const bool known = locale && locale->language;
    device.country = known && locale->country ? locale->country : "";
    if (known) device.language = LanguageOfLocale(locale->language, device.country);
}

// Four rounds of 8 hex digits, padded with zeros, make the 32 characters. A stored id wins even
// over a seed; a file of another length is replaced. With a seed, a new id comes out the same
// every time.
std::string InstallationId(const std::filesystem::path& file, std::optional<std::uint32_t> seed) {
    constexpr std::size_t Length = 32;
    if (const auto stored = ReadFile(file); stored && stored->size() == Length) return *stored;
    std::random_device entropy;
    std::mt19937 seeded(seed.value_or(0));
    std::string id;
    while (id.size() < Length) id += fmt::format("{:08x}", seed ? seeded() : entropy());
    ReplaceFile(file, id);
    return id;
}

}  // namespace

// "zh" with "TW" gives "ChineseTraditional"; with "CN" or no country it gives "ChineseSimplified".
// A language not in the table gives "Unknown".
std::string LanguageOfLocale(std::string_view language, std::string_view country) {
    if (language == "zh") {
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional"
                                                                     : "ChineseSimplified";
    }
    const auto known = std::ranges::find(Languages, language, [](const auto& entry) { return entry.first; });
    return std::string(known == Languages.end() ? "Unknown" : known->second);
}

Device DescribeDevice(const Options& options, const Paths& paths, const Settings& settings) {
    Device device{.os = options.os};
    if (!options.headless) DescribeMachine(device);

    device.model = settings.Text("device.model", device.model);
    // The argument is worked out first, so the id file is read or made even if the settings name
    // an id.
    device.id = settings.Text("device.id", InstallationId(paths.data / "device-id", options.seed));
    device.memoryMb = settings.Int("device.memoryMb", device.memoryMb);
    device.dpi = static_cast<float>(settings.Number("device.dpi", device.dpi));
    // The command line's language goes before the settings, and those before the machine's.
    device.language =
        options.language.empty() ? settings.Text("device.language", device.language) : options.language;
    device.country = settings.Text("device.country", device.country);
    device.appVersion = settings.Text("appVersion");
    device.appId = settings.Text("appId");

    // Any other text, also an empty one, leaves what was found before.
    const std::string reachability = settings.Text("device.reachability");
    if (reachability == "none") device.reachability = Reachability::NotReachable;
    if (reachability == "carrier") device.reachability = Reachability::ViaCarrier;
    if (reachability == "lan") device.reachability = Reachability::ViaLocalArea;
    return device;
}

}  // namespace fivelane::platform
