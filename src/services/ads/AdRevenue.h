#pragma once

// What ads earn, in US dollars. Main thread only.

#include "engine/scene/Routine.h"
#include "platform/outside/AdService.h"

namespace fivelane::AdRevenue {

/// Reports one paid impression, adds it to the stored sums and reports the thresholds that they reach.
void Account(platform::AdFormat format, const platform::AdInfo& impression);
/// The part of that which adds to the lifetime sum and reports its milestones.
void ImpressSuccessAdRevenue(double revenue);

/// Where the server's table of daily revenue thresholds by country is kept, as its text.
inline constexpr std::string_view CachedTableKey = "Ririvu_Json_Data";

/// Takes the cached or built-in table of daily revenue thresholds by country, then the server's.
Routine LoadCountryTable();

}  // namespace fivelane::AdRevenue
