#pragma once

#include "engine/scene/Component.h"

namespace fivelane {

/// Answers the end road's markers as the car touches them. Sits on the car, beside its trigger.
class GameEndController : public Component {
private:
    void OnTriggerEnter(Object& other) override;
    void OnTriggerExit(Object& other) override;
};

}  // namespace fivelane
