// A settings file, as the shipped one or `--settings` gives it, and every key the game reads, asked as every
// type. A file that is no JSON object is refused with std::runtime_error; nothing else escapes.

#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "support/FuzzSetup.h"

namespace {

// The table gives no type for a key, because the loop below puts each one to every getter. Entries
// with a stray dot, such as "device." and ".device", ask for a name with an empty part.
constexpr std::string_view Keys[] = {"adConsentFlow",
                                     "adInventory",
                                     "adKey",
                                     "adRevenue",
                                     "adUnits",
                                     "adUnits.rewarded",
                                     "appId",
                                     "appVersion",
                                     "clockCalibrationHost",
                                     "contactUrl",
                                     "crashReportAppId",
                                     "devTools.build",
                                     "device.country",
                                     "device.dpi",
                                     "device.id",
                                     "device.language",
                                     "device.memoryMb",
                                     "device.model",
                                     "device.notchHeight",
                                     "device.permission",
                                     "device.pickedSong",
                                     "device.reachability",
                                     "device.simCountry",
                                     "ipCountryUrl",
                                     "privacyUrl",
                                     "productAnalyticsAppId",
                                     "remoteConfigUrl",
                                     "resourceUrl",
                                     "shareLink",
                                     "storeUrl",
                                     "timeServerUrl",
                                     "trackingConsent.answer",
                                     "trackingConsent.needed",
                                     "trackingConsent.status",
                                     "geolocationUrl",
                                     "adRevenueTableUrl",
                                     "trackingSwitchUrl",
                                     "",
                                     ".",
                                     "device.",
                                     ".device"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    // An optional lets the construction alone stand inside the try, while the settings live on for
    // the loop.
    std::optional<platform::Settings> settings;
    try {
        settings.emplace(std::vector<std::string>{std::string(fuzz::AsText(data, size))});
    } catch (const std::runtime_error&) {
        // An exception of another type, or one thrown by a getter in the loop, goes uncaught and
        // ends the run as a crash. The exceptions of nlohmann::json do not derive from
        // std::runtime_error, so a parse error that Settings let through would count as a failure.
        return 0;
    }
    for (const std::string_view key : Keys) {
        // The results of these four calls are dropped: what counts is that they return, whatever
        // type the file gave the key.
        settings->Text(key);
        settings->Int(key);
        settings->Flag(key);
        settings->Texts(key);
        // This holds for a key that is absent or holds text too, so Number may not answer with NaN
        // or an infinity there.
        fuzz::Require(std::isfinite(settings->Number(key)), "a number setting is finite");
        const std::string json = settings->Json(key);
        // Empty text is not valid JSON, so it is let through first. A string has to come with its
        // quotes: "NZ" is accepted with them and refused without.
        fuzz::Require(json.empty() || nlohmann::json::accept(json), "a setting reads as JSON");
    }
    return 0;
}
