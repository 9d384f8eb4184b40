/*
 * Finds out what can be pressed and read on the screen by running the pointer's own hit test on
 * sample points. Each query takes one list of placed rectangles and uses it throughout, so all its
 * answers describe the same moment. Lookups by object or name go through `FirstPoint`, which tries
 * matching objects from back to front until one can be reached.
 */
#include "engine/canvas/Probe.h"

#include "engine/canvas/HitTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Text.h"
#include "engine/text/Utf8.h"

namespace fivelane::Probe {
namespace {

using Screenful = std::vector<Placed>;

/// Tries the middle first, then further and further out.
template <class Accepts>
std::optional<Vec2> FindPoint(const Screenful& screen, const Placed& placed, Accepts accepts) {
    // Samples a 5 by 5 grid of the visible part, so a control that shows only between the samples
    // is not found. On a part 100 wide from x = 0, the columns tried are 50, 25, 75, 5 and 95.
    const Rect shown = placed.Shown();
    if (shown.Empty()) return {};
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
            const Vec2 point = shown.PointAt({x, y});
            if (const Object* pressed = HitTest(screen, point).pressed; pressed && accepts(*pressed))
                return point;
        }
    }
    return {};
}

std::optional<Vec2> PointReaching(const Screenful& screen, const Placed& placed) {
    Object& object = placed.rect->GetObject();
    // The control may be the object itself or an ancestor, as with a label on a button. When there
    // is none this is null, no hit equals it, and the second search decides.
    const Object* control = NearestWith<PressHandler>(&object);
    if (const auto point = FindPoint(screen, placed, [&](const Object& hit) { return &hit == control; }))
        return point;
    // Accepts a control inside the object, such as a button on a panel.
    return FindPoint(screen, placed, [&](const Object& hit) { return hit.IsWithin(object); });
}

template <class Matches>
std::optional<Vec2> FirstPoint(const Screenful& screen, Matches matches) {
    for (const Placed& placed : screen) {
        if (!matches(placed.rect->GetObject())) continue;
        if (const auto point = PointReaching(screen, placed)) return point;
    }
    return {};
}

/// Empty when the object shows no text.
std::string ShownText(const Object& object) {
    const auto* label = object.Get<Text>();
    return label && label->Enabled() && label->color.a > 0 ? Utf8::WithoutInvisibles(label->GetText()) : "";
}

bool Hides(const Placed& front, const Rect& area) {
    const auto* image = front.rect->GetObject().Get<Image>();
    // Counts just a plain, completely filled image as a cover. Sprites, rings and partial fills
    // may leave gaps.
    if (!image || !image->Enabled() || image->sprite || image->needsSprite || image->ringWidth > 0 ||
        image->fillAmount < 1)
        return false;
    // The fainter end of a gradient decides: from 1 to 0.5 gives 0.5, which hides nothing.
    const float fade = image->gradient ? std::min(image->gradient->from.a, image->gradient->to.a) : 1;
    // One panel must cover the whole area by itself. Half-covered text still counts as visible, as
    // does text covered by two panels side by side.
    return image->color.a * front.alpha * fade >= 1 && area.Within(front.Shown()) == area;
}

}  // namespace

std::vector<Target> ReachableControls() {
    const Screenful screen = PlacedRects();
    std::vector<Target> targets;
    for (const Placed& placed : screen) {
        const Object& object = placed.rect->GetObject();
        if (LiveHandlers<PressHandler>(object).empty()) continue;
        // The hit must be this very object, so one whose sampled points all land on other controls
        // is left out.
        if (const auto point =
                FindPoint(screen, placed, [&](const Object& hit) { return &hit == &object; })) {
            targets.push_back({object.name, *point});
        }
    }
    return targets;
}

std::vector<std::string> VisibleTexts() {
    const Screenful screen = PlacedRects();
    std::vector<std::string> texts;
    for (auto placed = screen.begin(); placed != screen.end(); ++placed) {
        std::string text = ShownText(placed->rect->GetObject());
        const Rect area = placed->Shown();
        const auto hides = [&](const Placed& front) { return Hides(front, area); };
        // The list runs back to front, so only entries after this one can lie over it.
        if (!text.empty() && !area.Empty() && std::none_of(placed + 1, screen.end(), hides)) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::optional<Vec2> PointOn(const Object& object) {
    return FirstPoint(PlacedRects(), [&](const Object& each) { return &each == &object; });
}

std::optional<Vec2> PointOn(std::string_view nameOrText) {
    const Screenful screen = PlacedRects();
    const auto named = [&](const Object& each) {
        // "row3/Buy" matches an object named "Buy" whose parent is "row3". The cheap suffix test
        // comes first and spares building the joined name for most objects.
        return each.name == nameOrText || (nameOrText.ends_with(each.name) && each.Parent() &&
                                           each.Parent()->name + '/' + each.name == nameOrText);
    };
    if (const auto point = FirstPoint(screen, named)) return point;
    // Objects without a label give an empty text, so an empty query would otherwise match them.
    return FirstPoint(
        screen, [&](const Object& each) { return !nameOrText.empty() && ShownText(each) == nameOrText; });
}

}  // namespace fivelane::Probe
