#pragma once

#include "engine/canvas/Controls.h"
#include "services/ads/IAdRewarded.h"

namespace fivelane {

/// The prepare screen's offer of shields, good once a run.
class Shield : public Component, public IAdRewarded {
public:
    static constexpr int Granted = 2;

    /// The one explains shields in a popup first; the other grants them at once.
    Ref<Button> newuserBtn, olduserBtn;
    Ref<Object> complete;

    /// Makes the offer anew.
    void Init() const { ShowOnly(olduserBtn->GetObject()); }
    void AdsFunc();
    void PopGetShieldPanel();
    void OnAdRewarded(bool rewarded) override;

private:
    void OnCreate() override;
    void ShowOnly(const Object& shown) const;
};

}  // namespace fivelane
