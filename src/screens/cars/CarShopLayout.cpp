/*
 * Builds the car shop's board from kit nodes and ties the parts to the fields that the board's
 * code works with. The tabs, caption and two lists are built once by AddCarShopBoard, while the
 * cells are left to CarModel and ColorModel, which the board calls when it knows how many it
 * needs. Both kinds of cell share one card, Cell, and differ in the face they put on it.
 */
#include "screens/cars/CarShopLayout.h"

#include "screens/cars/CarShopCells.h"
#include "screens/cars/CarShopWnd.h"
#include "screens/cars/CarSkill.h"
#include "screens/songlist/HomeBars.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationText.h"

namespace fivelane {
namespace {

using namespace kit;

/// The share of the screen's height that the stage keeps.
constexpr float StageShare = 0.46f;

/// A card of `face` over the use button, or the mark that replaces it.
Node Cell(ShopCell& cell, Nodes face) {
    theme::Surface frame = theme::SelectedFace;
    frame.gradient = Gradient{theme::Indigo, theme::Plum, theme::Downward};
    frame.color = theme::White;
    // ShowState shows one of these two at a time, so the card has either the button or the mark at
    // its foot.
    const Node use = SmallButton("use", theme::Raised).FontSize(32).FillWidth().BIND(cell.UseButton);
    const Node used = InUseMark().Height(theme::TouchSize).FillWidth().BIND(cell.UsedImg);
    return Column({.gap = 10, .align = Center, .padding = 18}, Panel(frame).Cover().BIND(cell.browseFrame),
                  face, use, used)
        .On(theme::CardFace)
        .Tappable()
        .Bind(cell.ClickSelectBtn);
}

Node CarCell(UICar& cell) {
    // Both badges are bound to the same list, so the order of the calls below matters: Cover 1
    // stands for "new_badge" and Cover 2 for "hot".
    const auto corner = [&](std::string key, Color color) {
        return Badge(std::move(key), color)
            .FontSize(24)
            .Padding({18, 5})
            .At(anchor::TopRight, {-14, -14})
            .Bind(cell.CornerMask);
    };
    return Cell(cell,
                {Picture(276, 184).BIND(cell.CarHead), Literal("").Ellipsis().FillWidth().BIND(cell.CarName),
                 Picture(56, 56).At(anchor::TopLeft, {14, -14}).BIND(cell.LevelIcon),
                 corner("new_badge", theme::Cyan), corner("hot", theme::Pink)});
}

Node ColorCell(UIColor& cell) {
    return Cell(cell, {Gap(8), Swatch().BIND(cell.ColorImage), Gap(2),
                       Label("").FontSize(34).FillWidth().BIND(cell.ColorName)});
}

Node CellList(int columns, Ref<Object>& content) {
    // The node returned is the scrolling view, while `content` gets the grid inside it, where the
    // cells are added.
    return ScrollColumn({.padding = {theme::Margin, theme::Spacing}},
                        Grid(columns, {.gap = theme::Spacing}).Bind(content));
}

Node TabRow(CarShopWnd& board) {
    const Node lock = Icon("lock", 40, theme::Quiet).At(anchor::Right, {40, 0}).BIND(board.ColorLock);
    const Node redPoint = Dot(22, theme::Pink).At(anchor::TopRight, {8, -20}).BIND(board.RedPointImg);
    return ToggleRow({.gap = 120, .justify = Center},
                     {Tab("cars").BIND(board.TabCarButton),
                      Tab("color").Holding({lock, redPoint}).BIND(board.TabColorButton)});
}

Node Caption(CarShopWnd& board) {
    return Row({.gap = theme::Spacing}, Literal("", theme::Shout).BIND(board.shownName), Spacer(),
               CarSkillPill().BIND(board.shownSkill))
        .Across(anchor::Bottom, 16, theme::Margin);
}

}  // namespace

Node CarSkillPill() {
    // CarSkillLine hides its own object, so the whole pill goes, icon and all, and not just the
    // text.
    return Own<CarSkillLine>([](CarSkillLine& skill) {
        return Row({.gap = 14, .padding = {24, 0, 32, 0}}, Icon("bolt", 38, theme::Gold),
                   Literal("", theme::Tag).Bind(skill.line))
            .On(theme::Glass)
            .Height(76);
    });
}

void AddCarShopBoard() {
    auto& board = AddBoard<CarShopWnd>();
    board.CarModel = [](Object& content) -> Object& { return Own<UICar>(CarCell).BuildUnder(content); };
    board.ColorModel = [](Object& content) -> Object& { return Own<UIColor>(ColorCell).BuildUnder(content); };

    // The lists lie over each other in a stack, and SetCarColorGOActive keeps one of them active.
    const Node lists = Stack(CellList(3, board.CarContent).BIND(board.GarageGo),
                             CellList(4, board.ColorContent).BIND(board.ColorGO));
    const Node sheet = Sheet({.padding = {0, 8, 0, BottomBarHeight}}, TabRow(board), Node(lists).Fill());
    // The stage takes 0.46 of the height and the sheet the other 0.54. The wallet stands outside
    // the column, so it can fade while the column slides.
    Stack(Column({}, Stack(Caption(board)).FillWidth().FillHeight(StageShare),
                 Node(sheet).FillHeight(1 - StageShare))
              .Cover()
              .Slides(Slide::FromBottom),
          SafeArea(Wallet(false)).Slides(Slide::Fade))
        .Cover()
        .BuildUnder(board.GetObject());
}

}  // namespace fivelane
