#pragma once

#include "engine/scene/Object.h"
#include "services/ads/IAdRewarded.h"

namespace fivelane {

class Button;

/// The prepare screen's offer of two shields for the run. The board's layout fills in the controls.
class Shield : public Component, public IAdRewarded {
public:
    Ref<Button> newuserBtn;  ///< opens the shield popup
    Ref<Button> olduserBtn;  ///< grants the shields at once
    Ref<Object> complete;    ///< shows that they were granted

    /// Makes the offer anew; for each prepare state.
    void Init() const { Offer(true); }

    void AdsFunc();
    void PopGetShieldPanel();
    void OnAdRewarded(bool rewarded) override;

private:
    void OnStart() override;
    void Offer(bool open) const;
};

}  // namespace fivelane
