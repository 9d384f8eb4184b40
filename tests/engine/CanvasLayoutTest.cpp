/*
 * Lays out canvases and checks where rectangles and texts end up, then what is drawn of them. The
 * first fixture builds trees under the root canvas and compares places measured in canvas units
 * from its centre; the second derives from it, adds images and reads pixels of a screenshot. Many
 * changes are made on a live tree, to show that a resize, a hidden child or a new text reaches the
 * layout around it. Later tests also look at draw counts, texture memory, faults and heap use.
 */
#include "engine/MemoryUse.h"
#include "engine/PerLaunch.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Painter.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "support/CanvasTest.h"
#include "support/Pixels.h"

namespace fivelane {
namespace {

constexpr Color Red{1, 0, 0};

class CanvasLayout : public CanvasTest {
protected:
    static Object& AddLayout(Vec2 size, Layout::Kind kind, Flow flow, int columns = 1) {
        return AddRect(Root(), size).GetObject().Add<Layout>(kind, flow, columns).GetObject();
    }

    static Text& AddText(Object& parent, std::string text, TextStyle style = {}) {
        CanvasRect& rect = AddRect(parent, {}).FitContent(Horizontal).FitContent(Vertical);
        return rect.GetObject().Add<Text>(std::move(text), style);
    }
};

TEST_F(CanvasLayout, IsNeverSmallerThanTheReferenceUnlessToldToMatchASide) {
    // The canvas is the screen divided by the smaller of its ratios to 1080 x 1920. For 1536 x
    // 2048 those are 1.42 and 1.07, and 1.07 gives 1440 x 1920; the larger would leave a height of
    // 1440, below the reference.
    const std::pair<platform::Size, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{1080, 2340}, {1080, 2340}}, {{1536, 2048}, {1440, 1920}}};
    for (const auto& [screen, canvas] : cases) {
        options.size = screen;
        Relaunch();
        EXPECT_LT(glm::distance(CanvasRect::Of(Root()).Size(), canvas), 0.01f);
    }
    Canvas::Of(Root()).match = Canvas::Match::Width;
    EXPECT_NEAR(CanvasRect::Of(Root()).Size().y, 1440, 0.01f);
}

TEST_F(CanvasLayout, AnchoredRectsFollowTheirParentAndKeepTheirOffset) {
    CanvasRect& parent = AddRect(Root(), {400, 200});
    // The parent's top right is at (200, 100), so the offset of (-10, -5) puts the rectangle's own
    // top right at (190, 95).
    Object& corner =
        AddRect(parent.GetObject(), {40, 20}).PinTo(anchor::TopRight).SetPosition({-10, -5}).GetObject();
    // The insets run left, top, right, bottom: with the parent at 600 x 100 they give -300 + 1, 50
    // - 2, 300 - 3 and -50 + 4.
    Object& inset = CanvasRect::AddChild(parent.GetObject(), "Inset").SetInsets({1, 2, 3, 4}).GetObject();
    EXPECT_EQ(PlaceOf(corner), (Rect{{150, 75}, {190, 95}}));

    parent.SetSizeDelta({600, 100});
    EXPECT_EQ(PlaceOf(corner), (Rect{{250, 25}, {290, 45}}));
    EXPECT_EQ(PlaceOf(inset), (Rect{{-299, -46}, {297, 48}}));
}

TEST_F(CanvasLayout, ARowSharesItsRoomAndFollowsHidingAndReordering) {
    // Padding leaves 960 of the width. The fixed child takes 140 and two gaps take 20; the other
    // 800 is shared by weight, 200 to 600. The floating child takes no share and adds no gap.
    Object& row = AddLayout({1000, 100}, Layout::Kind::Row, {.gap = 10, .padding = 20});
    Object& fixed = AddRect(row, {140, 40}).GetObject();
    Object& one = CanvasRect::AddChild(row, "One").GetObject();
    Object& three = CanvasRect::AddChild(row, "Three").SetWeight(3).GetObject();
    AddRect(row, {500, 500}).SetFloating(true);
    EXPECT_EQ(PlaceOf(fixed), (Rect{{-480, -20}, {-340, 20}}));
    EXPECT_EQ(PlaceOf(one), (Rect{{-330, -30}, {-130, 30}}));

    // The hidden child's gap goes too: 960 - 140 - 10 leaves 810 for the weighted one.
    one.SetActive(false);
    EXPECT_EQ(PlaceOf(three), (Rect{{-330, -30}, {480, 30}}));
    three.SetSiblingIndex(0);
    EXPECT_EQ(PlaceOf(fixed).max.x, 480);
    fixed.SetParent(Root());
    EXPECT_EQ(PlaceOf(three).max.x, 480);
}

TEST_F(CanvasLayout, AGridTakesTheHeightOfItsRowsAlsoWhenChangedWhileHidden) {
    // Two columns and a gap fill 310 as 150 + 10 + 150. A row is as high as its highest cell, here
    // 80 and 30, so the grid is 120 high and its third child ends at the bottom, -60.
    Object& grid = AddLayout({310, 0}, Layout::Kind::Grid, {.gap = 10}, 2);
    CanvasRect& rect = CanvasRect::Of(grid).FitContent(Vertical);
    for (const float height : {50.0f, 80.0f, 30.0f}) AddRect(grid, {150, height});
    EXPECT_EQ(PlaceOf(grid.Child(2)), (Rect{{-155, -60}, {-5, -30}}));

    grid.SetActive(false);
    // Hiding the 80-high cell leaves 50 and 30 in a single row. It happens while the grid is
    // inactive, so the change has to be picked up once the grid is shown again.
    grid.Child(1).SetActive(false);
    grid.SetActive(true);
    EXPECT_EQ(rect.Size().y, 50);
}

TEST_F(CanvasLayout, TextsShrinkWrapOrAreCutToTheirRoom) {
    const std::string sentence = "One song and five lanes of neon night";
    Object& column = AddLayout({300, 0}, Layout::Kind::Column, {});
    const CanvasRect& rect = CanvasRect::Of(column).FitContent(Vertical);
    const Text& shrunk = AddText(column, sentence);
    const Text& cut = AddText(column, sentence, {.overflow = Overflow::Ellipsis});
    Text& wrapped = AddText(column, sentence, {.wraps = true});
    for (const Text* text : {&shrunk, &cut, &std::as_const(wrapped)}) EXPECT_LE(text->Fitted().size.x, 301);
    EXPECT_LT(shrunk.Fitted().fontSize, 20);
    EXPECT_TRUE(cut.Fitted().truncated);
    EXPECT_EQ(wrapped.Fitted().fontSize, 36);
    // The shrunk and the cut text count as one line each at the full size of 36, even though the
    // first is drawn smaller; the wrapped one takes three.
    EXPECT_EQ(rect.Size().y, (2 + 3) * 36 * LineHeight);

    wrapped.SetText("Short");
    EXPECT_EQ(rect.Size().y, 3 * 36 * LineHeight);
}

TEST_F(CanvasLayout, NothingIsMeasuredAgainWhileStillOrHidden) {
    struct Counting : Component, Measurable {
        // Each call gives a different width, so a needless measurement would also change the
        // rectangle's size.
        float ContentWidth() const override { return static_cast<float>(++asked); }
        float ContentHeight(float) const override { return 1; }
        mutable int asked = 0;
    };
    Object& board = CanvasRect::AddChild(Root(), "Board").GetObject();
    CanvasRect& rect = AddRect(board, {}).FitContent(Horizontal);
    const auto& content = rect.GetObject().Add<Counting>();
    Step(3);
    AddText(board, "A neighbour");
    Step(3);
    board.SetActive(false);
    rect.Invalidate();
    Step(3);
    EXPECT_EQ(content.asked, 1);
}

class CanvasDrawing : public CanvasLayout {
protected:
    static Image& AddImage(Object& parent, Vec2 size, Vec2 position = {}, Color color = colors::White) {
        auto& image = AddRect(parent, size).SetPosition(position).GetObject().Add<Image>();
        image.color = color;
        return image;
    }

    // The picture's rows run from the top and pixel heights from the bottom, hence the flip. Four
    // bytes make a pixel and the first is red. The point must lie on the screen.
    static int RedAt(const platform::Picture& picture, Vec2 point) {
        const glm::ivec2 pixel(Pixel(point));
        return picture.rgba[4 * ((picture.size.height - 1 - pixel.y) * picture.size.width + pixel.x)];
    }
};

TEST_F(CanvasDrawing, ShowsCornersFillsMasksFadesAndSprites) {
    AddImage(Root(), {200, 200}, {-300, 600}).radius = Image::Round;
    AddImage(Root(), {200, 200}, {0, 600}).fillAmount = 0.25f;
    Image& sector = AddImage(Root(), {200, 200}, {300, 600});
    sector.fill = Image::Fill::Clockwise;
    sector.fillAmount = 0.25f;
    Object& frame = AddRect(Root(), {200, 200}).GetObject();
    frame.Add<Mask>();
    frame.Add<CanvasGroup>().alpha = 0.5f;
    AddImage(frame, {400, 400});
    AddImage(Root(), {200, 200}, {0, -600}).sprite = Sprites::Get("heart");
    // In gray, a sprite keeps its own light and loses the tint.
    Image& grayHeart = AddImage(Root(), {200, 200}, {300, -600}, Red);
    grayHeart.sprite = Sprites::Get("heart");
    grayHeart.desaturated = true;
    AddImage(Root(), {200, 200}, {-300, -600}, Red).sprite = Sprites::Get("heart");

    const platform::Picture picture = Screenshot();
    EXPECT_THAT(PixelAt(picture, Pixel({350, -560})), LooksLike(colors::White));
    EXPECT_THAT(PixelAt(picture, Pixel({-250, -560})), LooksLike(Red));
    // Most points lie close to an edge. The quarter fill of the image centred on 0 covers -100 to
    // -50, so -60 is lit and -40 is not. The clockwise quarter is the top right one. The mask cuts
    // its 400-wide child at 100, and the group's alpha turns 255 into 128.
    const std::pair<Vec2, int> expected[] = {{{-300, 690}, 255}, {{-390, 690}, 0},  {{-60, 600}, 255},
                                             {{-40, 600}, 0},    {{390, 690}, 255}, {{250, 650}, 0},
                                             {{350, 550}, 0},    {{90, 0}, 128},    {{110, 0}, 0},
                                             {{50, -560}, 255},  {{60, -660}, 0}};
    for (const auto& [point, red] : expected)
        EXPECT_NEAR(RedAt(picture, point), red, 2) << point.x << ", " << point.y;
}

TEST_F(CanvasDrawing, CardsShareBatchesWithoutLosingTheirOrder) {
    // Cards are 120 high and 140 apart, so none overlaps another and their 36 graphics can be
    // grouped by kind without changing the picture.
    for (int i = 0; i < 12; ++i) {
        Object& card = AddImage(Root(), {900, 120}, {0, 140 * i - 800}, colors::Black).GetObject();
        AddImage(card, {100, 100}, {-380, 0}).sprite = Sprites::Get(i % 2 ? "star" : "crown");
        AddText(card, "Card");
    }
    Screenshot();
    EXPECT_EQ(PerLaunch<Painter>().DrawCount(), 3);

    // This box lies over the first card's sprite, so it may not join the earlier boxes: drawn with
    // them, it would end up beneath the sprite.
    AddImage(Root(), {120, 120}, {-380, -800}, colors::Black);
    const platform::Picture picture = Screenshot();
    EXPECT_EQ(RedAt(picture, {-380, -800}), 0);
    EXPECT_EQ(RedAt(picture, {-380, -660}), 255);
}

// A picture cropped to cover its rectangle, as a backdrop wider than the screen is, keeps on the device only
// the columns that show, with a margin, and shows them where the whole picture would have them. A wider
// rectangle has the picture read again with the columns it now shows.
TEST_F(CanvasDrawing, APictureCroppedToItsRectangleKeepsOnlyWhatShows) {
    constexpr int Width = 1024, Height = 256;
    std::vector<std::uint8_t> rgba(Width * Height * 4, 255);
    // Red rises by one every four columns, from 0 to 255 across the picture, so a pixel's red
    // tells which column it came from.
    for (std::size_t at = 0; at < rgba.size(); at += 4)
        rgba[at] = static_cast<std::uint8_t>(at / 4 % Width / 4);
    // The inner parentheses keep the commas in the braces from splitting the macro's argument.
    ASSERT_TRUE((platform::Picture{{Width, Height}, rgba}.SavePng(folder / "wide.png")));
    Image& image = AddImage(Root(), {400, 400});
    image.sprite = Sprites::Of(gpu::Texture::FromPng(folder / "wide.png"));
    image.fit = Image::Fit::Cover;
    const auto held = [] {
        std::vector<std::string> textures;
        // Cropping leaves the height at 256, so the texture is found by it. A cut still held from
        // the case before would show up as a second entry.
        for (const MemoryUse::Line& line : MemoryUse::Owners())
            if (line.owner.find(" x 256 ") != std::string::npos) textures.push_back(line.owner);
        return textures;
    };

    // The whole would lie over 1600 x 400, so the middle quarter shows: red 96 to 160 from left to right.
    struct Case {
        float width;
        std::vector<std::string> held;
    };
    // At 400 wide, 400 / 1600 of the 1024 columns show, which is 256, and 32 more for the margin
    // make 288. At 1000 wide it is 640 + 32 = 672.
    for (const auto& [width, textures] :
         {Case{400, {"texture 288 x 256 rgba"}}, {1000, {"texture 672 x 256 rgba"}}}) {
        SCOPED_TRACE(width);
        CanvasRect::Of(image.GetObject()).SetSizeDelta({width, 400});
        const platform::Picture picture = Screenshot();
        for (const float x : {-0.48f * width, -0.25f * width, 0.0f, 0.25f * width, 0.48f * width})
            EXPECT_NEAR(RedAt(picture, {x, 0}), 128 + x / 1600 * 256, 2) << x;
        EXPECT_EQ(held(), textures);
    }
}

/// Paints a box over its bounds, and then fails.
class HalfPainted final : public Graphic {
public:
    void Paint(Painter& painter, const Rect& bounds) const override {
        if (painter.Begin({}, bounds)) {
            const auto corner = [&](Vec2 point) { return painter.Vertex(point, color); };
            painter.Quad(corner(bounds.min), corner({bounds.max.x, bounds.min.y}), corner(bounds.max),
                         corner({bounds.min.x, bounds.max.y}));
        }
        throw std::runtime_error("a faulty graphic");
    }
};

// Canvases are painted while the camera's picture is drawn, and drawn over it in their turn. One that fails
// halfway shows nothing of itself, not even in another canvas's turn.
TEST_F(CanvasDrawing, ACanvasThatFailsHalfwayShowsNothingAndTheOthersStayOverTheCamera) {
    constexpr Color Green{0, 1, 0}, Blue{0, 0, 1};
    NewObject().Add<Camera>().backgroundColor = Green;
    // This image paints without fault, but it shares the failing canvas and must vanish with it,
    // leaving the camera's green.
    AddImage(Root(), {300, 300}, {-200, 0}, colors::White);
    AddRect(Root(), {600, 300}).GetObject().Add<HalfPainted>().color = Red;
    Object& front = NewObject("FrontCanvas").Add<Canvas>(1).GetObject();
    AddImage(front, {200, 200}, {200, 0}, Blue);

    const platform::Picture picture = Screenshot();
    EXPECT_THAT(PixelAt(picture, Pixel({-200, 0})), LooksLike(Green));
    EXPECT_THAT(PixelAt(picture, Pixel({0, 0})), LooksLike(Green));
    EXPECT_THAT(PixelAt(picture, Pixel({200, 0})), LooksLike(Blue));
    EXPECT_THAT(PixelAt(picture, Pixel({0, 400})), LooksLike(Green));
    EXPECT_GE(FaultCount(), 1);
    expectedFaults = FaultCount();
}

// A frame drawn with no window to show it in must still be done with, as a shown one is, or the drawing
// library keeps every frame's draws queued: a loading board grew the heap by 6 MB in a second that way.
TEST_F(CanvasDrawing, FramesDrawnWithNothingToShowThemHoldNothingOnceDrawn) {
    for (int i = 0; i < 12; ++i) {
        Object& card = AddImage(Root(), {900, 120}, {0, 140 * i - 800}, colors::Black).GetObject();
        AddImage(card, {100, 100}, {-380, 0}).sprite = Sprites::Get("star");
        AddText(card, "Card");
    }
    drawing = App::Drawing::On;
    // The first frames may allocate things that stay, so the heap is measured after them; the next
    // 120 must then add less than 1 MiB.
    Step(30);
    const std::int64_t before = MemoryUse::HeapInUse();
    Step(120);
    EXPECT_LT(MemoryUse::HeapInUse() - before, 1 << 20);
}

}  // namespace
}  // namespace fivelane
