#pragma once

#include "engine/scene/Component.h"

namespace fivelane {

/// Paints a car model and its trails. Sits on the model's root. A colour that was put on before the model
/// first became active stays: a door car is painted while it waits, inactive.
class SwitchCarColor : public Component {
public:
    /// `colorId` is 1 to 7.
    void SwitchCarColorMaterialById(int colorId, bool dontEffectSound);
    /// The colour at `index` of this car's colour list, with the sound; nothing when there is none.
    void SwitchCarColorMaterial(int index);
    /// Puts on that car's first free colour, silently, and gives its id.
    int SwitchCarColorDefult(int carId);
};

}  // namespace fivelane
