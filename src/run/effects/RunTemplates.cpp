/*
 * Registers the builders of the pooled objects under the pool's folder. Items, the song start, the
 * flag and the scenery get their look on a child through AddBody, while effects have theirs built
 * on the object itself. The rest of each builder adds the behaviour, such as a trigger or a
 * component that sends the object back to the pool.
 */
#include "run/effects/RunTemplates.h"

#include "core/tables/ItemCodes.h"
#include "engine/contact/Trigger.h"
#include "run/effects/CoinFoloow.h"
#include "run/effects/Fades.h"
#include "run/effects/ShowFireworks.h"
#include "run/effects/TrackMover.h"
#include "run/looks/EffectLook.h"
#include "run/looks/ItemLook.h"
#include "run/looks/ItemShapes.h"
#include "run/road/GameobjectPool.h"
#include "run/road/NoteItem.h"

namespace fivelane {
namespace {

void Register(std::string_view name, Builder builder) {
    Templates::Register(std::string(GameobjectPool::Folder).append(name), std::move(builder));
}

/// Across the road, a little before the finish arch, so that its bursts are seen as the car comes up.
constexpr Vec3 FlagGate{itemShapes::RoadSpan, 1, 0.2f}, FlagGateCentre{0, 0, -6};

// The look is chosen by the owner's name, not by the child's, so the owner must be named before
// this runs.
ItemLook& AddBody(Object& object) { return BuildItemLook(object.AddChild("Body"), object.name); }

void RegisterEffect(std::string_view name, EffectKind kind) {
    Register(name, [kind](Object& effect) {
        BuildEffectLook(effect, kind);
        effect.Add<CubepsRecyle>();
    });
}

}  // namespace

void RegisterRunTemplates() {
    for (const int code : item::WithTemplate) {
        Register(std::to_string(code), [code](Object& object) {
            // AddBody runs first because NoteItem takes the look it gives. The body is also the
            // child that CoinFoloow checks for when it starts and then moves.
            object.Add<NoteItem>(code, AddBody(object));
            if (code == item::GoldPack) object.Add<CoinFoloow>();
        });
    }
    Register(pooled::SongStart, AddBody);
    Register(pooled::Flag, [](Object& flag) {
        auto [left, right] = itemShapes::AddArchBursts(AddBody(flag).GetObject());
        auto& bursts = flag.Add<ShowFlog>();
        bursts.left = std::move(left);
        bursts.right = std::move(right);
        // The car entering this gate is what makes ShowFlog start its bursts.
        flag.Add<Trigger>(FlagGate, FlagGateCentre);
    });
    for (const std::string_view scenery : {pooled::Mountain, pooled::Circle}) {
        Register(scenery, [](Object& object) {
            AddBody(object);
            object.Add<CubepsRecyle>(NoteItem::LongestStay);
        });
    }

    RegisterEffect(pooled::HitBurst, EffectKind::HitBurst);
    RegisterEffect(pooled::ShieldBurst, EffectKind::ShieldBurst);
    RegisterEffect(pooled::SideFlare, EffectKind::SideFlare);
    // The streak fades out as it runs ahead.
    Register(pooled::RoadStreak, [](Object& streak) {
        BuildEffectLook(streak, EffectKind::RoadStreak);
        // FadeObject leaves the streak alone for 2 seconds, fades it over the third and then
        // recycles it, so no other recycler is added.
        auto& fade = streak.Add<FadeObject>();
        fade.delayTime = 2;
        fade.fadeTime = 1;
    });
    // TrackMover resizes the look as it flies and recycles the trail itself when it finishes.
    Register(pooled::CrownTrail,
             [](Object& trail) { trail.Add<TrackMover>(BuildEffectLook(trail, EffectKind::CrownTrail)); });
}

}  // namespace fivelane
