#pragma once

// Components that change how, or where, a part of the 3D scene is drawn.

#include "engine/scene/Object.h"

namespace fivelane {

class Camera;

/// Scrolls the texture of its object's mesh.
class DimianUV final : public Component {
public:
    /// Down and across, in texture widths per frame.
    float Speed = 0, SpeedX = 0;

private:
    void OnFrame() override;

    Vec2 offset{};
};

/// Back to front.
enum class ESortingLayer { Default, SubWindow, Popup, MessageBox, Common, Guide };

/// Has the particles of its object drawn over the canvas, in canvas units, in this order among others.
class ParticleSystemDepth final : public Component {
public:
    ESortingLayer layer = ESortingLayer::Default;
    int sortingOrder = 0;

private:
    void OnEnable() override;
};

/// Has all the particles in its tree drawn in front of the canvas that they are under, in canvas units.
class ParticleSystemDepthAuto final : public Component {
    void OnStart() override;
};

/// Has the main camera draw at the share of the screen's resolution that suits the device.
class RTCamera final : public Component {
public:
    /// Registers the template "RTCamera".
    static void RegisterTemplate();

    /// 1 is the screen's own resolution.
    void SetResolution(float rate);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Camera> camera;
};

}  // namespace fivelane
