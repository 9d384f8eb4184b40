#pragma once

// Finding the player's country by their network address. With no address set, nothing is asked.

#include <optional>
#include <string>

#include "engine/scene/Routine.h"

namespace fivelane {

/// Asks the setting "geolocationUrl", and stores the answer as `DataManager::CountryCodeByIp`.
Routine LoadCountryInfo();
/// Stores the member "country" of that service's JSON answer, in capitals; an answer without one, or one
/// that is longer in capitals than `MostKeptAnswerBytes`, is logged and leaves the stored country as it was.
void StoreCountryCode(const std::string& answer);
/// Unless `DataManager::PlayerCountry` is known, asks the setting "ipCountryUrl" for it.
Routine SetCountry();

struct IpApiData {
    std::string country_name;

    /// Empty when the text is no such record.
    static std::optional<IpApiData> CreateFromJSON(const std::string& json);
};

}  // namespace fivelane
