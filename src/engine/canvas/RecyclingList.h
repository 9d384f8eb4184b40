#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/canvas/ScrollView.h"
#include "engine/scene/Pool.h"

namespace fivelane {

/// A list of any length that holds only the cells in view, on the object of a `ScrollView`. A cell that
/// leaves is reused for the next item of its kind. Cells are named after their item's index, counted from 0,
/// and stretch across their lane.
class RecyclingList : public Component {
public:
    struct Item {
        int kind = 0;  ///< which of `cellTemplates`
        /// Along the axis; 0 means the template's own.
        float length = 0;
        float gapBefore = 0;
    };

    /// Each furnishes a cell and gives it its length along the axis.
    std::vector<Builder> cellTemplates;
    /// Called whenever a cell takes on an item. In a hidden list that may be before the cell's creation
    /// hooks.
    std::function<void(Object& cell, int index)> fill;
    /// Between cells, both ways.
    float spacing = 0;
    /// Round all the cells.
    Edges padding = 0;
    /// How many items stand abreast.
    int lanes = 1;

    /// Replaces the items and fills the cells afresh, keeping the offset as far as it can.
    void Show(std::vector<Item> newItems, float gapAfterLast = 0);
    /// `count` items of the first kind.
    void Show(int count) { Show(std::vector<Item>(count)); }
    /// Fills again the cells in view.
    void Refill();
    /// Jumps so that the item comes first in the view.
    void JumpTo(int index);

    ScrollView& Scroll() const { return GetObject().Require<ScrollView>(); }
    int Count() const { return static_cast<int>(items.size()); }
    /// Null while the item is out of view.
    Object* CellAt(int index) const;
    /// -1 for an object that is no cell in use.
    int IndexOf(const Object& cell) const;
    /// Where an item starts and ends, from the content's start.
    float StartOf(int index) const { return starts.at(index); }
    float EndOf(int index) const { return StartOf(index) + items.at(index).length; }
    float TemplateLength(int kind);

protected:
    void OnCreate() override;
    /// Gives cells to the items now in view and takes them from the others.
    virtual void UpdateCells();
    /// Works out where the items lie, again.
    void Arrange();
    /// Puts a child of the content between two offsets, across lanes `firstLane` up to but not `endLane`.
    void Place(CanvasRect& rect, float start, float end, int firstLane, int endLane) const;

    Vec2 cellPivot = anchor::TopLeft;

private:
    struct Stock {
        Pool pool;
        std::optional<float> length;
    };

    Stock& StockOf(int kind);
    void PlaceCell(Object& cell, int index) const;
    void Release(int index);

    std::vector<Item> items;
    std::vector<float> starts;
    float endGap = 0;
    std::map<int, Ref<Object>> cells;  // by item
    std::map<int, Stock> stocks;       // by kind
};

}  // namespace fivelane
