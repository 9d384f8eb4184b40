/*
 * Appends one step to a node that gives its object an Animator with a single clip, which starts at
 * once for Enters and waits for Beat for Beats.
 */
#include "ui/kit/Motion.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"

namespace fivelane::kit {
namespace {

constexpr std::string_view ClipName = "motion";

Node Animated(Node node, const Motion& motion, std::string_view firstClip) {
    // The step keeps `firstClip` as a view, so the text must outlive every copy of the node, as
    // the constant here does.
    return node.Do([motion, firstClip](Object& object) {
        auto& rect = CanvasRect::Of(object);
        // The rest position is read when this step runs, so a modifier that places the node must
        // come before the wrapping call, not after it.
        const auto pose = [motion, &rect, &group = object.GetOrAdd<CanvasGroup>(), rest = rect.Position()](
                              Object& moved, float time) {
            // Scale and alpha are written even with the default curves, so an `Alpha` set on the
            // same node is overwritten once the clip plays.
            moved.transform.SetLocalScale(motion.scale.At(time));
            group.alpha = motion.alpha.At(time);
            if (!motion.sway.Empty() || !motion.rise.Empty())
                rect.SetPosition(rest + Vec2{motion.sway.At(time), motion.rise.At(time)});
        };
        const AnimationClip clip{std::string(ClipName), motion.seconds, pose, motion.loops};
        object.Add<Animator>(std::vector{clip}, std::string(firstClip)).inRealTime = true;
    });
}

}  // namespace

Node Enters(Node node, const Motion& motion) { return Animated(std::move(node), motion, ClipName); }

Node Beats(Node node, const Motion& motion) { return Animated(std::move(node), motion, {}); }

void Beat(const Object& object) { object.Require<Animator>().Play(ClipName); }

}  // namespace fivelane::kit
