#pragma once

// How boards and the run ask for an ad. Main thread only.
//
//     AdsManager::Instance().AnnounceRequest(Event_DataPage::revive, AdSituation::Revive);
//     GlobalFunc::ShowRewardAd(AdType::FreeRevive, *this);

#include "core/framework/Vocabulary.h"
#include "services/ads/IAdRewarded.h"

namespace fivelane::GlobalFunc {

/// Grants the reward before it returns. On Android, past the day's limit, it shows a toast instead and
/// `requester` hears nothing.
void ShowRewardAd(AdType type, IAdRewarded& requester, bool wait = true);

/// Only notes whether the request is the revive board's: the game's own flows show no interstitial.
void ShowIntersAd(AdType type);
/// Shows one now.
void RealNowShowShowIntersAd(AdType type);
/// Whether no revive interstitial has been counted today.
bool JudgeRevivePopAdi();

}  // namespace fivelane::GlobalFunc
