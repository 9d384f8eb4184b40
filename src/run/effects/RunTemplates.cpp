#include "run/effects/RunTemplates.h"

#include "core/tables/ItemCodes.h"
#include "run/effects/CoinFoloow.h"
#include "run/effects/TrackMover.h"
#include "run/looks/EffectLook.h"
#include "run/looks/ItemLook.h"
#include "run/road/GameobjectPool.h"
#include "run/road/NoteItem.h"

namespace fivelane {
namespace {

void Register(std::string_view name, Builder builder) {
    Templates::Register(std::string(GameobjectPool::Folder).append(name), std::move(builder));
}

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
            object.Add<NoteItem>(code, AddBody(object));
            if (code == item::GoldPack) object.Add<CoinFoloow>();
        });
    }
    for (const std::string_view marker : {pooled::Flag, pooled::SongStart}) Register(marker, AddBody);
    for (const std::string_view scenery : {pooled::Mountain, pooled::Circle}) {
        Register(scenery, [](Object& object) {
            AddBody(object);
            object.Add<CubepsRecyle>(NoteItem::LongestStay);
        });
    }

    RegisterEffect(pooled::HitBurst, EffectKind::HitBurst);
    RegisterEffect(pooled::ShieldBurst, EffectKind::ShieldBurst);
    RegisterEffect(pooled::SideFlare, EffectKind::SideFlare);
    RegisterEffect(pooled::RoadStreak, EffectKind::RoadStreak);
    Register(pooled::CrownTrail,
             [](Object& trail) { trail.Add<TrackMover>(BuildEffectLook(trail, EffectKind::CrownTrail)); });
}

}  // namespace fivelane
