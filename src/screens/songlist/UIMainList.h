#pragma once

// The adapters that put rows into a scrolling list, and the base of their cells. SongListLayout.h builds
// them.

#include "engine/scene/Object.h"
#include "screens/songlist/SongRows.h"

namespace fivelane {

class RecyclingList;
class Text;
class UICircularScrollViewPlus;

/// A cell of a song list.
class UIItemView : public Component {
public:
    const SongRow& Data() const { return m_data; }
    void SetData(SongRow data);

protected:
    void OnCreate() override { OnInit(); }
    virtual void OnInit() {}
    /// Shows `Data()`.
    virtual void OnUpdate() {}

private:
    SongRow m_data;
};

class TextUIMostItem final : public UIItemView {};
class TextUINoResult final : public UIItemView {};

/// A title row.
class UISongLevel final : public UIItemView {
public:
    Ref<Text> lvText;

private:
    void OnUpdate() override;
};

/// The list of the home screen.
class UIMainSongList : public Component {
public:
    Ref<UICircularScrollViewPlus> scroll;

    /// Keeps its place while the number of rows stays the same.
    void InitData(SongRows rows);
    /// Has the cells in view read their songs again.
    void FreshView();

private:
    SongRows _data;
};

/// Every other song list: the search's and the results'.
class UIMainList : public Component {
public:
    enum class Pos { LEVEL, GAMEOVER, DiamondPop, SEARCH };

    /// Between two cells, in canvas units.
    static constexpr float Spacing = 24;
    /// The room that a row takes, `Spacing` included.
    static float GetCellViewSize(CellKind kind, Pos pos);

    Pos pos = Pos::LEVEL;
    Ref<RecyclingList> scroller;

    /// Shows the rows, from the one at `dataIndex`.
    void InitData(SongRows rows, int dataIndex = 0);
    void FreshView();
    int GetNumberOfCells() const { return static_cast<int>(_data.size()); }

private:
    SongRows _data;
};

}  // namespace fivelane
