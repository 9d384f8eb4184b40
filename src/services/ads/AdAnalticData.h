#pragma once

#include <string>
#include <string_view>

#include "platform/outside/Properties.h"

namespace fivelane {

/// What an ad is asked for, as the funnel events number it.
namespace AdSituation {
inline constexpr int DiySong = 1, Car = 2, Colour = 3, Revive = 4, Shield = 5, NextSong = 7, CoinReward = 9,
                     AppOpen = 9;
}

/// The kinds of ad, as the funnel events number them.
namespace AdKind {
inline constexpr int Interstitial = 1, Rewarded = 2, AppOpen = 4;
}

/// The context of the latest ad request, which every event of its funnel carries.
struct AdAnalticData {
    std::string page;
    int event_situation = 0;
    int ads_type = 0;

    platform::Properties GetPostData(std::string_view errorCode = {}) const {
        platform::Properties data{
            {"page", page}, {"event_situation", event_situation}, {"ads_type", ads_type}};
        if (!errorCode.empty()) data.emplace_back("fail_reason", errorCode);
        return data;
    }
};

}  // namespace fivelane
