/*
 * Checks scrolling lists through real drags, taps and wheel turns, from cell recycling to
 * carousels, grouped rows, nested scrolling and a sticky header. AddList builds an 800 by 500 view
 * in the middle of the canvas, so its edges lie at -400 and 400 across and at -250 and 250 in
 * height. The expected rectangles follow from that and from cell size plus spacing. Cells are
 * recycled, so tests ask CellAt for the present one after a jump.
 */
#include "support/CanvasTest.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/CircularScrollViews.h"
#include "ui/widgets/ScrollWidgets.h"

namespace fivelane::kit {
namespace {

using testing::ElementsAre;

class Lists : public CanvasTest {
protected:
    template <class T = RecyclingList>
    T& AddList(ListShape shape = {.spacing = 10}) {
        // Template 0 is a row 100 tall that counts its clicks; template 1 is 300 tall. With the
        // default spacing, rows start 110 apart.
        const Node row = Stack(Literal("")).Height(100).OnClick([this] { ++clicks; });
        const Node tall = Stack(Literal("")).Height(300);
        return List<T>(shape, {row, tall}).Size(800, 500).BuildUnder(Root()).template Require<T>();
    }

    static void Number(Object& cell, int number) { cell.GetInTree<Text>()->SetText(std::to_string(number)); }
    // A positive distance drags upwards, which raises the scroll offset.
    void Swipe(float units, double seconds = 0.2) { Drag(Pixel({0, 0}), Pixel({0, units}), seconds); }

    int clicks = 0;
};

TEST_F(Lists, TenThousandRowsHoldOnlyAScreenfulOfCells) {
    auto& list = AddList();
    list.fill = Number;
    list.Show(10'000);
    for (int i = 0; i < 20; ++i) Swipe(900, 0.05);
    list.JumpTo(5000);
    // Rows start every 110, so the fifth begins at 440, inside the 500 of the view, and a sixth
    // would begin at 550.
    EXPECT_THAT(Probe::VisibleTexts(), testing::UnorderedElementsAre("5000", "5001", "5002", "5003", "5004"));
    list.JumpTo(9999);
    // The end of the list limits the jump: the last row rests on the bottom edge instead of rising
    // to the top.
    EXPECT_EQ(PlaceOf(*list.CellAt(9999)), (Rect{{-400, -250}, {400, -150}}));
    EXPECT_LE(list.Scroll().Content().GetObject().ChildCount(), 7);

    // Shrinking the list while it is scrolled far down must bring it back to rows that exist.
    list.Show(2);
    EXPECT_THAT(Probe::VisibleTexts(), testing::UnorderedElementsAre("0", "1"));
}

TEST_F(Lists, ADragFromAButtonScrollsWithoutPressingIt) {
    auto& list = AddList();
    list.Show(100);
    Swipe(200);
    const float released = list.Scroll().Offset();
    EXPECT_NEAR(released, 200, 40);
    Wait(0.1);
    // The list is still gliding, so this touch only stops it and must not count as a click on the
    // row beneath.
    Tap(Pixel({0, 0}));  // catches the list
    const float caught = list.Scroll().Offset();
    Wait(1);
    // The glide went on for the 0.1 seconds before the touch, and the offset then stays put.
    EXPECT_GT(caught, released + 40);
    EXPECT_EQ(list.Scroll().Offset(), caught);
    EXPECT_EQ(clicks, 0);

    TapOn("4");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Lists, SpringBackFromAnEndAndFollowTheWheel) {
    auto& list = AddList();
    list.Show(100);
    Swipe(-600);
    // Dragging past the start is damped: 600 units of finger travel move the list by less than
    // 330.
    EXPECT_THAT(list.Scroll().Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-330)));
    Wait(1.5);
    EXPECT_EQ(list.Scroll().Offset(), 0);

    TurnWheel(Pixel({0, 0}), -1);
    TurnWheel(Pixel({0, 0}), -1);
    Wait(1);
    // Two turns in a row add up, and neither is lost.
    EXPECT_EQ(list.Scroll().Offset(), 2 * list.Scroll().wheelStep);
}

TEST_F(Lists, LanesShareTheRoomInsideThePadding) {
    auto& list = AddList({.spacing = 20, .padding = 30, .lanes = 2});
    list.Show(3);
    EXPECT_EQ(PlaceOf(*list.CellAt(1)), (Rect{{10, 120}, {370, 220}}));
    EXPECT_EQ(PlaceOf(*list.CellAt(2)), (Rect{{-370, 0}, {-10, 100}}));
}

TEST_F(Lists, ACarouselComesToRestOnACellAndSaysWhich) {
    Object& object = Carousel(Stack(Literal("")).Width(200), 200).Hidden().BuildUnder(Root());
    auto& list = object.Require<CenteringList>();
    std::vector<int> centred;
    // Callbacks count from one and SetIndex from zero, hence the subtraction.
    list.Init(Number, [&](Object&, int number) { list.SetIndex(number - 1); });
    list.ShowList(12);
    // Attached before the object becomes active, so the first report is also caught.
    list.onCentered = [&](Object&, int number) { centred.push_back(number); };
    object.SetActive(true);
    list.SetIndex(8);
    EXPECT_NEAR(PlaceOf(*list.CellAt(8)).Center().x, 0, 0.01f);

    Step();
    TapOn("7");  // cells are named by position
    Wait(1);
    // A slow drag to the right by 380, nearly two cell widths, goes back from number 8 to number
    // 6, and the list settles exactly on that cell.
    Drag(Pixel({0, 0}), Pixel({380, 0}), 2);
    Wait(1);
    EXPECT_THAT(centred, ElementsAre(9, 8, 6));
    EXPECT_NEAR(PlaceOf(*list.CellAt(list.TargetIndex())).Center().x, 0, 0.01f);
}

TEST_F(Lists, TheSongViewCountsFromOneAndKeepsItsPlaceForTheSameCount) {
    auto& list = AddList<RandomGroupCircularScrollViewPlus>();
    list.m_PointingFirstArrow = NewObject();
    list.m_PointingEndArrow = NewObject();
    list.Init(Number);
    list.ShowList(3);
    EXPECT_THAT(Probe::VisibleTexts(), ElementsAre("1", "2", "3"));
    // CellAt counts from zero although the fill callback counts from one: index 2 lies two rows of
    // 110 down.
    EXPECT_EQ(CanvasRect::Of(*list.CellAt(2)).Position().y, -220);
    EXPECT_FALSE(list.m_PointingFirstArrow->Active() || list.m_PointingEndArrow->Active());

    list.ShowList(30, {0, 1});
    // A cell of template 0 and one of template 1 come first: 100 + 10 + 300 + 10 = 420.
    EXPECT_EQ(list.StartOf(2), 420);
    list.JumpTo(10);
    // The same count keeps the scroll position; a different count, as with 29 below, returns to
    // the top.
    list.ShowList(30, {0, 1});
    EXPECT_TRUE(list.CellAt(10) && list.m_PointingFirstArrow->Active());
    list.ShowList(29);
    EXPECT_EQ(list.Scroll().Offset(), 0);
    EXPECT_TRUE(!list.m_PointingFirstArrow->Active() && list.m_PointingEndArrow->Active());
}

TEST_F(Lists, TheMarkerAndGroupBackgroundsStayWithTheirItems) {
    auto& list = AddList<RandomGroupCircularScrollViewPlus>();
    list.m_SelectFlag = Dot(20, theme::Cyan).Hidden().BuildUnder(Root());
    list.groupTemplate = [](Object& background) { background.tag = "Group"; };
    int tapped = 0;
    // The group covers indices 20 and 21 and asks for 50 extra units around them.
    list.Init(Number, [&](Object&, int number) { tapped = number; },
              {{.startMemberId = 20, .endMemberId = 21, .spacing = 50}});
    list.ShowList(40);
    TapOn("1");
    // The cell named 1 by position reports number 2.
    EXPECT_EQ(tapped, 2);
    EXPECT_FALSE(Scenes::FindTagged("Group"));

    list.JumpTo(20);
    // The marked cell has been scrolled away, so the marker hides until that item returns.
    EXPECT_FALSE(list.m_SelectFlag->ActiveInScene());
    // Row 20 starts at the view's top, 250. Two rows and their gap take 210, down to 40, and the
    // background reaches 50 further at both ends, giving 300 and -10.
    EXPECT_EQ(PlaceOf(*Ref(Scenes::FindTagged("Group"))), (Rect{{-400, -10}, {400, 300}}));
    // Both 50s of the group, before and after it, push the following row down.
    EXPECT_EQ(list.StartOf(22), 22 * 110 + 100);
    list.JumpTo(0);
    EXPECT_TRUE(list.m_SelectFlag->ActiveInScene());
    EXPECT_EQ(list.m_SelectFlag->Parent(), list.CellAt(1));
}

class NestedLists : public Lists {
protected:
    /// A page that scrolls 300, with a long list at its foot.
    template <class Inner>
    void AddPage() {
        const Node list = Node().With<Inner>().Height(1920).Bind(inner);
        ScrollColumn({}, Gap(300), list).Bind(outer).BuildUnder(Root());
        // The inner list has no cells to give it a length, so its content is sized by hand.
        inner->Content().SetSizeDelta(Vertical, 9000);
    }

    void Carry(float units) {
        Press(Pixel({0, 0}));
        for (int i = 1; i <= 20; ++i) MoveTo(Pixel({0, units * static_cast<float>(i) / 20}));
        // Holding still before the release keeps a fling from adding to the distance.
        Wait(0.5);
        Release();
    }

    Ref<ScrollView> outer, inner;
};

TEST_F(NestedLists, AnInnerListAtItsTopMovesThePage) {
    AddPage<ScrollRectInner>();
    outer->SetOffset(300);
    Carry(200);
    EXPECT_NEAR(inner->Offset(), 200, 30);
    // The first 200 bring the inner list back to its top, and the remaining 200 move the page from
    // 300 to 100.
    Carry(-400);
    EXPECT_EQ(inner->Offset(), 0);
    EXPECT_NEAR(outer->Offset(), 100, 50);
}

TEST_F(NestedLists, ASwitcherCarriesOneGestureFromThePageIntoTheListAndBack) {
    AddPage<ScrollView>();
    auto& switcher = CanvasRect::AddChild(Root(), "Switcher").GetObject().Add<ScrollerSwitcher>();
    switcher.parent = outer;
    switcher.child = inner;
    // The page uses up its 300 first and the list takes the other 300. On the way back the list
    // gives up its 300 before the page moves by 200.
    Carry(600);
    EXPECT_EQ(outer->Offset(), 300);
    EXPECT_NEAR(inner->Offset(), 300, 40);
    Carry(-500);
    EXPECT_EQ(inner->Offset(), 0);
    EXPECT_NEAR(outer->Offset(), 100, 50);
}

TEST_F(Lists, AHeaderSticksToTheTopOfTheView) {
    auto& list = AddList();
    list.Show(100);
    auto& header = Node().Height(80).Across(anchor::Top, -200).BuildUnder(Root()).Add<UIScrollTopFixed>();
    header.scrollView = list.Scroll();
    const auto& shade = (header.colorBackground = NewObject())->Add<CanvasGroup>();
    list.Scroll().SetOffset(900);
    Wait(0.5);
    EXPECT_EQ(PlaceOf(header.GetObject()).max.y, 250);

    // The header sits 200 below the view's top until scrolling lifts it: 250 - 200 + 50 = 100. At
    // an offset of 900 it would be far above the view, so it is held at 250.
    list.Scroll().SetOffset(50);
    Wait(0.5);
    EXPECT_EQ(PlaceOf(header.GetObject()).max.y, 100);
    EXPECT_EQ(shade.alpha, 0);
}

}  // namespace
}  // namespace fivelane::kit
