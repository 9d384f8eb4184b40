/*
 * Turns scrolling descriptions into objects in two ways: Scrolling builds every child at once
 * under the scroll view's content, while Stock hands the list builders that make a cell when
 * called.
 */
#include "ui/kit/Lists.h"

namespace fivelane::kit {

Node Scrolling(Axis axis, Flow flow, Nodes children) {
    return Node("Scroll").Fill().Do([=](Object& object) {
        Object& content = object.Add<ScrollView>(axis).Content().FitContent(axis).GetObject();
        content.Add<Layout>(axis == Vertical ? Layout::Kind::Column : Layout::Kind::Row, flow);
        for (const Node& child : children) child.BuildUnder(content);
    });
}

Node& Stock(Node& list, ListShape shape, Nodes cells) {
    return list.Fill().Set<RecyclingList>([shape, cells = std::move(cells)](RecyclingList& made) {
        made.spacing = shape.spacing;
        made.padding = shape.padding;
        made.lanes = shape.lanes;
        // One template for each kind of item, in the order given. Each keeps its own copy of the
        // cell, so the caller's nodes may be gone by the time a cell is built.
        for (const Node& cell : cells)
            made.cellTemplates.emplace_back([cell](Object& object) { cell.BuildOn(object); });
    });
}

Node Carousel(Node cell, float height) {
    // The padding leaves room for the glow of a selected cell.
    return List<CenteringList>({.spacing = 8, .padding = 24, .axis = Horizontal}, {cell.Tappable()})
        .Height(height);
}

}  // namespace fivelane::kit
