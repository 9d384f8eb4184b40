#pragma once

#include "core/framework/MonoSingleton.h"
#include "engine/Event.h"

namespace fivelane {

/// The wallet. Setting a balance stores it and announces it with the message "UpdateResource".
class DiamondsManager : public MonoSingleton<DiamondsManager> {
public:
    /// Raised with the balance each time `SetDiamonds` runs, changed or not.
    Event<int> onDiamondValueUpdate;
    /// The diamonds that one free-diamond video grants.
    int adRewardAmount = 0;

    int Diamonds() const;
    void SetDiamonds(int balance);
    void AddDiamonds(int amount) { SetDiamonds(Diamonds() + amount); }
    bool HasDiamond(int amount) const { return Diamonds() >= amount; }
    /// Does not check the balance; `GlobalFunc::PayCost` does.
    void CostDiamond(int amount) { AddDiamonds(-amount); }

    int Trophy() const;
    void SetTrophy(int balance);

    /// For the finish event of a free-diamond ad button.
    void AddDiamondsForVideo();
    /// That button's label: "+1,000".
    std::string AdRewardText() const;

    /// Has every counter on screen read the balances again.
    static void AnnounceBalances();

private:
    void Init() override;
    int Missing() const;

    bool started = false;
};

}  // namespace fivelane
