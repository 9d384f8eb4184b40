/*
 * Builds the object trees of four boards and binds their parts to the fields that the windows
 * drive. Each builder adds its board first, because the layout needs the board's fields to bind
 * to, then describes the nodes and builds them under the board's object. Some parts start out
 * empty or hidden until the run needs them, such as the continue digits, which `ContinueWnd` fills
 * and switches on.
 */
#include "screens/gameplay/GameplayBoards.h"

#include "screens/gameplay/CarSwitcher.h"
#include "screens/gameplay/ContinueWnd.h"
#include "screens/gameplay/GameSetting.h"
#include "screens/gameplay/GameplayWnd.h"
#include "screens/gameplay/Layouts.h"
#include "screens/gameplay/PauseWnd.h"
#include "screens/gameplay/ReviveWnd.h"

namespace fivelane {
namespace {

using namespace kit;

void AddGameplayBoard() {
    // Constructing `GameplayWnd` also installs its `GameplayHud` as the `RunHud`, through the
    // initialiser of its `hud` field.
    auto& board = AddBoard<GameplayWnd>();
    Stack(HudLayout(board), PrepareLayout(board), SwitcherLayout().Bind(board.switcher),
          TrayLayout().Bind(board.tray), GuideLayout(board))
        .Cover()
        .BuildUnder(board.GetObject());
}

void AddPauseBoard() {
    auto& board = AddBoard<PauseWnd>();
    const Node countdown =
        Column({.gap = theme::Spacing}, Literal("", theme::Title).BIND(board.countDownTitle),
               Literal("", theme::Score).FontSize(240).BIND(board.countDownNum));
    Dialog(Label("paused", theme::Title), Stack(CrownTrackLayout().BIND(board.track)).Height(120),
           PrimaryButton("continue", "play").Sends(GameMessageType::GAME_RESUME).Named("ResumeBtn"),
           SecondaryButton("end_run", "flag").BIND(board.returnButton))
        .Holding({Node(countdown).SlidesOnRequest(Slide::Fade).BIND(board.myTxtAnim)})
        .BuildUnder(board.GetObject());
}

void AddContinueBoard() {
    auto& board = AddBoard<ContinueWnd>();
    const auto digit = [](Color light, float endAlpha) {
        // Grows from a fifth to full size while the alpha goes from 1 to `endAlpha`.
        // `CountDownAndDriveOn` switches the digit off and on for each count, so the swell plays
        // anew.
        const Motion swell{.scale = {{0, 0.2f}, {1, 1, Ease::OutCubic}}, .alpha = {{0, 1}, {1, endAlpha}}};
        return Enters(Literal("", theme::Score).FontSize(320).Glow(44, light.WithAlpha(0.8f)), swell)
            .Hidden();
    };
    // No dimmer: the player needs to see the road ahead.
    Stack(Light(720, theme::Ink.WithAlpha(0.8f)), digit(theme::Pink, 0.8f).BIND(board.Number),
          digit(theme::Cyan, 1).BIND(board.UnpauseNumber))
        .At(anchor::Middle, {0, 640})
        .Slides(Slide::Fade)
        .BuildUnder(board.GetObject());
}

/// The crashed car inside a ring of one segment a second.
Node ReviveRing(ReviveWnd& board) {
    // Were `CountFrom` 5, `Share` would be 0.2 and each arc would fill 0.165 of the circle, the
    // first turned by -6.3 degrees and the second by -78.3. The half gap centres one gap on the
    // starting angle. The fill stays above zero only while `Share` exceeds `GapShare`, so up to 28
    // segments.
    constexpr float Size = 480, Share = 1.0f / ReviveWnd::CountFrom, GapShare = 0.035f;
    const auto arc = [](const theme::Surface& surface, int place) {
        return Panel(surface)
            .Size(Size)
            .Turned(-360 * (static_cast<float>(place) * Share + GapShare / 2))
            .Set<Image>([](Image& image) {
                image.ringWidth = 22;
                image.fill = Image::Fill::Clockwise;
                image.fillAmount = Share - GapShare;
            });
    };
    Nodes arcs;
    for (int place = 0; place < ReviveWnd::CountFrom; ++place) {
        // Track and progress arc share one place and turn, and the progress arcs are bound to
        // `Jindu` in the order of their places.
        arcs.push_back(arc(theme::Track, place));
        arcs.push_back(arc(theme::Progress, place).Bind(board.Jindu));
    }
    return Stack(Light(Size, theme::Violet.WithAlpha(0.6f)), arcs, Picture(390, 260).BIND(board.CarImg));
}

void AddReviveBoard() {
    auto& board = AddBoard<ReviveWnd>();
    // The way to decline comes late, so it hangs under the card, where it moves nothing.
    const Node decline = Stack(QuietButton("no_thanks").BIND(board.noThanks),
                               QuietButton("replay").Hidden().BIND(board.PlayAgainBtn))
                             .Height(theme::TouchSize)
                             .Across(anchor::Bottom, -140);
    const Node card = DialogCard(Label("donotgiveupsecondchance", theme::Title), ReviveRing(board),
                                 Stack(CrownTrackLayout().BIND(board.track)),
                                 PrimaryButton("revive", "heart").BIND(board.ReviveBtn), decline);
    // Only the card slides; the dimmer is outside the animated node.
    Stack(BoardDimmer(), Node(card).Slides(Slide::Rise)).Cover().BuildUnder(board.GetObject());
}

}  // namespace

void AddGameplayBoards() {
    AddGameplayBoard();
    AddPauseBoard();
    AddContinueBoard();
    AddReviveBoard();
}

}  // namespace fivelane
