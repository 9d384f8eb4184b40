/*
 * Animates parts of the interface, either through a named routine that steps a gradient or through
 * per-frame updates. The gradient lives in the image itself, so fades and blends start from the
 * colours now in it, and both run under one routine name. The flying sprite is a small state
 * machine: `StartAnim` draws the path and sets the phase, `OnFrame` passes each frame to that
 * phase's method, and the last phase hides the object. The rising text and the turning ring
 * advance one number a frame and derive their look from it.
 */
#include "ui/widgets/EffectWidgets.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/canvas/Text.h"
#include "ui/widgets/ThemeManager.h"

namespace fivelane {
namespace {

constexpr int ColorSteps = 10;
constexpr std::string_view Blend = "Blend";

constexpr float PopScale = 1.5f;
constexpr float WidestTilt = 20;
/// The flight eases toward this share of the way, so that it arrives instead of creeping up for ever.
constexpr float Overshoot = 1.5f;
/// How quickly, per second, the sprite follows its target.
constexpr float Chase = 10;

}  // namespace

// Creates a black-to-white gradient on first use, so the colour getters also work on an image that
// had none. The reference points into the image and must not outlive its gradient.
Gradient& UIGradient2::Shading() const {
    std::optional<Gradient>& gradient = GetObject().Require<Image>().gradient;
    return gradient ? *gradient : gradient.emplace(Gradient{colors::Black, colors::White, {0, -1}});
}

void UIGradient2::ApplyColor() {
    if (const ThemeData* theme = ThemeManager::Instance().GetBackTheme(0))
        SetColor(theme->top, theme->bottom);
}

void UIGradient2::SetColor(Color top, Color bottom) { Shading() = {top, bottom, {0, -1}}; }

void UIGradient2::Resume() {
    // Stops the routine first, or its next step would overwrite the restored opacity.
    StopRoutine(Blend);
    SetColor(GetColorTop().WithAlpha(1), GetColorBot().WithAlpha(1));
}

void UIGradient2::TweenBackColor(int page, float time) {
    const ThemeData* theme = ThemeManager::Instance().GetBackTheme(0);
    // Leaves before `Resume`, so a call for another page does not interrupt a running fade.
    if (page != 0 || !theme) return;
    Resume();
    StartRoutine(Blend, StepTo(theme->top.WithAlpha(1), theme->bottom.WithAlpha(1), time));
}

void UIGradient2::Fade(float time) {
    RestartRoutine(Blend, StepTo(GetColorTop().WithAlpha(0), GetColorBot().WithAlpha(0), time));
}

Routine UIGradient2::StepTo(Color top, Color bottom, float time) {
    // A copy, because `SetColor` overwrites the gradient on every step. Mixing from the fixed
    // start keeps the steps even: with `time` 0.5, step 3 sets 30% of the way and then waits 0.05
    // seconds.
    const Gradient start = Shading();
    for (int step = 1; step <= ColorSteps; ++step) {
        const float share = static_cast<float>(step) / ColorSteps;
        SetColor(Mix(start.from, top, share), Mix(start.to, bottom, share));
        co_await Seconds(time / ColorSteps);
    }
}

void SpriteParticleAnim::Init() {
    // Call this at rest: `StartAnim` sets the scale to zero, so in mid-flight a part-grown scale
    // would be taken as the full one.
    fullScale = GetTransform().LocalScale();
    animPhaze.reset();
}

void SpriteParticleAnim::SetSprite(int type) const {
    for (int i = 0; i < GetObject().ChildCount(); ++i) GetObject().Child(i).SetActive(i == type);
}

void SpriteParticleAnim::StartAnim(Vec3 start, Vec3 end, float randomPositionRangeFactor) {
    const int range = randomRangePositionFactor;
    const auto within = [](float limit) { return Random::Range(-limit, limit); };
    // The defaults give 1.4 to 2.6. Keep the spread below `speed`, since `factor` does not grow at
    // a speed of zero and the phase would not end.
    currentSpeed = speed + within(randomRangeSpeedFactor);
    pos0 = targetPos = start;
    pos1 = start +
           Vec3{Random::Range(-range, range), Random::Range(-range, range), 0} * randomPositionRangeFactor;
    pos2 = end + Vec3{within(0.5f), within(0.25f), 0} * static_cast<float>(range) * randomPositionRangeFactor;
    myRandomRot = Euler({0, 0, within(WidestTilt)});
    factor = 0;
    animPhaze = Phaze::scaleUp;
    GetObject().SetActive(true);
    GetTransform().SetPosition(start).SetLocalScale(0).SetLocalRotation(NoRotation);
}

void SpriteParticleAnim::Hide() {
    animPhaze.reset();
    GetObject().SetActive(false);
}

void SpriteParticleAnim::OnFrame() {
    if (!animPhaze) return;
    const float step = Time::RealDelta() * currentSpeed;
    switch (*animPhaze) {
        case Phaze::scaleUp: ScaleUp(step); break;
        case Phaze::move: Move(step); break;
        case Phaze::scaleDown: ScaleDown(step); break;
    }
    // The phases move only `targetPos`. The sprite closes a share of the gap each frame, about a
    // sixth at 60 frames a second, which rounds off the turn between phases.
    GetTransform().SetPosition(Lerp(GetTransform().Position(), targetPos, Time::RealDelta() * Chase));
}

void SpriteParticleAnim::ScaleUp(float step) {
    factor = Clamp01(factor + step);
    targetPos = Mix(pos0, pos1, factor);
    GetTransform().SetLocalRotation(glm::slerp(GetTransform().LocalRotation(), myRandomRot, factor));
    // Grows past the full size and snaps back: at `factor` 0.8 the scale is 1.2 times the full
    // one, and on the frame that reaches 1 it is exactly full.
    GetTransform().SetLocalScale(factor < 1 ? fullScale * PopScale * factor : fullScale);
    if (factor < 1) return;
    factor = 0;
    animPhaze = Phaze::move;
}

void SpriteParticleAnim::Move(float step) {
    factor = Lerp(factor, Overshoot, step);
    targetPos = Lerp(pos1, pos2, factor);
    // The gap to `Overshoot` has then shrunk from 1.5 to 0.5, which takes about 0.55 seconds at
    // speed 2. Doubling the speed afterwards makes the shrinking take half as long as the pop did.
    if (factor < 1) return;
    currentSpeed *= 2;
    factor = 0;
    animPhaze = Phaze::scaleDown;
}

void SpriteParticleAnim::ScaleDown(float step) {
    factor = Clamp01(factor + step);
    GetTransform().SetLocalScale(fullScale * PopScale * (1 - factor));
    GetTransform().SetLocalRotation(glm::slerp(myRandomRot, NoRotation, factor));
    if (factor >= 1) Hide();
}

void ParticlesText::Show(Vec3 position, std::string msg, Color color) {
    auto& text = GetObject().Require<Text>();
    text.SetText(std::move(msg));
    text.color = startColor = color;
    factor = 0;
    GetObject().SetActive(true);
    GetTransform().SetPosition(position);
}

void ParticlesText::OnFrame() {
    factor += Time::RealDelta() * currentSpeed;
    if (factor >= 1) return Hide();
    // The share passes 0 at half time, so the fade belongs to the second half: at `factor` 0.75
    // half the opacity is left. At the default speed the text lasts two seconds.
    GetObject().Require<Text>().color = Lerp(startColor, startColor.WithAlpha(0), (factor - 0.5f) * 2);
    GetTransform().SetPosition(GetTransform().Position() + translateSpeed * Time::RealDelta());
}

void UILoadingCircle::OnFrame() {
    for (const Rotor& rotor : rotors) rotor.object->transform.Rotate({0, 0, rotor.degrees});
    // The image's fill direction doubles as the state: clockwise means emptying. It flips at
    // either end, so a full sweep at the default speed takes 31 frames.
    const bool emptying = fillImage->fill == Image::Fill::Clockwise;
    if (autoFill) currentFilling += emptying ? -fillSpeed : fillSpeed;
    if (emptying && currentFilling <= 0) fillImage->fill = Image::Fill::CounterClockwise;
    if (!emptying && currentFilling >= 1) fillImage->fill = Image::Fill::Clockwise;
    fillImage->fillAmount = currentFilling;
}

}  // namespace fivelane
