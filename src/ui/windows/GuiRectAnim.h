#pragma once

#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace fivelane {

/// Slides a panel between its place and a place off the screen, in real time. A slide starts slowly and
/// is over after 1 / `speed` seconds at the latest. A panel that is leaving takes no taps.
class GuiRectAnim : public Component {
public:
    enum class AnimDirection { up, down, right, left, custom };

    /// Where the panel hides.
    AnimDirection myDirection = AnimDirection::up;
    /// From the show position to the hide position, for `custom`.
    Vec2 hideOrDeltaPos{};
    float speed = 0.5f;
    /// Seconds that a show waits before it moves.
    float delayTime = 0;
    bool hideImmediatelyAtAwake = false;
    bool showShowAnimAtAwake = false;
    bool disableObjectOnHide = false;
    /// Also fades, which is all that a panel with no way to go can do.
    bool fades = false;
    /// Darkens what is under its board; see `BoardAnim::HideWithoutDimmers`.
    bool isDimmer = false;

    /// `onComplete` is called when the slide starts.
    void Show(const std::function<void()>& onComplete = {});
    void Hide(const std::function<void()>& onComplete = {});
    void ShowImmediately();
    void HideImmediately();
    /// Shown, or on its way in.
    bool Shown() const { return show; }

    void SetShowPosition(Vec2 position);
    /// Moves the panel together with both its positions.
    void EditPositions(Vec2 offset);
    void EditHideDeltaPosition(Vec2 offset) { hideOrDeltaPos += offset; }

private:
    void OnCreate() override { SetUp(); }
    void OnFrame() override;

    bool SetUp();
    Vec2 HideOffset() const;
    void StartSlide(bool toShown);
    void Place(float share);
    void EndSlide();

    Vec2 showPosition{};
    float shownShare = 1;              ///< 0 at the hide position, 1 at the show position
    std::optional<double> slideStart;  ///< in real time; empty at rest
    bool show = false;
    bool awaked = false;
    bool fixFirstShow = true;
};

}  // namespace fivelane
