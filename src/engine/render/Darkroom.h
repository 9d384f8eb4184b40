#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/BloomFilter.h"
#include "engine/render/QueuePainter.h"

namespace fivelane {

/// How a render queue becomes a finished picture.
struct Exposure {
    Lighting lighting;
    Color background = colors::Clear;
    Bloom bloom;
    Color wash = colors::Clear;
    float scale = 1;  ///< of the destination's size, at which the queue is drawn
    bool smoothEdges = true;
};

/// Turns render queues into pictures. It owns all that the 3D half of a frame keeps on the device.
class Darkroom {
public:
    static Darkroom& Instance();

    /// Fills `target`, or the screen when that is null. `meanwhile` runs once the queue's draws are on their
    /// way, while the device draws them: work that needs nothing of them is done then for free.
    void Develop(const RenderQueue& queue, const Exposure& exposure, const gpu::RenderTarget* target,
                 const std::function<void()>& meanwhile = {});
    /// Draws straight over what the screen holds.
    void Overlay(const RenderQueue& queue, const Lighting& lighting);
    /// Puts aside the picture that was last developed for the screen.
    void KeepLastPicture();
    /// Lays the kept picture over what the screen holds; 0 lets it go.
    void ShowKeptPicture(float opacity);
    /// Frees the working pictures of sizes that were not needed since the last call.
    void Tidy();
    /// Lets go of the shaders of materials that were not drawn since the last call.
    void ForgetUnusedShaders() { painter.ForgetUnused(); }

private:
    struct Bench {
        gpu::RenderTarget negative;
        BloomFilter bloom;
        bool used = true;
    };

    /// What the last pass makes a picture of.
    struct Print {
        gpu::TexturePtr negative, glow;  ///< no glow without bloom
        Vec2 nudge;
        Color light;  ///< the wash's colour, and the bloom's intensity as its alpha
    };

    Bench& BenchFor(gpu::PixelSize size);
    void LastPass(const Print& print, const gpu::RenderTarget* target, float opacity);

    QueuePainter painter;
    std::map<std::pair<int, int>, Bench> benches;
    std::optional<Print> onScreen, kept;
    gpu::Program plainDeveloper{"fullscreen", "develop", {}};
    gpu::Program bloomDeveloper{"fullscreen", "develop", {"BLOOM"}};
    gpu::Program fadingDeveloper{"fullscreen", "develop", {"BLOOM", "FADING"}};
};

}  // namespace fivelane
