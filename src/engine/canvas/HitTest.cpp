/*
 * Finds which object stops the pointer at a pixel and which one a press there would go to. The
 * span is searched from its end, so the last covering entry wins, and the press then climbs from
 * that object to the nearest press handler.
 */
#include "engine/canvas/HitTest.h"

#include "engine/canvas/Controls.h"

namespace fivelane {
namespace {

bool StopsPointer(const CanvasRect& rect) {
    const Object& object = rect.GetObject();
    return rect.blocksPointer || !LiveHandlers<PressHandler>(object).empty() ||
           !LiveHandlers<DragHandler>(object).empty();
}

bool InsideFlyingList(const Object& object) {
    const Object* parent = object.Parent();
    return parent && (std::ranges::any_of(LiveHandlers<DragHandler>(*parent), &DragHandler::IsFlying) ||
                      InsideFlyingList(*parent));
}

bool CanBePressed(const Object& object) {
    return std::ranges::all_of(LiveHandlers<Pressable>(object), &Pressable::interactable) &&
           !InsideFlyingList(object);
}

}  // namespace

Hit HitTest(std::span<const Placed> screen, Vec2 pixel) {
    const auto front = std::find_if(screen.rbegin(), screen.rend(), [&](const Placed& each) {
        return each.touchable && each.Covers(pixel) && StopsPointer(*each.rect);
    });
    if (front == screen.rend()) return {};
    Object& object = front->rect->GetObject();
    // A control that cannot be used still ends the climb, so its press goes nowhere and not to an
    // ancestor.
    Object* pressed = front->interactable ? NearestWith<PressHandler>(&object) : nullptr;
    return {&object, pressed && CanBePressed(*pressed) ? pressed : nullptr, front->interactable};
}

}  // namespace fivelane
