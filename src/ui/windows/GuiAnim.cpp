/*
 * Eases an object's position or an image's opacity towards a target, and starts an animator clip
 * at a chosen moment. Slide and fade share one pattern: a call sets the direction, and the frame
 * hook moves on from the current value until it is near enough, then sets the exact target and
 * stops.
 */
#include "ui/windows/GuiAnim.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"

namespace fivelane {
namespace {

constexpr float Arrived = 0.01f;
/// A fade ends this near to full or no opacity.
constexpr float FadeEnd = 0.05f;
constexpr std::string_view ClipName = "Anim";

}  // namespace

void GuiAnim::OnCreate() {
    showPos = Position();
    // The depth stays that of the show position. With a show position of (100, 50) and a setting
    // of (0, 200), `delta` hides at (100, 250), otherwise at (0, 200).
    hidePos = Vec3(delta ? Vec2(showPos) + hideOrDeltaPos : hideOrDeltaPos, showPos.z);
    if (hideAtAwake) HideImmediately();
}

void GuiAnim::OnStart() {
    if (!showAnimAtAwake) return;
    HideImmediately();
    Show();
}

void GuiAnim::OnFrame() {
    if (!slideStart) return;
    const Vec3 target = show ? showPos : hidePos;
    if (glm::distance(Position(), target) > Arrived) {
        // Each step starts from the current position while its share grows with time: at speed
        // 0.5, 0.2 seconds in, a frame covers a tenth of what is left.
        return MoveTo(Lerp(Position(), target, static_cast<float>(Time::RealNow() - *slideStart) * speed));
    }
    MoveTo(target);
    slideStart.reset();
}

void GuiAnim::StartSlide(bool toShown) {
    show = toShown;
    slideStart = Time::RealNow();
}

void GuiAnim::ShowWithoutAnim() {
    show = true;
    // A slide under way now aims here too, so it ends on its next frame.
    MoveTo(showPos);
}

void GuiAnim::FixShowPos() {
    MoveTo(showPos);
    slideStart.reset();
}

void GuiAnim::EditPositions(Vec3 offset) {
    showPos += offset;
    hidePos += offset;
    MoveTo(Position() + offset);
}

void GuiAnim::EditHideDeltaPosition(Vec3 offset) {
    hideOrDeltaPos += Vec2(offset);
    hidePos += offset;
}

Vec3 GuiAnim::Position() const {
    return useLocalPos ? GetTransform().LocalPosition() : GetTransform().Position();
}

void GuiAnim::MoveTo(Vec3 position) {
    useLocalPos ? GetTransform().SetLocalPosition(position) : GetTransform().SetPosition(position);
}

void SpriteColorAnim::OnCreate() {
    auto& image = GetObject().Require<Image>();
    shownColor = image.color;
    show = !hideAtAwake;
    if (show) return;
    image.color = shownColor.WithAlpha(0);
    image.SetEnabled(false);
}

void SpriteColorAnim::Show() {
    // Only a change of direction starts a fade; a repeated call leaves a running one as it is.
    fading |= !std::exchange(show, true);
    GetObject().Require<Image>().SetEnabled(true);
}

void SpriteColorAnim::Hide() { fading |= std::exchange(show, false); }

void SpriteColorAnim::OnFrame() {
    if (!fading) return;
    auto& image = GetObject().Require<Image>();
    const Color target = show ? shownColor : shownColor.WithAlpha(0);
    image.color = Lerp(image.color, target, Time::RealDelta() * speed);
    if (std::abs(image.color.a - target.a) >= FadeEnd) return;
    image.color = target;
    // A fade-out switches the image off only here, as it must be drawn until then.
    image.SetEnabled(show);
    fading = false;
}

void AnimationPlay::OnStart() {
    GetObject().Require<Animator>().speed = animationSpeed;
    // This must precede `Play`, which activates the object again.
    if (disableGameobjectAtStart) GetObject().SetActive(false);
    if (playAutomatically) Play();
}

void AnimationPlay::Play() {
    const AnimationClip* clip = GetObject().Require<Animator>().Clip(ClipName);
    PlayFromTime(randomizeStart && clip ? Random::Range(0.0f, clip->seconds) : 0);
}

void AnimationPlay::PlayFromTime(float seconds) {
    if (disableGameobjectAtStart) GetObject().SetActive(true);
    auto& animator = GetObject().Require<Animator>();
    animator.Play(ClipName);
    animator.SampleAt(seconds);
}

void AnimationPlay::SetCursorToTime(float seconds) {
    PlayFromTime(seconds);
    GetObject().Require<Animator>().Stop();
}

}  // namespace fivelane
