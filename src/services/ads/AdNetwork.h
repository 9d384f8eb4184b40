#pragma once

#include "engine/scene/Component.h"

namespace fivelane {

/// An ad network as `AdsManager` sees it. By default every ad is ready and nothing happens.
class AdNetwork : public Component {
public:
    enum class BANNER_STATUS { LOADING, LOADED, SHOWED, HIDE, FAILED };

    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;
    /// The rewarded operations use the revive's placement in place of the main one.
    bool avVideoWithRevive = false;
    bool initialized = false;

    virtual void init() {}

    virtual bool isAdVideoAvailable() const { return true; }
    virtual void cacheAdVideo() {}

    virtual bool isInterstitialVideoAvailable() const { return true; }
    virtual void cacheInterstitialVideo() {}
    virtual void showInterstitialVideo() {}

    virtual bool isOpenAdReady() const { return true; }
    virtual void cacheOpenAD() {}
    /// Shows the app-open ad, or starts loading it.
    virtual void ShowAdIfReady() {}

    virtual void loadBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}

    virtual void showDebugView() {}
};

}  // namespace fivelane
