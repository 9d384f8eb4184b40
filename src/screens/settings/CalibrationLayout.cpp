/*
 * Builds the slider page or the tapping page, depending on the `CalibrationStyle`, and puts its
 * panel into `AdjusctMusicWnd`. Both pages share `Road`, which binds the viewport, target, line
 * and tap mark that `CalibrationPanel` moves, and `Readout`, which shows and steps the offset. The
 * buttons call the panel directly, while the panel moves the bound parts every frame. The window
 * sees only the `CalibrationPanel` base, so it treats both styles alike.
 */
#include "engine/tween/Tween.h"
#include "screens/settings/Calibration.h"
#include "screens/settings/SettingsBoards.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

// Seconds added to the offset by one press of a step button.
constexpr float FineStep = 0.01f, CoarseStep = 0.1f;
constexpr float NoteSize = 104;

constexpr theme::Surface RoadFace{.gradient = Gradient{theme::Ink, theme::Indigo, theme::Downward},
                                  .border = {3, theme::Violet.WithAlpha(0.55f)}};
constexpr theme::Surface NoteFace{.gradient = Gradient{theme::White, theme::Cyan, theme::Downward},
                                  .radius = Image::Round,
                                  .glow = {36, theme::Cyan.WithAlpha(0.7f)}};

// The fill has alpha 0, so only the border is seen and the falling line shows through.
Node Ring(float size) {
    return Panel({.color = theme::Cyan.WithAlpha(0), .radius = Image::Round, .border = {5, theme::Cyan}})
        .Size(size);
}

/// Centres a node on the top edge of the road, from where the panel moves it down.
Node Hanging(Node node) { return node.Across(anchor::Top).Pivot(anchor::Middle); }

Node Beam(Color color, float height) {
    // Hung by its middle, so the centre of the beam marks the time, whatever its height.
    return Hanging(Panel({.color = color, .radius = 0, .glow = {22, color.WithAlpha(0.6f)}}).Height(height));
}

void Flash(Image& light) {
    constexpr float Seconds = 0.45f;
    // Ends a flash that is still running, so that two tweens never write to the same light.
    tween::StopAll(light);
    // `share` runs from 0 to 1 while the light fades out and doubles in size: halfway, its alpha
    // is 0.5 and its scale 1.5.
    tween::Value(light, 0.0f, 1.0f, Seconds, [&light](float share) {
        light.color.a = 1 - share;
        light.GetTransform().SetLocalScale(Vec3(1 + share));
    }).InRealTime();
}

// The light starts at alpha 0 and shows only on `onHit`. Only the inner panel is bound to `m_img`,
// so the ring stays to mark the spot after the block has burst.
Node Block(MusicAdjustmentBlock& block) {
    const Node flash =
        Light(480, theme::Cyan.WithAlpha(0)).At(anchor::Middle).Set<Image>([&block](Image& light) {
            block.onHit.Subscribe(light, [&light] { Flash(light); });
        });
    return Stack(flash, Ring(NoteSize + 44), Panel(NoteFace).Size(NoteSize).BIND(block.m_img));
}

/// Five lanes, down which the line falls to `target`.
Node Road(CalibrationPanel& panel, Node target) {
    // Spacers and stripes alternate, beginning and ending with a spacer: four stripes between five
    // spacers make five lanes.
    Nodes lanes{Spacer()};
    for (int stripe = 0; stripe < 4; ++stripe) {
        lanes.push_back(Panel({.color = theme::Quiet.WithAlpha(0.16f), .radius = 0}).Width(3).FillHeight());
        lanes.push_back(Spacer());
    }
    // All three hang from the top of the node bound to `viewport`, because `Hang` measures their
    // depth as a share of that node's height.
    const Node field = Stack(Hanging(Stack(target)).BIND(panel.content),
                             Beam(theme::Gold, 5).BIND(panel.preLine), Beam(theme::Pink, 9).BIND(panel.line));
    return Stack(Row({}, lanes).Cover(), Node(field).Cover({3, theme::Corner}).BIND(panel.viewport))
        .On(RoadFace)
        .Fill();
}

Node Step(CalibrationPanel& panel, std::string name, std::string icon, float seconds) {
    // Keeps a reference to the panel, which must outlive the button. `AddDelay` goes through the
    // virtual `UpdateDelayByValue`, so on the slider page a step is clamped and moves the slider
    // too.
    return PlateButton(std::move(icon), theme::Raised).Named(std::move(name)).OnClick([&panel, seconds] {
        panel.AddDelay(seconds);
    });
}

/// The offset between its fine steps.
Node Readout(CalibrationPanel& panel) {
    return Row({.gap = theme::Spacing}, Step(panel, "Less", "minus", -FineStep),
               Literal("", theme::Score).FontSize(104).FillWidth().BIND(panel.delayText),
               Step(panel, "More", "plus", FineStep))
        .FillWidth();
}

Node SliderPage(PlovexMusicAdjustmentPanel& panel) {
    return Page(
        Header("music_timing", BackButton().Named("Back").OnClick([&panel] { panel.OnCancel(); })),
        Label("timing_slide_hint", theme::Body),
        Road(panel, Own<MusicAdjustmentBlock>(Block).BIND(panel.m_MusicAdjustmentBlock)), Readout(panel),
        SliderBar().BIND(panel.delaySlider),
        Row({.gap = theme::Spacing},
            SecondaryButton("reset").FillWidth(2).Named("Reset").OnClick([&panel] { panel.OnSetDefault(); }),
            PrimaryButton("save").FillWidth(3).Named("Save").OnClick([&panel] { panel.OnSave(); })),
        Gap(theme::Margin));
}

Node StepPage(AdjustMusicCom& panel) {
    // Shared by Back and Save: `AdjustMusicCom::Close` stores the offset, so leaving either way
    // keeps it.
    const auto close = [&panel] { panel.Close(); };
    return Page(Header("music_timing", BackButton().Named("Back").OnClick(close)),
                Label("timing_tap_hint", theme::Body), Road(panel, Ring(NoteSize)),
                Row({.gap = theme::Spacing}, Step(panel, "MuchLess", "chevron_down", -CoarseStep),
                    Readout(panel), Step(panel, "MuchMore", "chevron_up", CoarseStep)),
                PrimaryButton("save").Named("Save").OnClick(close), Gap(theme::Margin));
}

}  // namespace

void AddCalibrationBoard(CalibrationStyle style) {
    auto& board = AddBoard<AdjusctMusicWnd>(UiLayer::Dialogs);
    Node page = style == CalibrationStyle::Slider ? Own<PlovexMusicAdjustmentPanel>(SliderPage)
                                                  : Own<AdjustMusicCom>(StepPage);
    page.Slides(Slide::FromRight).BIND(board.panel).BuildUnder(board.GetObject());
}

}  // namespace fivelane
