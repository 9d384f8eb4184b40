#include "services/KeptAnswers.h"

#include "core/save/DataManager.h"
#include "engine/CurrentPlatform.h"
#include "platform/Log.h"
#include "services/ads/AdRevenue.h"

namespace fivelane {

bool IsKeptAnswer(std::string_view what, std::string_view answer) {
    if (answer.size() <= MostKeptAnswerBytes) return true;
    Log::Error("{}: refused an answer of {} bytes, more than the {} that are kept", what, answer.size(),
               MostKeptAnswerBytes);
    return false;
}

void DropOversizedAnswers() {
    platform::Preferences& store = CurrentPlatform().preferences;
    for (const std::string_view key :
         {AdRevenue::CachedTableKey, DataManager::CountryCodeByIp.key, DataManager::PlayerCountry.key}) {
        if (!IsKeptAnswer(key, store.GetString(key))) store.DeleteKey(key);
    }
}

}  // namespace fivelane
