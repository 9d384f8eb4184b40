#pragma once

// One-job components to add to an object of the canvas.

#include "audio/playback/SoundEffectManager.h"
#include "engine/canvas/CanvasRect.h"

namespace fivelane {

/// Plays an effect when the `Button` on its object is clicked.
class ClickSoundEffect : public Component {
public:
    explicit ClickSoundEffect(SoundEffectType type = SoundEffectType::click) : type(type) {}

    SoundEffectType type;

private:
    void OnStart() override;
};

/// Keeps its object over a thing in the world, as the main camera sees it.
class UI_FollowObj : public Component {
public:
    void Init(Ref<Object> followed) { obj = followed; }

private:
    void OnLateFrame() override;

    Ref<Object> obj;
};

/// Draws nothing, but stops taps.
class TestImageMesh : public Component {
    void OnCreate() override { CanvasRect::Of(GetObject()).blocksPointer = true; }
};

}  // namespace fivelane
