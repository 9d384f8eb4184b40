#pragma once

#include <functional>

#include "core/framework/Vocabulary.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/IAdRewarded.h"

namespace fivelane {

/// Turns a tap on its object's button into a rewarded request.
class AdProduct : public Component, public IAdRewarded {
public:
    explicit AdProduct(AdType requestType) : requestType(requestType) {}

    AdType requestType;
    Event<AdType> onFinishCallback;
    /// When set and true at a click, the reward comes without an ad.
    std::function<bool()> withoutAd;

    void OnRequestClick();
    void OnAdRewarded(bool rewarded) override;

private:
    void OnCreate() override;
};

}  // namespace fivelane
