#pragma once

// Components that animate a part of the interface by themselves.

#include <string>
#include <vector>

#include "engine/canvas/Image.h"

namespace fivelane {

/// Shades the `Image` of its object from top to bottom.
class UIGradient2 final : public Component {
public:
    /// Takes the colours of background theme 0.
    void ApplyColor();
    void SetColor(Color top, Color bottom);
    Color GetColorTop() const { return Shading().from; }
    Color GetColorBot() const { return Shading().to; }
    /// Undoes `Fade`.
    void Resume();
    /// Goes to the theme's colours in ten steps. Only page 0 has any.
    void TweenBackColor(int page, float time);
    /// Fades away in ten steps.
    void Fade(float time);

private:
    Gradient& Shading() const;
    Routine StepTo(Color top, Color bottom, float time);
};

/// A sprite that pops out, flies to a target and shrinks away, in real time. Places are in world space.
class SpriteParticleAnim final : public Component {
public:
    float speed = 2;
    float randomRangeSpeedFactor = 0.6f;
    int randomRangePositionFactor = 1;

    /// Takes its present scale as the full one.
    void Init();
    /// Shows only that child.
    void SetSprite(int type) const;
    void StartAnim(Vec3 start, Vec3 end, float randomPositionRangeFactor);
    void Hide();

private:
    enum class Phaze { scaleUp, move, scaleDown };

    void OnFrame() override;
    void ScaleUp(float step);
    void Move(float step);
    void ScaleDown(float step);

    std::optional<Phaze> animPhaze;  // empty at rest
    Vec3 pos0{}, pos1{}, pos2{}, targetPos{};
    Vec3 fullScale{1};
    Quat myRandomRot = NoRotation;
    float currentSpeed = 0, factor = 0;
};

/// The `Text` of its object rises and fades, in real time.
class ParticlesText final : public Component {
public:
    Vec3 translateSpeed{0, 80, 0};
    /// Shows a second.
    float currentSpeed = 0.5f;

    void Show(Vec3 position, std::string msg, Color color);
    void Hide() const { GetObject().SetActive(false); }

private:
    void OnFrame() override;

    Color startColor;
    float factor = 0;
};

/// A ring that turns, and empties and fills by turns. Its speeds are per frame.
class UILoadingCircle : public Component {
public:
    struct Rotor {
        Ref<Object> object;
        float degrees = 0;
    };

    Ref<Image> fillImage;
    std::vector<Rotor> rotors;
    /// When off, only `UpdateProgress` moves the fill.
    bool autoFill = true;
    float fillSpeed = 0.033f;

    void UpdateProgress(float progress) { currentFilling = progress; }

private:
    void OnFrame() override;

    float currentFilling = 0;
};

using WaitingAnim = UILoadingCircle;

}  // namespace fivelane
