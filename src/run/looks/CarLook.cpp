/*
 * Assembles a car's body, wheels, effects and mileage label, and offers switches for them.
 * BuildCarLook creates the parts once and stores references to them in CarLook. The Show methods
 * then toggle those objects and the Play methods start prepared effects or clips, so the build has
 * to be finished before they are called. OnFrame turns the wheels while SpinWheels has them
 * switched on.
 */
#include "run/looks/CarLook.h"

#include "engine/Time.h"
#include "engine/render/WorldText.h"
#include "run/effects/Fades.h"
#include "run/looks/CarEffects.h"
#include "run/looks/CarModel.h"
#include "run/looks/CarShapes.h"
#include "run/looks/Stock.h"
#include "run/looks/SwitchCarColor.h"

namespace fivelane {
namespace {

/// Slow enough for the spokes not to strobe at 30 frames a second.
constexpr float WheelDegreesPerSecond = 800;

void DrawPill(MeshBuilder& mesh) {
    constexpr float HalfLength = 0.32f, Radius = 0.23f;
    constexpr int Steps = 20;
    // A circle cut in two halves that are pushed apart by HalfLength, each point to the side its
    // cosine points to. The half step keeps points off the vertical, where the side would hang on
    // rounding. Step 0 lies at 9 degrees, so its x is 0.227 + 0.32, about 0.55.
    const auto rim = [](int step) {
        const float angle = 2 * Pi * (static_cast<float>(step) + 0.5f) / Steps;
        return Vec3(Radius * std::cos(angle) + std::copysign(HalfLength, std::cos(angle)),
                    Radius * std::sin(angle), 0);
    };
    // A fan round the centre, which works because the outline is convex. The last triangle ends on
    // rim(20), the same point as rim(0), and closes the shape.
    for (int step = 0; step < Steps; ++step) mesh.Triangle({}, rim(step + 1), rim(step));
}

AnimationClip MilePulse(std::string name, float peakScale, Color flash) {
    constexpr float Seconds = 0.5f;
    // Swells within 0.12 seconds and sinks back to 0 at the end, so the panel finishes at scale 1
    // in its usual colour. With a peakScale of 1.7, the scale is 1.7 at 0.12 seconds.
    const Curve<float> swell{{0, 0}, {0.12f, 1, Ease::OutQuad}, {Seconds, 0, Ease::InOutSine}};
    return {.name = std::move(name), .seconds = Seconds, .pose = [=](Object& panel, float time) {
                panel.transform.SetLocalScale(Mix(1.0f, peakScale, swell.At(time)));
                // Needs a WorldText under the panel. AddMileLabel adds it after the animator, but
                // before a clip can be played.
                panel.GetInTree<WorldText>()->color = Mix(stock::Reward, flash, swell.At(time));
            }};
}

}  // namespace

void CarLook::ShowTrail(bool on) { trails->SetActive(on); }
void CarLook::ShowSpeedup(bool on) { flames->SetActive(on); }
void CarLook::ShowEFF(bool on) { startGlow->SetActive(on); }
void CarLook::SpinWheels(bool on) { wheelsSpin = on; }
void CarLook::ShowSpeedLine(bool on) { streaks->SetActive(on); }
void CarLook::ShowRevive(bool on) { reviveGlow->SetActive(on); }

void CarLook::PlayNoteParticles(Color color) {
    // Tinted before the play, so that the ring starts in the new colour.
    stock::Tint(noteRing->GetObject(), color);
    noteRing->Play();
}

void CarLook::PlayCrash() { crash->Play(); }
void CarLook::PlayCoins() { coins->Play(); }
void CarLook::PlayDoorChoice() { doorFlash->Play(); }

void CarLook::HideBehindDoorChoice() {
    // A glowing copy of the car stays for a moment where the car was, as the next one takes its place.
    constexpr float GhostSeconds = 1.5f;  // it fades faster and faster, and is faint after half a second
    // Made before the children are switched off, since the copy is of the car as it stands.
    // Without a ghost the fade is simply skipped.
    if (const Ref<Object> ghost = GetObject().Add<GhostShadow>().ShowGhost())
        ghost->Add<GhostItem>(GhostSeconds);
    // Only direct children are compared, so the door flash has to hang right under the car; deeper
    // down it would vanish with its parent.
    for (Object* child : GetObject().Children()) child->SetActive(child == &doorFlash->GetObject());
}

void CarLook::PlayJump(std::string_view trigger) { stunts->SetTrigger(trigger); }

void CarLook::StopJump() {
    stunts->Stop();
    // Stopping alone could leave the car in mid-turn; the pose at time 0 puts it upright again.
    stunts->SampleAt(0);
}

void CarLook::ShowMile(bool on) { mileLabel->SetActive(on); }

void CarLook::SetMileText(const std::string& text, bool moneyChannel) {
    mileText->text = moneyChannel ? "$" + text : text;
}

void CarLook::PlayMileChange(std::string_view clip) { milePulse->Play(clip); }

void CarLook::OnFrame() {
    if (!wheelsSpin) return;
    // Scaling by the frame time keeps the speed the same at any frame rate: at 30 frames a second
    // a wheel turns about 26.7 degrees a frame.
    for (const Ref<Object>& wheel : wheels)
        wheel->transform.Rotate({WheelDegreesPerSecond * Time::Delta(), 0, 0});
}

void CarLook::AddMileLabel(std::string_view model) {
    mileLabel = GetObject().AddChild("MilePanel", false);
    // The pill reaches about 0.23 below its centre, so some 0.19 units stay free above the model's
    // height.
    mileLabel->transform.SetLocalPosition({0, ShapeOfCar(model).height + 0.42f, 0});
    milePulse = mileLabel->Add<Animator>(
        std::vector{MilePulse("mileUp", 1.7f, stock::Gain), MilePulse("mileDown", 1.35f, stock::Harm)});
    mileText = mileLabel->AddChild("MileText").Add<WorldText>("", 0.34f, stock::Reward);
    mileText->faceCamera = true;
    // Without the depth test the car cannot cover the label, and the order decides instead: the
    // pill at 1 is drawn before the text at 2.
    mileText->GetMaterial().depthTest = false;
    mileText->GetMaterial().order = 2;

    const MaterialPtr smoked = materials::Translucent(stock::Ink.WithAlpha(0.7f));
    smoked->depthTest = false;
    smoked->order = 1;
    AddMesh(*mileLabel, "Pill", stock::SharedMesh("pill", DrawPill), smoked).faceCamera = true;
}

CarLook& BuildCarLook(Object& car, std::string_view model) {
    const BuildScope whole;
    auto& look = car.Add<CarLook>();
    look.body = car.AddChild("Body");
    // Shake, hit and stunt each get an object of their own in this chain, so they can move the car
    // at the same time without overwriting one another's transform.
    look.CarBodyShake = look.body->AddChild("CarBodyShake");
    look.CarBodyHit = look.CarBodyShake->AddChild("CarBodyHit");
    Object& chassis = look.CarBodyHit->AddChild("Chassis");
    look.stunts = chassis.Add<Animator>(carEffects::Stunts());
    look.wheels = BuildCarModel(car, chassis, model);

    auto& colour = car.Require<SwitchCarColor>();
    // The parent decides what an effect follows. Trails and flames hang on the chassis and turn
    // with a stunt, the start glow and streaks stay with the body, and the rest sit on the car
    // itself.
    look.trails = carEffects::AddTrails(chassis, colour);
    look.flames = carEffects::AddFlames(chassis, ShapeOfCar(model).exhaust, colour);
    look.startGlow = carEffects::AddStartGlow(*look.body, colour);
    look.streaks = carEffects::AddStreaks(*look.body);
    look.reviveGlow = carEffects::AddReviveGlow(car);
    look.noteRing = carEffects::AddNoteRing(car);
    look.crash = carEffects::AddCrash(car);
    look.coins = carEffects::AddCoins(car);
    look.doorFlash = carEffects::AddDoorFlash(car);
    look.AddMileLabel(model);
    return look;
}

}  // namespace fivelane
