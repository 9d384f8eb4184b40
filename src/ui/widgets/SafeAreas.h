#pragma once

// Components that keep a layout clear of a screen's cut-outs.

#include <vector>

#include "engine/Event.h"
#include "engine/Screen.h"
#include "engine/canvas/CanvasRect.h"

namespace fivelane {

/// What the phone's shell says of the notch. Only Android is asked.
struct Notch {
    static Notch OfDevice();

    bool hasNotch = false;
    int notchHeight = 80;  ///< in pixels
};

/// Raises its bottom edge over the home bar of a screen that has one.
class AdapterBannerPosition final : public Component {
    void OnStart() override;
};

namespace Velmora {

/// Anchors a panel to the safe area.
class SetCanvasBounds final : public Component {
public:
    /// Its own rectangle when left empty.
    Ref<CanvasRect> _panel;

    void UpdateSafeArea();
    void ApplySafeArea(Screen::Area area);

private:
    void OnCreate() override;
    void OnStart() override { UpdateSafeArea(); }

    Screen::Area lastSafeArea;
    Notch notch;
};

}  // namespace Velmora

/// On a canvas: watches the screen, and pulls the top edge of some rectangles down when it has cut-outs.
class CanvasHelper final : public Component {
public:
    std::vector<Ref<CanvasRect>> safeAreaTransforms;

    static Event<>& onOrientationChange();
    static Event<>& onResolutionChange();
    static bool isLandscape();
    /// Of the first helper's canvas; zero when there is none.
    static Vec2 GetCanvasSize();

    void ApplySafeArea() const;

private:
    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace fivelane
