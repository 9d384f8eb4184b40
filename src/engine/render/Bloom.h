#pragma once

namespace fivelane {

/// The glow round whatever is bright in a camera's picture.
struct Bloom {
    bool enabled = false;
    float resolutionScale = 0.25f;  ///< of the picture, at which the glow is worked out; 0.05..1
    float softKnee = 0.3f;          ///< 0..1: how gently things just under the threshold begin to glow
    float radius = 1;               ///< 1..7: each step doubles how far the glow spreads
    int qualityScale = 0;           ///< extra blur passes over the finished glow, up to 4
    bool highQuality = false;       ///< finishes the glow at twice the resolution
    bool antiFlicker = true;        ///< reads every pixel, so that thin lights do not twinkle as they move

    /// The brightness, 0..1, above which things glow. Never reads below 0.
    float Threshold() const { return threshold > 0 ? threshold : 0; }
    void SetThreshold(float value) { threshold = value; }
    /// Never reads below 0.
    float Intensity() const { return intensity > 0 ? intensity : 0; }
    void SetIntensity(float value) { intensity = value; }

private:
    float threshold = 0.72f;
    float intensity = 1.1f;
};

}  // namespace fivelane
