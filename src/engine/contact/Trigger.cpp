/*
 * Finds which mover boxes touch which zone boxes and tells both objects when that changes.
 * Switching a trigger on or off keeps two lists up to date, one for each role. In each step every
 * mover in its list is swept from its last centre to its present one and tested against the zones
 * where they now stand. Only movers remember contacts, so a zone that goes away has to be struck
 * from their lists.
 */
#include "engine/contact/Trigger.h"

#include <algorithm>

#include "engine/PerLaunch.h"
#include "engine/scene/World.h"

namespace fivelane {
namespace {

struct LiveTriggers {
    std::vector<Ref<Trigger>>& Of(Trigger::Role role) {
        return role == Trigger::Role::Mover ? movers : zones;
    }

    std::vector<Ref<Trigger>> movers, zones;
};

/// The three half-edges of a trigger's box, in the world.
glm::mat3 HalfEdges(const Trigger& trigger) {
    // Taking the upper three columns keeps rotation and scale and drops the position.
    glm::mat3 edges(trigger.GetTransform().Matrix());
    for (int i = 0; i < 3; ++i) edges[i] *= trigger.size[i] / 2;
    return edges;
}

/// How far a box reaches from its centre along a direction.
float Reach(const glm::mat3& halfEdges, Vec3 direction) {
    // The vector times the matrix gives its dot product with each half-edge. Their absolute values
    // add up to the reach of the furthest corner.
    const Vec3 along = glm::abs(direction * halfEdges);
    return along.x + along.y + along.z;
}

void Tell(Trigger& mover, Trigger& zone, bool began) {
    World::TellContact(mover.GetObject(), zone.GetObject(), began);
    World::TellContact(zone.GetObject(), mover.GetObject(), began);
}

}  // namespace

void Trigger::OnEnable() {
    // The next sweep then starts where the box stands, not where it was before it was switched
    // off.
    swept = false;
    PerLaunch<LiveTriggers>().Of(role).emplace_back(this);
}

void Trigger::OnDisable() {
    LiveTriggers& live = PerLaunch<LiveTriggers>();
    std::erase(live.Of(role), Ref(this));
    touching.clear();
    for (const Ref<Trigger>& mover : live.movers) std::erase(mover->touching, Ref(this));
}

Vec3 Trigger::WorldCentre() const { return GetTransform().ToWorld(centre); }

bool Trigger::SweepTouches(const Trigger& zone, Vec3 from, Vec3 to) const {
    // Narrows the share of the way in which the boxes overlap along each face direction of both.
    const glm::mat3 own = HalfEdges(*this);
    const glm::mat3 other = HalfEdges(zone);
    const Vec3 start = from - zone.WorldCentre();
    float enter = 0;
    float leave = 1;
    // The directions need not have length 1, as reach, offset and travel all grow with them alike.
    for (const Vec3& direction : {other[0], other[1], other[2], own[0], own[1], own[2]}) {
        const float reach = Reach(own, direction) + Reach(other, direction);
        const float offset = glm::dot(start, direction);
        const float travel = glm::dot(to - from, direction);
        // Without movement along this direction there is nothing to divide by: the boxes overlap
        // here all the way or not at all.
        if (travel == 0) {
            if (std::abs(offset) > reach) return false;
            continue;
        }
        // With reach 1, offset -5 and travel 10, the boxes overlap from 0.4 to 0.6 of the way.
        // Backward travel swaps the two, hence the min and max below.
        const float first = (-reach - offset) / travel;
        const float second = (reach - offset) / travel;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave) return false;
    }
    return true;
}

void Trigger::Sweep() {
    const Vec3 to = WorldCentre();
    const Vec3 from = swept && glm::distance(sweptTo, to) <= LongestSweep ? sweptTo : to;
    sweptTo = to;
    swept = true;

    // A copy: a handler may switch triggers on and off.
    const std::vector<Ref<Trigger>> zones = PerLaunch<LiveTriggers>().zones;
    for (const Ref<Trigger>& zone : zones) {
        // A handler told in an earlier round may have switched this mover off.
        if (!Live()) return;
        if (!zone->Live()) continue;
        const bool touched = std::ranges::find(touching, zone) != touching.end();
        // A zone already touched is tested at the end point only, since a sweep that starts inside
        // it would not notice leaving. A thin zone crossed in one step is thus entered in that
        // step and left in the next.
        const bool touches = SweepTouches(*zone, touched ? to : from, to);
        if (touches == touched) continue;
        if (touches) {
            // The list changes before anyone is told, so that a handler that switches a trigger
            // off clears the contact for good.
            touching.push_back(zone);
        } else {
            std::erase(touching, zone);
        }
        Tell(*this, *zone, touches);
    }
}

void Trigger::StepContacts() {
    const std::vector<Ref<Trigger>> movers = PerLaunch<LiveTriggers>().movers;
    for (const Ref<Trigger>& mover : movers) mover->Sweep();
}

}  // namespace fivelane
