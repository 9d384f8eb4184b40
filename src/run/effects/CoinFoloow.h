#pragma once

#include "engine/scene/Component.h"

namespace fivelane {

/// Once the gold packs are paid, flies its item's body into the car, and then returns the item to the pool.
/// Whether it can fly is decided once, when it first starts: without a car then, it never does.
class CoinFoloow : public Component {
public:
    float coinSpeed = 40;
    float AdsrobDistance = 0.4f;

private:
    void OnStart() override;
    void OnFrame() override;

    bool isCanMove = false;
};

}  // namespace fivelane
