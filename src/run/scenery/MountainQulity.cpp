/*
 * Hides scenery while the green background is on, and plays or recolours the road's effects when
 * told to.
 */
#include "run/scenery/MountainQulity.h"

#include "run/level/GameManager.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

constexpr std::array EffectColor{Color::Hex(0x4CC1FF), Color::Hex(0xFF2A39)};

bool ShowsScenery() { return !GameManager::Instance().isGreenBGDrive; }

}  // namespace

void MountainQulity::OnStart() {
    // Subscribes before the object may be hidden, so that OnDisable has the subscription to remove
    // if hiding triggers it.
    if (const auto road = SpawSpline::Instance())
        road->playEffect.Subscribe(*this, &MountainQulity::PlayRoadEffect);
    // A road must be marked through RoadGreanBG before this runs, or it would be hidden whole.
    if (!isRoad) GetObject().SetActive(ShowsScenery());
}

void MountainQulity::OnDisable() {
    if (const auto road = SpawSpline::Instance()) road->playEffect.Unsubscribe(*this);
}

void MountainQulity::RoadGreanBG() {
    isRoad = true;
    for (int i = 1; i < GetObject().ChildCount(); ++i) GetObject().Child(i).SetActive(ShowsScenery());
}

void MountainQulity::PlayRoadEffect() {
    for (const auto& effect : roadEffects) effect->Play();
}

void MountainQulity::ChangeEffectColor(int color) {
    if (color < 1 || color > std::ssize(EffectColor)) return Log::Warning("No road effect colour {}", color);
    for (const auto& effect : roadEffects) {
        for (ParticleSystem* system : effect->GetObject().GetAllInTree<ParticleSystem>()) {
            // The search also finds the effect's own system, which keeps its colour.
            if (system != effect.Get()) system->style.startColor = EffectColor.at(color - 1);
        }
    }
}

}  // namespace fivelane
