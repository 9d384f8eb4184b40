#pragma once

// Show-and-hide animations for things other than a board's panels. All run in real time.

#include <optional>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace fivelane {

/// Slides any object between its place and a hide position, the way `GuiRectAnim` slides a panel.
class GuiAnim : public Component {
public:
    /// Positions are local ones; otherwise they are in the world.
    bool useLocalPos = false;
    float speed = 0.5f;
    Vec2 hideOrDeltaPos{};
    /// `hideOrDeltaPos` is an offset from the show position; otherwise it is the hide position itself.
    bool delta = false;
    bool hideAtAwake = false;
    bool showAnimAtAwake = false;

    void Show() { StartSlide(true); }
    void Hide() { StartSlide(false); }
    void ShowWithoutAnim();
    void HideImmediately() { MoveTo(hidePos); }
    /// Puts it at the show position and ends any slide.
    void FixShowPos();
    /// Moves the object together with both its positions.
    void EditPositions(Vec3 offset);
    void EditHideDeltaPosition(Vec3 offset);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void StartSlide(bool toShown);
    Vec3 Position() const;
    void MoveTo(Vec3 position);

    Vec3 showPos{}, hidePos{};
    std::optional<double> slideStart;
    bool show = false;
};

/// Fades the image on its object in and out.
class SpriteColorAnim : public Component {
public:
    bool hideAtAwake = false;
    float speed = 4;

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnFrame() override;

    Color shownColor;
    bool show = true;
    bool fading = false;
};

/// Plays the clip "Anim" of the `Animator` on its object.
class AnimationPlay : public Component {
public:
    bool disableGameobjectAtStart = false;
    float animationSpeed = 1;
    bool playAutomatically = false;
    bool randomizeStart = false;

    void Play();
    void PlayFromTime(float seconds);
    /// Holds the pose of that moment.
    void SetCursorToTime(float seconds);

private:
    void OnStart() override;
};

}  // namespace fivelane
