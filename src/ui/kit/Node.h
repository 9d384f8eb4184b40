#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Vocabulary.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Templates.h"
#include "ui/kit/Theme.h"
#include "ui/windows/UiRoot.h"

/// `.BIND(board.ReviveBtn)` binds the field and names the control "ReviveBtn", which only a macro can do.
#define BIND(field) Bind(field, #field)

namespace fivelane::kit {

/// A description of an object on the canvas and everything under it. It is a plain value that does nothing
/// until it is built, and can be built many times. It starts centred and as large as its content.
///
/// A widget has a main part (a button's label, a bar's fill), which takes the look modifiers and is the
/// first place where a binding looks for its component.
class Node {
public:
    /// `kind` names the object when nothing else does.
    explicit Node(std::string kind = "Node") : kind(std::move(kind)) {}

    Node& Named(std::string newName);
    Node& Hidden();

    Node& Width(float width);
    Node& Height(float height);
    Node& Size(float width, float height) { return Width(width).Height(height); }
    Node& Size(float side) { return Size(side, side); }
    Node& MinWidth(float width);
    Node& MinHeight(float height);
    /// As wide as the parent; in a row, `weight` shares of the room that is left.
    Node& FillWidth(float weight = 1);
    /// As high as the parent; in a column, `weight` shares of the room that is left.
    Node& FillHeight(float weight = 1);
    Node& Fill() { return FillWidth().FillHeight(); }
    /// Leaves the parent's flow and fills the parent, padding and all, but for `insets`.
    Node& Cover(Edges insets = 0);
    /// Leaves the parent's flow and puts its own `anchor::` point on the parent's, moved by `offset`.
    Node& At(Vec2 point, Vec2 offset = {0, 0});
    /// As `At` the top or bottom, and as wide as the parent but for `margin` on each side.
    Node& Across(Vec2 point, float offsetY = 0, float margin = 0);
    /// Moves it from wherever its parent puts it.
    Node& Offset(Vec2 offset);
    Node& Pivot(Vec2 fraction);
    Node& Turned(float degrees);
    /// May be wider than its parent, like a badge on an icon.
    Node& Spill();
    /// For containers.
    Node& Padding(Edges padding);
    Node& Clipped();

    /// Paints a panel behind its content.
    Node& On(const theme::Surface& surface);
    Node& Radius(float radius);
    Node& Tint(Color color);
    Node& Shaded(Gradient gradient);
    Node& Glow(float width, Color color);
    Node& Alpha(float alpha);

    Node& FontSize(float size);
    Node& AlignLeft();
    Node& AlignRight();
    /// 0 allows any number of lines.
    Node& Wrap(int maxLines = 0);
    /// For names, which may be of any length: cut short rather than made tiny.
    Node& Ellipsis();
    Node& Outline(float width, Color color);

    /// Makes it a `Button` that dips when pressed and clicks.
    Node& Tappable();
    Node& OnClick(std::function<void()> call);
    Node& Sends(GameMessageType message);
    /// Without the click sound.
    Node& Silent();
    /// Stops the pointer from reaching what is behind it.
    Node& Blocking();
    /// Lets the pointer through, controls and all.
    Node& Passive();

    /// Makes it a panel that comes and goes with its board, `delay` seconds after the others.
    Node& Slides(Slide slide, float delay = 0);
    /// Makes it a panel that starts hidden, for whoever binds its `GuiRectAnim` to show and hide.
    Node& SlidesOnRequest(Slide slide);

    /// Points `field` at the object, or at its `T`: that of the main part, else the first in its tree.
    /// The last word of `fieldName` names the object found, unless it is named already.
    template <class T>
    Node& Bind(Ref<T>& field, std::string_view fieldName = {}) {
        return AddBinding(fieldName, [&field](Object& root, Object& main) -> Object& {
            field = Find<T>(root, main);
            return ObjectOf(*field);
        });
    }
    /// Appends to `fields`, in the order of the layout.
    template <class T>
    Node& Bind(std::vector<Ref<T>>& fields, std::string_view = {}) {
        return AddBinding({}, [&fields](Object& root, Object& main) -> Object& {
            return ObjectOf(*fields.emplace_back(Find<T>(root, main)));
        });
    }

    /// Adds a component, made from copies of `args`.
    template <class T, class... Args>
    Node& With(Args... args) {
        return Do([=](Object& object) { object.Add<T>(args...); });
    }
    /// Hands `change` the `T` that a binding would find.
    template <class T, class Change>
    Node& Set(Change change) {
        return Do([change, path = mainPart](Object& object) {
            change(*Ref<T>(Find<T>(object, PartOf(object, path))));
        });
    }
    /// Runs when it is built, after the steps before it and before any hook.
    Node& Do(Builder step);
    /// Adds children.
    Node& Holding(std::vector<Node> children);
    /// For widgets: the path of the main part among the children.
    Node& MainPart(std::string path);

    /// Builds it as the last child of `parent`. No hook runs until it is whole.
    Object& BuildUnder(Object& parent) const;
    /// Builds it on a fresh object, whose name it leaves alone unless it has one to give.
    void BuildOn(Object& object) const;

private:
    struct Binding {
        std::string name;
        std::function<Object&(Object& root, Object& main)> apply;
    };

    template <class T>
    static T* Find(Object& root, Object& main) {
        if constexpr (std::is_same_v<T, Object>) {
            return &root;
        } else {
            T* const found = (std::is_same_v<T, CanvasRect> ? root : main).template Get<T>();
            return found ? found : root.GetInTree<T>();
        }
    }
    static Object& ObjectOf(Object& object) { return object; }
    static Object& ObjectOf(Component& component) { return component.GetObject(); }
    static Object& PartOf(Object& root, const std::string& path);

    Node& AddBinding(std::string_view fieldName, std::function<Object&(Object&, Object&)> apply);
    Node& Place(std::function<void(CanvasRect&)> change);
    Node& Restyle(std::function<void(TextStyle&)> change);

    std::string kind, name, mainPart;
    std::vector<Builder> steps;
    std::vector<Binding> bindings;
};

using Nodes = std::vector<Node>;

inline void Append(Nodes& all, Node node) { all.push_back(std::move(node)); }
inline void Append(Nodes& all, const Nodes& more) { all.insert(all.end(), more.begin(), more.end()); }

/// Any mix of nodes and lists of nodes, as one list.
template <class... Children>
Nodes Gather(const Children&... children) {
    Nodes all;
    (Append(all, children), ...);
    return all;
}

/// A piece of a layout with a component of its own, to whose fields `layout(T&)` can bind.
template <class T, class Describe>
Node Own(Describe layout) {
    return Node(TypeName(typeid(T))).Do([layout](Object& object) {
        Node(layout(object.Add<T>())).BuildOn(object);
    });
}

void ApplySurface(Image& image, const theme::Surface& surface);

}  // namespace fivelane::kit
