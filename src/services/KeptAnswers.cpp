/*
 * Holds stored server answers to one size limit, both new ones and those already in the saves.
 */
#include "services/KeptAnswers.h"

#include "core/save/DataManager.h"
#include "engine/CurrentPlatform.h"
#include "platform/Log.h"
#include "services/ads/AdRevenue.h"

namespace fivelane {

bool IsKeptAnswer(std::string_view what, std::string_view answer) {
    return IsKeptAnswer(what, answer.size());
}

bool IsKeptAnswer(std::string_view what, std::size_t keptBytes) {
    // An answer of exactly the bound is still kept.
    if (keptBytes <= MostKeptAnswerBytes) return true;
    Log::Error("{}: refused an answer that would keep {} bytes, more than the {} that are kept", what,
               keptBytes, MostKeptAnswerBytes);
    return false;
}

void DropOversizedAnswers() {
    platform::Preferences& store = CurrentPlatform().preferences;
    for (const std::string_view key :
         {AdRevenue::CachedTableKey, DataManager::CountryCodeByIp.key, DataManager::PlayerCountry.key}) {
        // An answer over the bound is deleted whole, not cut short, and the refusal is logged
        // under its key.
        if (!IsKeptAnswer(key, store.GetString(key))) store.DeleteKey(key);
    }
}

}  // namespace fivelane
