/*
 * Records modifiers as steps on a Node and replays them on an Object when it is built. BuildUnder
 * adds the child object and passes it to BuildOn, which sets the default placement, runs the steps
 * in the order they were called, and then applies the bindings and the name. Children are built
 * inside a step of their parent, so they are whole, bindings included, before the parent's later
 * steps run. Where two modifiers write the same property, the later call wins.
 */
#include "ui/kit/Node.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "ui/kit/Feedback.h"
#include "ui/widgets/PointerWidgets.h"

namespace fivelane::kit {
namespace {

// Touches the anchors of one axis only, so that width and height can be stretched independently. A
// rect that still fits its content along the axis keeps its size delta.
void StretchAlong(CanvasRect& rect, Axis axis) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = 0;
    max[axis] = 1;
    if (!rect.FitsContent(axis)) rect.SetSizeDelta(axis, 0);
    rect.SetAnchors(min, max);
}

// On a stretched axis the size delta is added to the parent's length: 300 in a parent of 1000
// would give 1300. Bringing both anchors together at the pivot first makes `length` the whole
// length.
void FixLength(CanvasRect& rect, Axis axis, float length) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    if (rect.Stretches(axis)) min[axis] = max[axis] = rect.Pivot()[axis];
    rect.SetAnchors(min, max).SetSizeDelta(axis, length);
}

}  // namespace

void ApplySurface(Image& image, const theme::Surface& surface) {
    image.color = surface.color;
    image.gradient = surface.gradient;
    image.radius = surface.radius;
    image.border = surface.border;
    image.glow = surface.glow;
}

Node& Node::Do(Builder step) {
    steps.push_back(std::move(step));
    return *this;
}

Node& Node::Named(std::string newName) {
    name = std::move(newName);
    return *this;
}

// `Set` copies the path when it is called, so this must come before the look modifiers meant for
// the part. Bindings read it only at build time.
Node& Node::MainPart(std::string path) {
    mainPart = std::move(path);
    return *this;
}

Node& Node::Holding(Nodes children) {
    // Shared, so that copying a node does not copy the whole tree under it.
    return Do([all = std::make_shared<const Nodes>(std::move(children))](Object& object) {
        for (const Node& child : *all) child.BuildUnder(object);
    });
}

Node& Node::AddBinding(std::string_view fieldName, std::function<Object&(Object&, Object&)> apply) {
    // Keeps what follows the last dot or arrow: "board.ReviveBtn" gives "ReviveBtn". Without
    // either, the search returns npos, which plus 1 wraps to 0 and keeps the whole text. An empty
    // name stays empty and renames nothing.
    bindings.push_back({std::string(fieldName.substr(fieldName.find_last_of(".>") + 1)), std::move(apply)});
    return *this;
}

// Falls back to the root both for an empty path and for one that leads nowhere, so callers get an
// object in either case.
Object& Node::PartOf(Object& root, const std::string& path) {
    Object* const part = path.empty() ? nullptr : root.Find(path);
    return part ? *part : root;
}

Object& Node::BuildUnder(Object& parent) const {
    // Opened before the child is added, so that it covers the new object as well; the scope in
    // BuildOn would begin too late for that.
    const BuildScope whole;
    CanvasRect::Of(parent);
    Object& object = parent.AddChild(kind);
    BuildOn(object);
    return object;
}

void Node::BuildOn(Object& object) const {
    const BuildScope whole;
    // These defaults come before the steps, so that any size or place modifier can override them.
    CanvasRect::Of(object).PinTo(anchor::Middle).FitContent(Horizontal).FitContent(Vertical);
    for (const Builder& step : steps) step(object);

    // Looked up only now, because the children that the path names are created by the steps.
    Object& main = PartOf(object, mainPart);
    // Backward, so that of several fields for one object the first gives the name.
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
        Object& holder = binding->apply(object, main);
        if (!binding->name.empty()) holder.name = binding->name;
    }
    // Comes after the bindings, so a name given with `Named` beats one taken from a field.
    if (!name.empty()) object.name = name;
}

Node& Node::Hidden() {
    return Do([](Object& object) { object.SetActive(false); });
}

Node& Node::Place(std::function<void(CanvasRect&)> change) {
    return Do([change = std::move(change)](Object& object) { change(CanvasRect::Of(object)); });
}

Node& Node::Width(float width) {
    return Place([=](CanvasRect& rect) { FixLength(rect, Horizontal, width); });
}

Node& Node::Height(float height) {
    return Place([=](CanvasRect& rect) { FixLength(rect, Vertical, height); });
}

Node& Node::MinWidth(float width) {
    // Clears a length fixed earlier and returns to fitting the content, with `width` as the floor:
    // with 200, content of 150 gives 200 and content of 260 gives 260.
    return Place([=](CanvasRect& rect) { rect.SetSizeDelta(Horizontal, 0).FitContent(Horizontal, width); });
}

Node& Node::MinHeight(float height) {
    return Place([=](CanvasRect& rect) { rect.SetSizeDelta(Vertical, 0).FitContent(Vertical, height); });
}

Node& Node::FillWidth(float weight) {
    // The weight is set without an axis, so after `FillWidth(2).FillHeight()` it is 1, from the
    // later call.
    return Place([=](CanvasRect& rect) { StretchAlong(rect.SetWeight(weight), Horizontal); });
}

Node& Node::FillHeight(float weight) {
    return Place([=](CanvasRect& rect) { StretchAlong(rect.SetWeight(weight), Vertical); });
}

Node& Node::Cover(Edges insets) {
    return Fill().Place([=](CanvasRect& rect) { rect.SetFloating(true).SetInsets(insets); });
}

Node& Node::At(Vec2 point, Vec2 offset) {
    return Place([=](CanvasRect& rect) {
        const glm::bvec2 stretched(rect.Stretches(Horizontal), rect.Stretches(Vertical));
        // `mix` with a bool vector picks per axis: the old anchor where stretched, the point
        // elsewhere. A node of full width put at {0.5, 1} gets the anchors {0, 1} and {1, 1}, and
        // so stays as wide as its parent.
        rect.SetAnchors(glm::mix(point, rect.AnchorMin(), stretched),
                        glm::mix(point, rect.AnchorMax(), stretched));
        rect.SetPivot(point).SetFloating(true).SetPosition(offset);
    });
}

Node& Node::Across(Vec2 point, float offsetY, float margin) {
    return FillWidth().At({0.5f, point.y}, {0, offsetY}).Place([=](CanvasRect& rect) {
        // Must follow FillWidth, which can reset the size delta to 0. A margin of 40 in a parent
        // of 1000 gives a delta of -80 and a width of 920, centred by the pivot at 0.5.
        rect.SetSizeDelta(Horizontal, -2 * margin);
    });
}

Node& Node::Offset(Vec2 offset) {
    return Place([=](CanvasRect& rect) { rect.SetPosition(offset); });
}

Node& Node::Pivot(Vec2 fraction) {
    return Place([=](CanvasRect& rect) { rect.SetPivot(fraction); });
}

Node& Node::Turned(float degrees) {
    return Do([=](Object& object) { object.transform.SetLocalAngles({0, 0, degrees}); });
}

Node& Node::Spill() {
    return Place([](CanvasRect& rect) { rect.SetSpills(true); });
}

Node& Node::Padding(Edges padding) {
    return Do([=](Object& object) {
        // Changes a copy of the whole flow and sets it back, so that the gap and alignment
        // survive. The node must already have a Layout.
        Flow flow = object.Require<Layout>().GetFlow();
        flow.padding = padding;
        object.Require<Layout>().SetFlow(flow);
    });
}

Node& Node::Clipped() { return With<Mask>(); }

Node& Node::On(const theme::Surface& surface) {
    return Do([=](Object& object) { ApplySurface(object.GetOrAdd<Image>(), surface); });
}

Node& Node::Radius(float radius) {
    // Needs the Image that `On` adds, and must follow it, since `On` also writes the radius.
    return Do([=](Object& object) { object.Require<Image>().radius = radius; });
}

Node& Node::Tint(Color color) {
    return Set<Graphic>([=](Graphic& graphic) { graphic.color = color; });
}

Node& Node::Shaded(Gradient gradient) {
    // Replaces the colour that an earlier `Tint` left; a `Tint` called afterwards would replace
    // this white in turn.
    return Tint(theme::White).Set<Graphic>([=](Graphic& graphic) { graphic.gradient = gradient; });
}

Node& Node::Glow(float width, Color color) {
    return Set<Graphic>([=](Graphic& graphic) { graphic.glow = {width, color}; });
}

Node& Node::Alpha(float alpha) {
    return Do([=](Object& object) { object.GetOrAdd<CanvasGroup>().alpha = alpha; });
}

Node& Node::Restyle(std::function<void(TextStyle&)> change) {
    return Set<Text>([change = std::move(change)](Text& text) {
        TextStyle style = text.Style();
        change(style);
        text.SetStyle(style);
    });
}

Node& Node::FontSize(float size) {
    return Restyle([=](TextStyle& style) { style.size = size; });
}

Node& Node::AlignLeft() {
    return Restyle([](TextStyle& style) { style.align = TextAlign::Left; });
}

Node& Node::AlignRight() {
    return Restyle([](TextStyle& style) { style.align = TextAlign::Right; });
}

Node& Node::Wrap(int maxLines) {
    return Restyle([=](TextStyle& style) {
        style.wraps = true;
        style.maxLines = maxLines;
    });
}

Node& Node::Ellipsis() {
    return Restyle([](TextStyle& style) { style.overflow = Overflow::Ellipsis; });
}

Node& Node::Outline(float width, Color color) {
    return Set<Text>([=](Text& text) { text.outline = {width, color}; });
}

Node& Node::Tappable() {
    return Do([](Object& object) {
        // GetOrAdd lets `Tappable`, `OnClick` and `Sends` be combined on one node and still share
        // one button and one feedback.
        object.GetOrAdd<PressFeedback>();
        object.GetOrAdd<Button>();
    });
}

Node& Node::OnClick(std::function<void()> call) {
    return Tappable().Do([=](Object& object) { object.Require<Button>().onClick.Subscribe(object, call); });
}

Node& Node::Sends(GameMessageType message) {
    // The order matters: `Silent` changes a PressFeedback that must already be there.
    return Tappable().Silent().With<EventMessageDispatcher>(message);
}

Node& Node::Silent() {
    return Set<PressFeedback>([](PressFeedback& feedback) { feedback.clicks = false; });
}

Node& Node::Blocking() { return With<Empty4Raycast>(); }

Node& Node::Passive() {
    // Shares its CanvasGroup with `Alpha`, so either can be called first.
    return Do([](Object& object) { object.GetOrAdd<CanvasGroup>().touchable = false; });
}

Node& Node::Slides(Slide slide, float delay) {
    return Do([=](Object& object) {
        // The window is searched for among the parents at build time, so the node has to be built
        // somewhere under one.
        AddPanel(*Ref(object.GetInParents<IWindow>()), object, slide).delayTime = delay;
    });
}

Node& Node::SlidesOnRequest(Slide slide) {
    return Do([=](Object& object) { MakeSliding(object, slide); });
}

}  // namespace fivelane::kit
