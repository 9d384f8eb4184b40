#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "screens/loading/LoadingWnd.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

constexpr float DiscSize = 460, RingSize = 520;
/// From the disc's middle to the edge of its dark rim.
constexpr float DiscReach = RingSize / 2 + 18;
/// Above the canvas's middle, where the backdrop has its sun on a phone.
constexpr float DiscHeight = 90;
/// Between the rim and the song's name: as much as a phone gives, and no less than a narrow window needs.
constexpr float CaptionGap = 72, TightGap = 40;
constexpr float ProgressLift = 254;
/// The backdrop picture's own size; on a phone its height spans the screen and its middle is seen.
constexpr Vec2 BackdropSize{2160, 1920};
constexpr float RippleSeconds = 0.7f;

/// Rings that spread from the disc like sound, so that the board lives while the progress stands still.
Node Ripples() {
    // Each ring ends where the next begins, so the loop has no seam.
    const auto ring = [](Vec2 scale, Vec2 alpha) {
        const Node band = Panel({.color = theme::Pink, .radius = Image::Round}).Set<Image>([](Image& image) {
            image.ringWidth = 5;
        });
        return Enters(Node(band).Cover(), {.seconds = RippleSeconds,
                                           .scale = {{0, scale.x}, {RippleSeconds, scale.y}},
                                           .alpha = {{0, alpha.x}, {RippleSeconds, alpha.y}},
                                           .loops = true});
    };
    return Stack(ring({1, 1.25f}, {1, 0.45f}), ring({1.25f, 1.5f}, {0.45f, 0.15f}),
                 ring({1.5f, 1.75f}, {0.15f, 0}))
        .Cover();
}

Node Caption(Node title, Node detail) {
    return Column({.gap = 12}, title.FontSize(76).Ellipsis(), detail.FontSize(42).Tint(theme::White))
        .Width(theme::DialogWidth)
        .Spill()
        .At(anchor::Top, {0, -RingSize / 2 - CaptionGap - DiscReach});
}

/// The backdrop covers the screen, so wherever the screen is wider or taller than the picture allows, its sun
/// is drawn larger. The disc, the head's first child, grows with it to keep it hidden, and the caption, the
/// second, stays under the disc and above the progress: where the window is too low for both, the disc grows
/// only as far as the caption still fits, which leaves at most an edge of the sun beside it.
class FitsTheWindow final : public Component {
public:
    /// `progress` is bound once the board is built.
    explicit FitsTheWindow(std::shared_ptr<const Ref<Object>> progress) : progress(std::move(progress)) {}

private:
    void OnLateFrame() override {
        const Vec2 canvas = Canvas::Of(GetObject()).Size();
        CanvasRect& caption = CanvasRect::Of(GetObject().Child(1));
        const float captionHeight = caption.Size().y;
        if (canvas == shownFor && captionHeight == shownCaption) return;
        shownFor = canvas;
        shownCaption = captionHeight;

        const float sun = std::max({canvas.x / BackdropSize.x, canvas.y / BackdropSize.y, 1.0f});
        // Heights from the canvas's middle, y up; the disc's middle sits at DiscHeight x growth.
        const float progressTop =
            -canvas.y / 2 + ProgressLift + (*progress ? CanvasRect::Of(**progress).Size().y : 0);
        const float below = DiscReach - DiscHeight;  // from the disc's middle down to its rim, at growth 1
        const auto mostGrowth = [&](float gap) {
            return (-progressTop - gap - captionHeight - TightGap) / below;
        };
        const float gap = mostGrowth(CaptionGap) >= sun ? CaptionGap : TightGap;
        const float top = canvas.y / 2 - theme::Margin;
        const float growth = std::max(std::min({sun, mostGrowth(gap), top / (DiscReach + DiscHeight)}), 1.0f);

        Object& disc = GetObject().Child(0);
        disc.transform.SetLocalScale(growth);
        CanvasRect::Of(disc).SetPosition({0, DiscHeight * (growth - 1)});
        // The caption was laid out CaptionGap under the rim of a disc that has not grown.
        if (!captionAt) captionAt = caption.Position();
        caption.SetPosition(*captionAt + Vec2{0, -below * (growth - 1) + CaptionGap - gap});
    }

    std::shared_ptr<const Ref<Object>> progress;
    Vec2 shownFor{};
    float shownCaption = -1;
    std::optional<Vec2> captionAt;
};

using ProgressGroup = std::shared_ptr<Ref<Object>>;

Node Head(Node disc, Node caption, const ProgressGroup& progress) {
    const Node ring = Dot(2 * DiscReach, theme::Ink).Glow(50, theme::Pink.WithAlpha(0.6f)).Spill();
    return Stack(Stack(Ripples(), ring, disc).Cover(), caption)
        .Size(RingSize)
        .At(anchor::Middle, {0, DiscHeight})
        .With<FitsTheWindow>(progress);
}

/// The cover turns like a record inside the ring of the progress.
Node SongHead(LoadingWnd& board, const ProgressGroup& progress) {
    const Node cover = Artwork(DiscSize, "0").Radius(Image::Round).Do([&board](Object& object) {
        board.rotateTrans.push_back({object, 1, -360});
    });
    return Head(ProgressRing(Node(cover).BIND(board.SongCover), RingSize).BIND(board.loadingFillImage),
                Caption(Literal("", theme::Shout).BIND(board.SongName),
                        Literal("", theme::Caption).BIND(board.SongAuthor)),
                progress);
}

/// Its ring turns by itself, since a DIY song reports no progress while it is analysed.
Node PlainHead(std::string icon, const theme::Surface& surface, std::string titleKey,
               const ProgressGroup& progress) {
    const Node disc = Stack(Icon(std::move(icon), 280)).On(surface).Radius(Image::Round).Size(DiscSize);
    return Head(Stack(Spinner(RingSize), disc),
                Caption(Label(std::move(titleKey), theme::Shout), Literal("")), progress);
}

Node Progress(LoadingWnd& board) {
    return Column({.gap = 22},
                  Row({.justify = Stretch}, Label("loading...", theme::Caption).FontSize(36),
                      Literal("").BIND(board.loadingProgressTxt)),
                  ProgressSlider().BIND(board.loadingSlider))
        .Width(640)
        .At(anchor::Bottom, {0, ProgressLift});
}

}  // namespace

void AddLoadingBoard() {
    auto& board = AddBoard<LoadingWnd>();
    board.back = board.GetObject().Add<LoadingBack>();
    const Node home = SecondaryButton("home", "home").BIND(board.back->BackBtn).Hidden();
    const auto progress = std::make_shared<Ref<Object>>();
    Stack(Picture(0, 0, "night_road", Image::Fit::Cover).Cover().BIND(board.whitePlaneImage),
          Panel(theme::Dusk).Cover(), SongHead(board, progress).BIND(board.loadingObject),
          PlainHead("waveform", theme::Banner, "play_my_song", progress).BIND(board.diyHead),
          PlainHead("coin", theme::Action, "coin_level", progress).BIND(board.coinLoadHead),
          Progress(board).Do([progress](Object& group) { *progress = group; }),
          Node(home).At(anchor::Bottom, {0, 80}))
        .On(theme::Backdrop)
        .Cover()
        .Blocking()
        .Slides(Slide::Fade)
        .BuildUnder(board.GetObject());
}

}  // namespace fivelane
