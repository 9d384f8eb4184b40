/*
 * Turns a `Motion` into an animator with a single clip on the built object. `Enters` and `Beats`
 * differ only in whether that clip is the first to play.
 */
#include "screens/gameplay/Motion.h"

#include "engine/canvas/Canvas.h"
#include "screens/gameplay/GameplayHud.h"

namespace fivelane {
namespace {

// `firstClip` is held as a view until the node is built, so it must point at text that lasts.
kit::Node Animated(kit::Node node, const Motion& motion, std::string_view firstClip) {
    return node.Do([motion, firstClip](Object& object) {
        auto& rect = CanvasRect::Of(object);
        // Sway is added to the position the node had when built, so the clip overrides any later
        // move.
        const auto pose = [motion, &rect, &group = object.GetOrAdd<CanvasGroup>(), rest = rect.Position()](
                              Object& moved, float time) {
            moved.transform.SetLocalScale(motion.scale.At(time));
            group.alpha = motion.alpha.At(time);
            rect.SetPosition(rest + Vec2{motion.sway.At(time), 0});
        };
        const AnimationClip clip{std::string(GameplayHud::Beat), motion.seconds, pose, motion.loops};
        // Real time keeps the motion running while game time is stopped.
        object.Add<Animator>(std::vector{clip}, std::string(firstClip)).inRealTime = true;
    });
}

}  // namespace

kit::Node Enters(kit::Node node, const Motion& motion) {
    return Animated(std::move(node), motion, GameplayHud::Beat);
}

kit::Node Beats(kit::Node node, const Motion& motion) { return Animated(std::move(node), motion, {}); }

}  // namespace fivelane
