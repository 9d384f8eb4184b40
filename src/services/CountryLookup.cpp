/*
 * Asks two services for the player's country and stores their answers separately.
 * `LoadCountryInfo` expects JSON and passes it to `StoreCountryCode`, while `SetCountry` takes the
 * whole body as plain text and asks only while nothing is stored. Both run as routines and limit
 * the size of the answer they ask for.
 */
#include "services/CountryLookup.h"

#include <nlohmann/json.hpp>

#include "core/save/DataManager.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "engine/text/Utf8.h"
#include "services/FetchText.h"
#include "services/KeptAnswers.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {
namespace {

std::optional<std::string> TextMember(const std::string& json, const char* name) {
    // With exceptions turned off, bad JSON gives a discarded value, in which `find` finds nothing,
    // just as in JSON that is no object. Broken text and a missing or non-text member therefore
    // all end as `nullopt`.
    const auto record = nlohmann::json::parse(json, nullptr, false);
    const auto member = record.find(name);
    if (member == record.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace

void StoreCountryCode(const std::string& answer) {
    // From {"country": "de"} this takes "de", which is kept as "DE".
    const auto country = TextMember(answer, "country");
    if (!country) return Log::Error("LoadCountryInfo: the answer names no country");
    // Capitals can take more bytes than the letters they replace, so the bound is on what is kept.
    std::string code = Utf8::ToUpper(*country);
    if (!IsKeptAnswer("geolocationUrl", code)) return;
    DataManager::CountryCodeByIp.Set(std::move(code));
    Log::Info("LoadCountryInfo:{},{}", answer, DataManager::CountryCodeByIp.Get());
}

Routine LoadCountryInfo() { return FetchText("geolocationUrl", StoreCountryCode); }

Routine SetCountry() {
    const std::string url = CurrentPlatform().settings.Text("ipCountryUrl");
    if (url.empty() || !DataManager::PlayerCountry.Get().empty()) co_return;
    const auto request = CurrentPlatform().http.Send(url, {.mostBytes = MostKeptAnswerBytes});
    co_await Until([&] { return request->IsDone(); });
    if (request->Failed()) {
        AnalyticHelper::FireEvent(Event_Type::getCountry_Failed, {{"err", request->Error()}});
        co_return;
    }
    // Trimmed, so that a line break after the name is not stored with it.
    const std::string country(Trim(request->Body()));
    DataManager::PlayerCountry.Set(country);
    AnalyticHelper::FireEvent(Event_Type::getCountry_Success, {{"country_name", country}});
}

std::optional<IpApiData> IpApiData::CreateFromJSON(const std::string& json) {
    const auto name = TextMember(json, "country_name");
    return name ? std::optional(IpApiData{*name}) : std::nullopt;
}

}  // namespace fivelane
