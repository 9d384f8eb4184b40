#pragma once

#include "engine/scene/Component.h"

namespace fivelane {

/// The car beside the results. It goes on the object that is the results showroom's stand.
class DisplayJieSuanCar : public Component {
public:
    /// Empty until the home scene has made it.
    static Ref<DisplayJieSuanCar> Instance();

    float CarMoveDurTime = 0.5f;

    /// Rolls that car in, in place of the one there.
    void DisplayCarById(int carId) const;

private:
    void OnCreate() override;
};

}  // namespace fivelane
