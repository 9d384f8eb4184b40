// The answers of the two country services. An answer that names no country leaves the stored one as it
// was; one that does is stored as well-formed text.

#include <nlohmann/json.hpp>

#include "core/save/DataManager.h"
#include "engine/text/Utf8.h"
#include "services/CountryLookup.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    fuzz::Launched();
    const std::string answer(fuzz::AsText(data, size));

    constexpr std::string_view Before = "NZ";
    DataManager::CountryCodeByIp.Set(Before);
    StoreCountryCode(answer);
    const std::string stored = DataManager::CountryCodeByIp.Get();
    fuzz::Require(Utf8::IsWellFormed(stored), "the stored country is well-formed text");
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    const bool named = json.is_object() && json.contains("country") && json["country"].is_string();
    fuzz::Require(named || stored == Before, "an answer without a country keeps the stored one");

    if (const auto record = IpApiData::CreateFromJSON(answer))
        fuzz::Require(Utf8::IsWellFormed(record->country_name), "a country name is well-formed text");
    return 0;
}
