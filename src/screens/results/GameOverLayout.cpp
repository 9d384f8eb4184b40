/*
 * Builds the results board: one scrolling list of songs whose content is led by a tall head with
 * the score card and the action buttons. The head is built inside the list's content, and ListHead
 * pads the rows by the head's own height, so both scroll together without overlapping. Above the
 * card the head leaves a gap for the showroom. Crowns, counters and badges are bound to
 * GameOverWnd's fields, while their motions and delays are set here and have to fit one another.
 */
#include "engine/particles/ParticleSystem.h"
#include "screens/results/CountingText.h"
#include "screens/results/GameOverNextSong.h"
#include "screens/results/GameOverWnd.h"
#include "screens/songlist/HomeBars.h"
#include "screens/songlist/SongListLayout.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

/// The share of the screen's height that is left to the showroom.
constexpr float StageShare = 0.41f;
constexpr float CardHeight = 660, ButtonGap = 36, ListGap = 48;
// 660 + 36 + 48 makes 744 besides the button height. The sum must match what Head stacks above the
// songs: card, gap, buttons, gap.
constexpr float SummaryHeight = CardHeight + ButtonGap + theme::ButtonHeight + ListGap;

/// Lets the stage and the summary lead the list of songs, so that the whole page scrolls as one.
class ListHead final : public Component {
    void OnEnable() override {
        // On a canvas 2000 high the head is 820 of stage plus the summary. Size and padding take
        // the same value; a smaller padding would let the first songs run into the head.
        const float height = Canvas::Of(GetObject()).Size().y * StageShare + SummaryHeight;
        CanvasRect::Of(GetObject()).SetSizeDelta(Vertical, height);
        GetObject().GetInParents<RecyclingList>()->padding.top = height;
    }
};

Motion Land() {
    // Shrinks from 2.6 times its size to 1 and is fully visible after a quarter of the time;
    // OutBack carries it a little below 1 before it settles.
    return {.seconds = 0.3f, .scale = {{0, 2.6f}, {0.3f, 1, Ease::OutBack}}, .alpha = {{0, 0}, {0.075f, 1}}};
}

/// Keeps back until the numbers have nearly been counted.
Motion PopUpLate() { return {.seconds = 1.2f, .scale = {{0.9f, 0}, {1.2f, 1, Ease::OutBack}}}; }

Motion Pulse() {
    using enum Ease;
    return {
        .seconds = 1.3f, .scale = {{0, 1}, {0.65f, 1.03f, InOutSine}, {1.3f, 1, InOutSine}}, .loops = true};
}

Motion Point() {
    using enum Ease;
    return {.seconds = 0.9f, .rise = {{0, 0}, {0.45f, 24, InOutSine}, {0.9f, 0, InOutSine}}, .loops = true};
}

ParticleStyle Glints() {
    // Plays whenever it is enabled. It hangs under the lit crown, which is hidden at first, so
    // each crown sparks as it is shown.
    return {.playOnEnable = true,
            .duration = 0.1f,
            .delay = 0.1f,
            .burst = 14,
            .source = ParticleStyle::Source::Ring,
            .extent = {50, 40, 0},
            .spread = 90,
            .lifetime = {0.35f, 0.6f},
            .speed = {300, 640},
            .size = {34, 64},
            .startColor = theme::Gold,
            .drag = 4,
            .material = materials::Additive(colors::White, Material::Shape::Star)};
}

ParticleStyle Confetti() {
    // Each piece is opaque for three quarters of its life and then fades: one that lives 2 seconds
    // starts to fade at 1.5.
    return {.duration = 1.6f,
            .burst = 110,
            .rate = 24,
            .source = ParticleStyle::Source::Box,
            .extent = {440, 20, 0},
            .direction = axis::Up,
            .spread = 36,
            .lifetime = {1.8f, 2.8f},
            .speed = {700, 2500},
            .size = {20, 30},
            .spin = {-420, 420},
            .palette = {theme::Gold, theme::Cyan, theme::Pink},
            .colorOverLife = {{0, colors::White}, {0.75f, colors::White}, {1, colors::White.WithAlpha(0)}},
            .gravity = {0, -750, 0},
            .drag = 3,
            .facing = ParticleStyle::Facing::Tumbling,
            .aspect = 0.55f,
            .material = materials::Translucent()};
}

Node Crown(GameOverWnd& board, float size, float rise) {
    const Node lit = Stack(Light(size * 1.8f, theme::Gold.WithAlpha(0.4f)).At(anchor::Middle).Spill(),
                           Icon("crown", size, theme::Gold), Particles(Glints()));
    // The unlit crown stays in place and the lit one lands on top of it. Only the lit one is bound
    // to the board, so a crown that is not shown leaves its dark shape.
    return Stack(Light(size * 1.7f, theme::Ink.WithAlpha(0.7f)).Spill(), Icon("crown", size, theme::Unlit),
                 Enters(lit, Land()).Hidden().Bind(board.Crowns))
        .Offset({0, rise});
}

Node CrownRow(GameOverWnd& board) {
    return Row({}, Crown(board, 150, -6), Crown(board, 190, 16), Crown(board, 150, -6),
               Particles(Confetti()).BIND(board.SaHuaParticle))
        .At(anchor::Top, {0, 88});
}

Node Title(GameOverWnd& board) {
    Nodes marks = DifficultyMarks();
    for (Node& mark : marks) mark.Bind(board.HardLevel);
    return Column({.gap = 8, .align = Center},
                  Literal("", theme::Heading).FontSize(52).Ellipsis().FillWidth().BIND(board.LevelName),
                  Row({}, marks).BIND(board.hardFlag));
}

Node Honours(GameOverWnd& board) {
    // The score counts for 1 second after a delay of 0.15 and so ends at 1.15; the badges grow
    // from 0.9 to 1.2 seconds.
    const auto late = [](Node badge) { return Enters(std::move(badge), PopUpLate()); };
    const Node best = Row({.gap = 14}, Label("best", theme::Tag).Tint(theme::Quiet),
                          Literal("").FontSize(36).BIND(board.BestScore));
    const Node bonus =
        Row({.gap = 10, .padding = {24, 5}}, Label("end_road_bonus", theme::Tag).Tint(theme::Cyan),
            Amount("diamond", fmt::format("+{}", ExtraRewardDiamonds), 32).Tint(theme::Cyan))
            .On(theme::Raised);
    return Row({.gap = 16, .justify = Center}, best, late(Badge("new_best")).BIND(board.bestImage),
               late(Badge("full_combo", theme::Gold)).BIND(board.allComPic),
               late(bonus).BIND(board.extraReward))
        .Height(56);
}

Node ScoreCard(GameOverWnd& board) {
    // With 0.7 seconds after a delay of 0.6, the diamonds start while the score is still counting
    // and end at 1.3, just after its 1.15.
    const Node diamonds = Literal("").Tint(theme::Cyan).With<CountingText>(0.7f, 0.6f, "+");
    return Column({.justify = Center, .padding = {32, 112, 32, 40}}, Title(board), Spacer(),
                  Literal("", theme::Score).With<CountingText>(1.0f, 0.15f).BIND(board.ThisScore),
                  Honours(board), Spacer(2),
                  Row({.gap = 16}, Stat(Literal("").BIND(board.Completion), "completion"),
                      Stat(Literal("").BIND(board.Combe), "notes"),
                      Stat(Node(diamonds).BIND(board.AddDiamond), "coin")),
                  CrownRow(board))
        .On(theme::CardFace)
        .Height(CardHeight);
}

Node NextButton(GameOverNextSong& next) {
    const Node coinFace =
        Row({.gap = 14}, Icon("coin", 54), Label("coin_level", theme::ActionText)).BIND(next.CoinNext);
    const Node button =
        ButtonOf(theme::Action, {Label("next_song", theme::ActionText).BIND(next.FreeNext), coinFace})
            .Padding({32, 0})
            .FillWidth()
            .BIND(next.NextBtn);
    // The pulse goes on a stack around the button, because the button scales itself when pressed
    // and the two would fight over one scale.
    return Stack(Enters(Stack(button).FillWidth(), Pulse()),
                 Enters(Icon("hand", 104).At(anchor::BottomRight, {6, -74}), Point()).BIND(next.guide))
        .FillWidth(2.3f);
}

Node Actions(GameOverWnd& board) {
    const auto action = [](std::string key, GameMessageType message) {
        return SecondaryButton(std::move(key)).Padding({20, 0}).FillWidth().Sends(message);
    };
    return Row({.gap = theme::Spacing}, action("home", GameMessageType::UI_BACK_HOME).Named("homeBtn"),
               action("replay", GameMessageType::GAME_RESTART).BIND(board.replayBtn),
               Own<GameOverNextSong>(NextButton).BIND(board.nextSong));
}

/// Runs from under the card to beyond the list's end, however far that is pulled.
Node Backing() {
    constexpr float FadeHeight = 260, Length = 20000;
    // The negative offset puts the column's foot far below the head and its top exactly
    // SummaryHeight above the head's bottom edge: the offset plus 260 plus 20000 is SummaryHeight.
    return Column({}, Panel(theme::Dusk).Height(FadeHeight),
                  Panel({.color = theme::Ink, .radius = 0}).Height(Length))
        .Across(anchor::Bottom, SummaryHeight - FadeHeight - Length);
}

Node Head(GameOverWnd& board) {
    return Stack(Backing(), Wallet(false),
                 Column({.gap = ButtonGap}, ScoreCard(board), Actions(board))
                     .Across(anchor::Bottom, ListGap, theme::Margin))
        .Across(anchor::Top)
        .With<ListHead>();
}

}  // namespace

void AddResultsBoard() {
    auto& board = AddBoard<GameOverWnd>();
    // Do runs on the built list, whose content object the head needs as its parent.
    const Node list = SongList(UIMainList::Pos::GAMEOVER).BIND(board.uimainlist).Do([&board](Object& object) {
        Head(board).BuildUnder(object.Require<ScrollView>().Content().GetObject());
    });
    Stack(SafeArea(list)).Cover().Slides(Slide::Rise).BuildUnder(board.GetObject());
}

}  // namespace fivelane
