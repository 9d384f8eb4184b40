/*
 * Builds the widgets that show balances, prices, progress and waiting. Most are plain compositions
 * of the basic nodes that name a main part, through which the owner later changes the number or
 * the fill. Two small components add behaviour: one derives a countdown's digit from its ring, the
 * other plays a beat when a text changes. The rings share Arc, and the slider and the countdown
 * attach their component to the parent of the main part.
 */
#include "ui/kit/Displays.h"

#include "engine/canvas/Controls.h"
#include "ui/kit/Motion.h"
#include "ui/widgets/EffectWidgets.h"
#include "ui/widgets/Visibility.h"

namespace fivelane::kit {
namespace {

// Keeps no clock of its own: whoever drives the ring's fillAmount drives the digit. The ring has
// to be set before the first frame.
class CountdownDigit final : public Component {
public:
    explicit CountdownDigit(int seconds) : seconds(static_cast<float>(seconds)) {}

    Ref<Image> ring;

private:
    // Fills in the number at the start, so that the empty text isn't what shows first.
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override {
        // Rounds up, so the last second shows 1 and 0 appears only when the ring is empty. With 5
        // seconds and half the ring left, 2.5 becomes 3.
        const int left = static_cast<int>(std::ceil(Clamp01(ring->fillAmount) * seconds));
        GetObject().GetInTree<Text>()->SetText(std::to_string(left));
    }

    float seconds;
};

/// Plays its text's beat when the text changes in view.
class BeatOnChange final : public Component {
    // Forgetting the old text keeps a change made while the object was disabled from playing a
    // beat.
    void OnEnable() override { shown.reset(); }
    void OnLateFrame() override {
        const std::string& text = GetObject().Require<Text>().GetText();
        // The exchange stores the new text and yields the old one, which is empty on the first
        // look. So "0" appearing plays nothing, and "0" turning into "5" does.
        if (shown != text && std::exchange(shown, text)) Beat(GetObject());
    }

    std::optional<std::string> shown;
};

Node Arc(float size, const theme::Surface& surface) {
    return Panel(surface).Cover().Set<Image>([=](Image& image) {
        // The stroke is 6% of the size but at least 10 units: 18 for a ring of 300, and 10 rather
        // than 7.2 for one of 120.
        image.ringWidth = std::max(size * 0.06f, 10.0f);
        image.fill = Image::Fill::Clockwise;
    });
}

}  // namespace

Node Counter(std::string icon, Color tint, Nodes trailing) {
    const Motion jump{.seconds = 0.35f, .scale = {{0, 1.35f}, {0.35f, 1, Ease::OutBack}}};
    // Trailing nodes sit flush with the pill's end; without them the number needs the room.
    const float endPadding = trailing.empty() ? 34 : 0;
    return Row({.gap = 12, .padding = {24, 0, endPadding, 0}}, Icon(std::move(icon), 52, tint),
               Beats(Literal("0"), jump).FillWidth().With<BeatOnChange>(), trailing)
        .MainPart("Text")
        .On(theme::Glass)
        .Height(80)
        .MinWidth(200);
}

Node Amount(std::string icon, std::string number, float size) {
    return Row({.gap = size * 0.28f, .justify = Center}, Icon(std::move(icon), size * 1.2f),
               Literal(std::move(number)).FontSize(size))
        .MainPart("Text");
}

Node Badge(std::string key, Color color) {
    // Green stands in for brightness: above 0.7 the pill counts as light and takes dark text,
    // otherwise white.
    const bool light = color.g > 0.7f;
    return Stack(Label(std::move(key), theme::Tag).Tint(light ? theme::Ink : theme::White))
        .MainPart("Text")
        .Padding({30, 7})
        .On({.color = color, .radius = Image::Round});
}

Node InUseMark() {
    return Row({.gap = 10, .justify = Center}, Icon("check", 36, theme::Cyan),
               Label("in_use", theme::Tag).Tint(theme::Cyan))
        .MainPart("Text");
}

Node Swatch(float size) {
    constexpr theme::Surface Paint{.gradient = Gradient{theme::White, Color::Hex(0x9A94C0), theme::Downward},
                                   .radius = Image::Round,
                                   .border = {4, theme::White.WithAlpha(0.35f)},
                                   .glow = {22, theme::White.WithAlpha(0.25f)}};
    // The gleam scales with the drop: at size 100 it is 21 wide, moved 23 right and 19 down from
    // the top left corner.
    const Node gleam =
        Dot(size * 0.21f, theme::White.WithAlpha(0.55f)).At(anchor::TopLeft, Vec2(0.23f, -0.19f) * size);
    return Stack(gleam).On(Paint).Size(size);
}

Node Stat(Node value, std::string captionKey) {
    return Column({.gap = 6}, value.FontSize(56), Label(std::move(captionKey), theme::Caption)).FillWidth();
}

Node Crowns(float size) {
    return Own<UICrownList>([size](UICrownList& list) {
        const Node lit = Icon("crown", size, theme::Gold).Bind(list.crownObjects);
        // Three copies of one pair. The unlit crown lies beneath, so it shows wherever the lit one
        // over it is off.
        return Row({.gap = size * 0.1f}, Nodes(3, Stack(Icon("crown", size, theme::Unlit), lit)));
    });
}

Node ProgressBar(const theme::Surface& fill, Image::Fill way) {
    return Stack(Panel(fill).Cover().Named("Fill"))
        .On(theme::Track)
        .Height(18)
        .FillWidth()
        .MainPart("Fill")
        .Set<Image>([way](Image& image) {
            image.fill = way;
            // Starts empty until the owner sets a share.
            image.fillAmount = 0;
        });
}

Node ProgressSlider(const theme::Surface& fill) {
    return ProgressBar(fill).Passive().Set<Image>(
        [](Image& image) { image.GetObject().Parent()->Add<Slider>().fill = image; });
}

Node ProgressRing(Node middle, float size) {
    // Later children lie on top, so the order is track, ring, middle. Only the moving arc is named
    // "Ring", which tells it from the track.
    return Stack(Arc(size, theme::Track), Arc(size, theme::Progress).Named("Ring"), middle)
        .MainPart("Ring")
        .Size(size);
}

Node CountdownRing(int seconds, float size) {
    return ProgressRing(Literal("", theme::Score).FontSize(size * 0.46f), size)
        .Set<Image>(
            [seconds](Image& ring) { ring.GetObject().Parent()->Add<CountdownDigit>(seconds).ring = ring; });
}

Node Spinner(float size) {
    // Counted in frames, not seconds: a full turn takes about 51 frames.
    constexpr float DegreesPerFrame = -7;
    const Node arc = Arc(size, theme::Progress).Do([](Object& object) {
        auto& waiting = object.Add<WaitingAnim>();
        waiting.fillImage = object.Require<Image>();
        waiting.rotors = {{object, DegreesPerFrame}};
    });
    return Stack(Arc(size, theme::Track), arc).Size(size);
}

}  // namespace fivelane::kit
