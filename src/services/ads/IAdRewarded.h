#pragma once

namespace fivelane {

/// Whatever asks for a rewarded ad.
class IAdRewarded {
public:
    virtual ~IAdRewarded() = default;
    /// Called once for each request that is not refused, before the request returns.
    virtual void OnAdRewarded(bool rewarded) = 0;
};

}  // namespace fivelane
