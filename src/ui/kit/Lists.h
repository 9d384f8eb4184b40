#pragma once

// Things that scroll. They fill their parent unless they are given a size.

#include "engine/canvas/CenteringList.h"
#include "ui/kit/Basics.h"

namespace fivelane::kit {

/// A `ScrollView` whose content is laid out like a column or, for `Horizontal`, a row.
Node Scrolling(Axis axis, Flow flow, Nodes children);

/// For a few dozen children at most, since all of them exist at once.
template <class... Children>
Node ScrollColumn(Flow flow, const Children&... children) {
    return Scrolling(Vertical, flow, Gather(children...));
}

struct ListShape {
    float spacing = theme::Spacing;
    Edges padding = 0;
    int lanes = 1;
    Axis axis = Vertical;
};

/// For `List`: sets up the `RecyclingList` that the node has.
Node& Stock(Node& list, ListShape shape, Nodes cells);

/// A `RecyclingList`, or a `T` derived from it, with one cell template for each kind of item.
/// A template binds its parts with `Own`.
template <class T = RecyclingList>
Node List(ListShape shape, Nodes cells) {
    return Stock(Node("List").With<ScrollView>(shape.axis).template With<T>(), shape, std::move(cells));
}

/// A `CenteringList` of this cell, as wide as its parent.
Node Carousel(Node cell, float height);

}  // namespace fivelane::kit
