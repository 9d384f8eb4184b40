// The barest looks that a run can be played with.

#include "run/looks/CarLook.h"
#include "run/looks/EffectLook.h"
#include "run/looks/ItemLook.h"
#include "run/looks/SwitchCarColor.h"

namespace fivelane {

void CarLook::ShowTrail(bool) {}
void CarLook::ShowSpeedup(bool) {}
void CarLook::ShowEFF(bool) {}
void CarLook::SpinWheels(bool) {}
void CarLook::ShowSpeedLine(bool) {}
void CarLook::ShowRevive(bool) {}
void CarLook::PlayNoteParticles(Color) {}
void CarLook::PlayCrash() {}
void CarLook::PlayCoins() {}
void CarLook::PlayDoorChoice() {}
// `BuildCarLook` has to have set `body`. Nothing here shows it again.
void CarLook::HideBehindDoorChoice() { body->SetActive(false); }
void CarLook::PlayJump(std::string_view) {}
void CarLook::StopJump() {}
void CarLook::ShowMile(bool) {}
void CarLook::SetMileText(const std::string&, bool) {}
void CarLook::PlayMileChange(std::string_view) {}

// Makes the bare chain of objects, Body over CarBodyShake over CarBodyHit, whatever model is asked
// for. Each level is created through the reference stored just before it, so the order has to
// stay.
CarLook& BuildCarLook(Object& car, std::string_view) {
    auto& look = car.Add<CarLook>();
    look.body = car.AddChild("Body");
    look.CarBodyShake = look.body->AddChild("CarBodyShake");
    look.CarBodyHit = look.CarBodyShake->AddChild("CarBodyHit");
    car.Add<SwitchCarColor>();
    return look;
}

void SwitchCarColor::SwitchCarColorMaterialById(int, bool) {}
void SwitchCarColor::SwitchCarColorMaterial(int) {}
// Gives 1 for whatever number is passed in, and changes nothing on the car.
int SwitchCarColor::SwitchCarColorDefult(int) { return 1; }

void ItemLook::Reset() {}
void ItemLook::ShowRoadColor(int) {}
void ItemLook::SetLabel(const std::string&) {}
void ItemLook::ShowCarChoice(const std::string&) {}
void ItemLook::ShowColorChoice(int) {}
void ItemLook::ShowBoxSide(bool) {}
void ItemLook::PlayTaken(std::string_view) {}

// Leaves the look's part references unset. `ItemLook.cpp` and `EffectLook.cpp` define the same
// functions as this half of the file, so a program can link either those two or this one, not
// both.
ItemLook& BuildItemLook(Object& body, std::string_view) { return body.Add<ItemLook>(); }

void EffectLook::Play() {}
void EffectLook::Stop() {}
void EffectLook::SetTint(Color) {}
void EffectLook::SetSize(float) {}

EffectLook& BuildEffectLook(Object& effect, EffectKind) { return effect.Add<EffectLook>(); }

}  // namespace fivelane
