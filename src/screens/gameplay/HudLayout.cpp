/*
 * Builds the board shown during a run as a tree of kit nodes, and the crown track that the HUD
 * places in its top bar. `HudLayout` joins the pieces, and each piece binds its live parts into
 * `GameplayHud` or `GameplayWnd`, so the boards later work through those members. `Enters` motions
 * play when a node is shown, while `Beats` motions wait until their animator is asked. Parts that
 * appear only at certain moments are built hidden.
 */
#include "screens/gameplay/GameplayWnd.h"
#include "screens/gameplay/Layouts.h"

namespace fivelane {
namespace {

using namespace kit;
using enum Ease;

// Shared by the tips and the fever flag. Both put their middle this far above the bottom edge, so
// a change moves them together.
constexpr float TipHeight = 190;
constexpr Color Ember = Color::Hex(0xFF7A2E);

// Starts at `peak` at once, with no build-up, and eases back to normal size. A beat with 1.16 thus
// begins 16% too large and has settled after 0.18 s.
Motion Punch(float peak) { return {.seconds = 0.18f, .scale = {{0, peak}, {0.18f, 1, OutQuad}}}; }

// Rises in 0.1 s and sinks over the remaining 0.4 s. The first and last keys are both 1, so the
// loop has no jump.
Motion Throb(float peak) {
    return {.seconds = 0.5f, .scale = {{0, 1}, {0.1f, peak, OutQuad}, {0.5f, 1, InOutSine}}, .loops = true};
}

// `OutBack` runs past its target before it settles. From 2.6 the node therefore shrinks to
// slightly under its normal size and then returns to 1.
Motion PopIn(float from) { return {.seconds = 0.45f, .scale = {{0, from}, {0.45f, 1, OutBack}}}; }

/// Readable over any sky.
Node Shadowed(Node text) { return text.Outline(5, theme::Ink).Glow(9, theme::Ink.WithAlpha(0.6f)); }

Node Score(GameplayHud& hud) {
    const Node number = Literal("0", theme::Score).FontSize(76).AlignRight().Size(250, 100);
    const Node pops = Stack().Size(250, 70).At(anchor::TopRight, {0, -140}).Do([&hud](Object& home) {
        // The pop stays a description here. The callback holds it by value and builds it onto each
        // object it is handed, so it still works after this function has returned. `hud` is held
        // by reference and must outlive the tree.
        const Node pop = Shadowed(Literal("", theme::Shout).FontSize(58)).AlignRight().Cover();
        hud.addScore.emplace(home, "addScore", [pop](Object& copy) { pop.BuildOn(copy); });
        hud.gainColor = theme::Gold;
        hud.lossColor = theme::Red;
    });
    // The binding follows `Beats`, so the bound text and the animator that punches it sit on one
    // object. The pops are a sibling and do not scale with the number.
    return Stack(Beats(Shadowed(number).At(anchor::Right), Punch(1.16f)).BIND(hud.currentScore), pops)
        .Size(250, 100)
        .Bind(hud.songWidgets);
}

// Takes the same right-hand place in the top bar as the score. `CoinLevelShow` and `songWidgets`
// are separate handles, so that one can be hidden while the other shows.
Node CoinHeader(GameplayHud& hud) {
    const Node count =
        Beats(Shadowed(Literal("0", theme::Score)).FontSize(80).Tint(theme::Gold), Punch(1.25f));
    return Row({.gap = 18}, Icon("coin", 72), Node(count).BIND(hud.coinCount))
        .Height(100)
        .BIND(hud.CoinLevelShow);
}

Node TopBar(GameplayHud& hud) {
    const Node pause = PlateButton("pause").Sends(GameMessageType::GAME_PAUSE).BIND(hud.PauseBtn);
    // The component bound here is also the source from which the pause and revive boards copy
    // their own tracks when they open.
    const Node track = Stack(CrownTrackLayout().BIND(hud.track))
                           .On(theme::Glass)
                           .Tint(theme::Ink.WithAlpha(0.94f))
                           .Padding({34, 8, 44, 8});
    return SafeArea(Stack(Node(pause).At(anchor::Left), track, Score(hud).At(anchor::Right),
                          CoinHeader(hud).At(anchor::Right))
                        .Height(theme::HeaderHeight)
                        .Across(anchor::Top, 0, theme::Margin));
}

Node FeverBar(GameplayHud& hud) {
    constexpr theme::Surface Burning{.gradient = Gradient{theme::Gold, Ember, theme::Downward},
                                     .radius = Image::Round,
                                     .glow = {26, theme::Gold.WithAlpha(0.6f)}};
    const Node gauge = ProgressBar(theme::Progress, Image::Fill::Upward).Size(20, 400);
    const Node flame = Icon("flame", 64, theme::Gold).At(anchor::Top, {0, 78});
    // As tall as the gauge and four units wider, so the burning bar hides the gauge beneath it
    // while it is shown.
    const Node full = Stack(Enters(flame, Throb(1.25f))).On(Burning).Size(24, 400);
    // The negative insets take the glass beyond the 64 by 400 box, because the small flame sits
    // above the top of the bar.
    return Stack(Panel(theme::Glass).Cover({4, -80, 4, -18}),
                 Icon("flame", 44, theme::Quiet).At(anchor::Top, {0, 62}), Node(gauge).BIND(hud.LanBg),
                 Node(full).Hidden().BIND(hud.HuangBg))
        .Size(64, 400)
        .Bind(hud.songWidgets);
}

Node ShieldCount(GameplayHud& hud) {
    // Only the number carries the motion, so a change of count leaves the icon and the plate
    // still.
    const Node count = Beats(Literal("0").FontSize(44), Punch(1.8f)).BIND(hud.ShieldNumberTxt);
    return Row({.gap = 10, .padding = {20, 0, 28, 0}}, Icon("shield", 48, theme::Cyan), count)
        .On(theme::Glass)
        .Height(80)
        .BIND(hud.ShieldGameplayGo);
}

Node Tips(GameplayHud& hud) {
    // Grows from nothing to 1.5 in 0.2 s and is back at normal size by 0.5 s. The fade begins only
    // then and lasts the final second, so the text is fully visible while it moves.
    const Motion popAndFade{.seconds = 1.5f,
                            .scale = {{0, 0}, {0.2f, 1.5f, OutQuad}, {0.5f, 1, OutQuad}},
                            .alpha = {{0.5f, 1}, {1.5f, 0, OutQuad}}};
    const auto tip = [&hud](Node text, Color color) {
        return text.FontSize(68).Tint(color).Glow(11, color.WithAlpha(0.45f)).Hidden().Bind(hud.TipChildren);
    };
    const Node all =
        Stack(tip(Literal("", theme::Shout), theme::White), tip(Label("good", theme::Shout), theme::Cyan),
              tip(Label("miss", theme::Shout), theme::Red));
    // One animator on the parent serves all three texts, whichever of them is shown. The middle
    // pivot makes the tip grow about its own centre.
    return Beats(Node(all).Size(680, 100).At(anchor::Bottom, {0, TipHeight}).Pivot(anchor::Middle),
                 popAndFade)
        .BIND(hud.Tips);
}

/// Light that comes in from the screen's edges.
Node EdgeLight(Color color, float reach) {
    // `inward` is the horizontal direction of the gradient: 1 runs right from the left edge and -1
    // runs left from the right edge. Both strips are thus strongest at the screen's border and
    // clear on the inside.
    const auto side = [=](Vec2 edge, float inward) {
        return Panel({.gradient = Gradient{color, color.WithAlpha(0), {inward, 0}}, .radius = 0})
            .Width(reach)
            .FillHeight()
            .At(edge);
    };
    return Stack(side(anchor::Left, 1), side(anchor::Right, -1)).Cover();
}

Node FeverFlag(GameplayHud& hud) {
    // A copy, so that the capitals stay with this word and do not reach other users of `Shout`.
    theme::Type blazing = theme::Shout;
    blazing.capitals = true;
    const Node word = Label("fever", blazing)
                          .FontSize(112)
                          .Shaded({theme::Gold, Ember, theme::Downward})
                          .Glow(18, Ember.WithAlpha(0.7f));
    // The throb sits on the word and the pop-in on this node around it. Each motion sets its own
    // object's scale outright, so two on one node would overwrite each other. Nested, they
    // multiply.
    const Node flag = Stack(Enters(word, Throb(1.1f))).Size(860, 140).At(anchor::Bottom, {0, TipHeight});
    // Begins and ends at 0.6 for a loop without a jump. With the light's own alpha of 0.5, the
    // edges swing between 0.3 and 0.5.
    const Motion flicker{
        .seconds = 0.5f, .alpha = {{0, 0.6f}, {0.1f, 1, OutQuad}, {0.5f, 0.6f, InOutSine}}, .loops = true};
    return Stack(Enters(EdgeLight(Ember.WithAlpha(0.5f), 110), flicker),
                 Enters(Node(flag).Pivot(anchor::Middle), PopIn(2.6f)))
        .Cover()
        .Hidden()
        .BIND(hud.fever);
}

Node ShieldFrame(GameplayHud& hud) {
    // Stays at full strength for the first 0.1 s, then fades to nothing by 0.6 s.
    const Motion flash{.seconds = 0.6f, .alpha = {{0.1f, 1}, {0.6f, 0, OutQuad}}};
    const Node emblem = Icon("shield", 220, theme::White.WithAlpha(0.85f)).Offset({0, 280});
    return Beats(Stack(EdgeLight(theme::Red.WithAlpha(0.85f), 220), emblem).Cover(), flash)
        .Hidden()
        .BIND(hud.frameAni);
}

/// The countdown's steps 2, 1 and 0 read 3, 2 and 1.
Node StartDigits(GameplayHud& hud) {
    // Each digit lands from 1.7 times its size within 0.22 s, holds, and is invisible again at 0.6
    // s.
    const Motion strike{.seconds = 0.6f,
                        .scale = {{0, 1.7f}, {0.22f, 1, OutBack}},
                        .alpha = {{0, 0}, {0.08f, 1}, {0.42f, 1}, {0.6f, 0}}};
    const auto digit = [&](const char* text, Color color) {
        return Enters(Literal(text, theme::Score).FontSize(280).Glow(40, color.WithAlpha(0.8f)), strike)
            .Hidden();
    };
    // The order matters, because a step is the child's index: step 2 picks the third child, which
    // reads 3.
    return Stack(digit("1", theme::Cyan), digit("2", theme::Violet), digit("3", theme::Pink))
        .At(anchor::Middle, {0, 400})
        .BIND(hud.StartNumber);
}

}  // namespace

Node CrownTrackLayout() {
    return Own<CrownTrack>([](CrownTrack& track) {
        const Node lit = Stack(Light(120, theme::Gold.WithAlpha(0.55f)), Icon("crown", 52, theme::Gold));
        // All three markers are copies of this one and start at the left end. Each holds a hidden
        // lit crown that pops in when it is shown.
        const Node marker = Icon("crown", 52, Color::Hex(0x8479CC))
                                .Holding({Enters(lit, PopIn(3.2f)).Hidden()})
                                .At(anchor::Left)
                                .Pivot({0.5f, 0.42f})
                                .Bind(track.Trophys);
        return Stack(ProgressSlider().Height(14).BIND(track.GameSchedule), Nodes(3, marker))
            .Size(CrownTrack::Length, 64);
    });
}

Node HudLayout(GameplayWnd& board) {
    GameplayHud& hud = board.hud;
    // Every panel made here joins `gameplayAnims`, so the board can slide them together. Each
    // covers the screen, whatever the size of its content.
    const auto panel = [&board](Node node, Slide slide) {
        return node.SlidesOnRequest(slide).Bind(board.gameplayAnims);
    };
    const Node left = SafeArea(FeverBar(hud).At(anchor::TopLeft, {theme::Margin - 4, -270}));
    const Node overlay = Stack(FeverFlag(hud), ShieldFrame(hud), Tips(hud),
                               SafeArea(ShieldCount(hud).At(anchor::TopRight, {-theme::Margin, -280})));
    // The left panel is bound a second time so that it can also be moved alone. The start digits
    // are outside the panels and do not take part in the slides.
    return Stack(panel(Node(overlay).Cover(), Slide::Fade), panel(Stack(TopBar(hud)).Cover(), Slide::FromTop),
                 panel(Stack(left).Cover(), Slide::FromLeft).BIND(board.gameplayMoveLeft), StartDigits(hud))
        .Cover();
}

}  // namespace fivelane
