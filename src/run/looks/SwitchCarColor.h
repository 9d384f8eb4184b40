#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace fivelane {

class MeshRenderer;

/// What goes with a body colour.
struct CarColors {
    Color trail, nitro;
};

/// Paints a car model and its trails. Sits on the model's root. A model starts in the garage's selected
/// colour, unless one was put on before: a door car is painted while it waits, inactive.
class SwitchCarColor : public Component {
public:
    SwitchCarColor(std::string_view model, MeshRenderer& body);

    /// Raise it with a colour index to have every started model try that colour on.
    static Event<int>& TryOn();

    /// `colorId` is 1 to 7. A car that does not come in that colour changes only its trails.
    void SwitchCarColorMaterialById(int colorId, bool dontEffectSound);
    /// The colour at `index` of this car's colour list, with the sound; nothing when there is none.
    void SwitchCarColorMaterial(int index);
    /// Puts on that car's first free colour, silently, and gives its id.
    int SwitchCarColorDefult(int carId);
    /// The body's.
    int ColorId() const { return bodyColorId; }

    /// Calls `apply` now and at every change, until `owner` is gone.
    void WhileColored(const Tracked& owner, const std::function<void(const CarColors&)>& apply);

private:
    void OnStart() override;

    Ref<MeshRenderer> body;
    std::vector<int> colorIds;
    int bodyColorId;
    CarColors current;
    bool chosen = false;
    Event<const CarColors&> changed;
};

}  // namespace fivelane
