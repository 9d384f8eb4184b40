#pragma once

// Trigger contacts. When a mover's box begins or ceases to touch a zone's, the components of both objects
// hear `OnTriggerEnter` or `OnTriggerExit`, in the fixed step. A box that is switched off or destroyed ends
// its contacts without a word.

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace fivelane {

class Trigger : public Component {
public:
    enum class Role {
        Zone,   ///< Waits to be touched. Zones do not touch each other.
        Mover,  ///< Swept along its way since the last step, so it cannot pass through a thin zone unnoticed.
    };

    /// A mover that goes further than this in one step was put there, and touches nothing on the way.
    static constexpr float LongestSweep = 12;

    explicit Trigger(Vec3 size, Vec3 centre = Vec3(0), Role role = Role::Zone)
        : size(size), centre(centre), role(role) {}

    /// The box, in the object's own space.
    Vec3 size;
    Vec3 centre;

    /// For the frame loop: finds and tells this step's contacts.
    static void StepContacts();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 WorldCentre() const;
    bool SweepTouches(const Trigger& zone, Vec3 from, Vec3 to) const;
    void Sweep();

    Role role;
    Vec3 sweptTo{0};
    bool swept = false;
    std::vector<Ref<Trigger>> touching;
};

}  // namespace fivelane
