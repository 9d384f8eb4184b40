/*
 * Builds the screen shown before a run starts, and the guide dialog that teaches steering.
 * `PrepareLayout` puts a shade, the song header and the controls into panels that slide on
 * request, and `GuideLayout` returns a separate tree. Buttons either send a game message, call the
 * car switcher, or are bound for the board to handle. The builders fill the members of
 * `GameplayWnd`, `SongPlate` and `Shield` through their bindings.
 */
#include "engine/CurrentPlatform.h"
#include "screens/gameplay/CarSwitcher.h"
#include "screens/gameplay/GameplayWnd.h"
#include "screens/gameplay/Layouts.h"
#include "screens/gameplay/Shield.h"
#include "screens/gameplay/SongPlate.h"
#include "screens/songlist/SongListLayout.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

using namespace kit;
using enum Ease;

constexpr float TileSize = 144;
// The shield's lit tile takes its corner radius from here too, so the two shapes stay alike.
constexpr theme::Surface TileFace{
    .color = theme::Ink.WithAlpha(0.8f), .radius = 44, .border = {3, theme::White.WithAlpha(0.16f)}};

/// An icon on a plate, over its name.
Node Tile(std::string icon, std::string key, Color tint = theme::White, Nodes badge = {},
          const theme::Surface& face = TileFace) {
    return Column({.gap = 12, .align = Center},
                  Stack(Icon(std::move(icon), 76, tint), badge).On(face).Size(TileSize),
                  Label(std::move(key)).FontSize(32).Glow(5, theme::Ink))
        .Width(220);
}

// Stacks three states of one tile in the same place: two buttons of the same look and the
// completed tile. Only the `olduserBtn` state is visible at first, and whoever changes the state
// must hide one and show another.
Node ShieldOffer(Shield& offer) {
    // The amount is read from `Shield::Granted`, so the tag follows the real grant. A grant of 3
    // would read "+3".
    const Node amount = Stack(Literal(fmt::format("+{}", Shield::Granted), theme::Tag).Tint(theme::Ink))
                            .Padding({16, 4})
                            .On({.color = theme::Gold, .radius = Image::Round})
                            .At(anchor::TopRight, {16, 12});
    const Node tick =
        Stack(Icon("check", 34, theme::Ink)).On(theme::Progress).Size(50).At(anchor::TopRight, {12, 12});
    const Node button = Tile("shield", "shield", theme::White, {amount}).Tappable();
    // A copy of the shared selected face, changed only in its radius so that it fits the tile it
    // replaces.
    theme::Surface lit = theme::SelectedFace;
    lit.radius = TileFace.radius;
    // Plays whenever the completed tile is shown: it drops from 1.35 to normal size, dipping
    // slightly below on the way.
    const Motion land{.seconds = 0.35f, .scale = {{0, 1.35f}, {0.35f, 1, OutBack}}};
    return Stack(
        Node(button).Hidden().BIND(offer.newuserBtn), Node(button).BIND(offer.olduserBtn),
        Enters(Tile("shield", "shield", theme::Cyan, {tick}, lit), land).Hidden().BIND(offer.complete));
}

// Fills two owners. The song's name and best score are bound to the board, the rest to the plate.
Node PlateLayout(GameplayWnd& board, SongPlate& plate) {
    constexpr float CoverSize = 232;
    // Covers the whole artwork as its child, so showing or hiding it switches between the two
    // pictures without touching the cover itself.
    const Node diyCover =
        Stack(Icon("waveform", 150)).On(theme::Banner).Radius(32).Cover().BIND(plate.diyCover);
    // The empty glow replaces whatever glow the `Shout` type brings. Long names end in an ellipsis
    // because the plate's width is fixed.
    const Node name = Literal("", theme::Shout).FontSize(72).Glow(0, colors::Clear).AlignLeft().Ellipsis();
    const Node best = Literal("").FontSize(36).Tint(theme::Gold).BIND(board.waitForInputBestScore);
    // The spacer takes up the free width of the last row, which pushes the best score to the right
    // end.
    const Node facts =
        Column({.gap = 10}, Node(name).BIND(board.waitForInputSongName),
               Literal("", theme::Caption).FontSize(36).AlignLeft().Ellipsis().BIND(plate.author),
               Row({.gap = 20}, Crowns(56).BIND(plate.crowns),
                   Row({}, DifficultyMarks()).BIND(plate.difficulty), Spacer(), best));
    return Row({.gap = 32, .padding = {28, 28, 40, 28}},
               Artwork(CoverSize, "0").Holding({diyCover}).BIND(plate.cover), Node(facts).FillWidth())
        .On(theme::Glass)
        .Tint(theme::Night.WithAlpha(0.94f))
        .Radius(52)
        .Width(1000);
}

Node SongHeader(GameplayWnd& board) {
    const Node back = PlateButton("back")
                          .Sends(GameMessageType::UI_BACK_HOME)
                          .Named("BackHomeBtn")
                          .Bind(board.NeedHideAndShowGO);
    // The plate is not bound to `NeedHideAndShowGO`, so it can stay while the back button and the
    // controls are hidden.
    const Node plate = Own<SongPlate>([&board](SongPlate& parts) { return PlateLayout(board, parts); });
    // The plate starts one header height below the top, just under the strip that holds the back
    // button.
    return SafeArea(Stack(back).Height(theme::HeaderHeight).At(anchor::TopLeft, {theme::Margin, 0}),
                    Node(plate).At(anchor::Top, {0, -theme::HeaderHeight}).BIND(board.songPlate));
}

Node Controls(GameplayWnd& board) {
    // `switcher` is looked up at the tap, not while the layout is built, so it may be set later.
    // It must be set before a tile can be tapped.
    const auto opens = [&board](void (CarSwitcher::*open)()) {
        return [&board, open] { (*board.switcher.*open)(); };
    };
    // The car, colour and shield tiles are collected in `extras`. The settings tile is left out
    // and is not affected when the board acts on that group.
    const Node tiles =
        Row({.gap = 20, .justify = Center},
            Tile("car", "cars")
                .OnClick(opens(&CarSwitcher::OpenSwitchCar))
                .Named("OpenSwitchCarBtn")
                .Bind(board.extras),
            Tile("paint", "colour")
                .OnClick(opens(&CarSwitcher::OpenSwitchColor))
                .Named("OpenSwitchColorBtn")
                .Bind(board.extras),
            Own<Shield>(ShieldOffer).Named("ShieldGameWaitGo").Bind(board.ShieldScript).Bind(board.extras),
            Tile("sliders", "settings").Sends(GameMessageType::UI_OPEN_GAMESETTING).Named("GameSettingBtn"));

    // Swells by 4% and returns to exactly 1, where the next loop begins.
    const Motion breathe{
        .seconds = 1.4f, .scale = {{0, 1}, {0.7f, 1.04f, InOutSine}, {1.4f, 1, InOutSine}}, .loops = true};
    const Node start =
        PrimaryButton("start", "play").FontSize(56).Size(760, 156).Silent().With<StartGamePlayButton>();
    // The outer stack has the button's full height of 156, so the tiles above keep their place
    // when the button is hidden.
    return Column({.gap = 44, .align = Center}, tiles,
                  Stack(Enters(start, breathe).BIND(board.startGameplayButtonObject)).Height(156))
        .Across(anchor::Bottom, 110)
        .Bind(board.NeedHideAndShowGO);
}

/// A hand drags a car from lane to lane.
Node SteeringDemo() {
    constexpr float Lane = 140;
    // Moves two lanes right, 280 units, by 0.6 s and rests until 0.9 s. It crosses to two lanes
    // left by 2.1 s, rests again, and is back in the middle at 3 s, where the loop restarts
    // unseen.
    const Motion drag{.seconds = 3,
                      .sway = {{0, 0},
                               {0.6f, Lane * 2, InOutSine},
                               {0.9f, Lane * 2},
                               {2.1f, -Lane * 2, InOutSine},
                               {2.4f, -Lane * 2},
                               {3, 0, InOutSine}},
                      .loops = true};
    Nodes lines;
    // Six lines bound five lanes. They lie on half lanes, from -350 to 350 units, so the car's
    // stops at 0 and 280 fall in the middle of a lane. Only the two outermost pass the test for
    // cyan.
    for (const float lanes : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}) {
        const Color color = std::abs(lanes) > 2 ? theme::Cyan : theme::Quiet.WithAlpha(0.35f);
        lines.push_back(Panel({.gradient = Gradient{color.WithAlpha(0), color, theme::Downward}, .radius = 0})
                            .Size(5, 280)
                            .At(anchor::Top, {lanes * Lane, 0}));
    }
    const Node car = Picture(104, 168, "guide_car").At(anchor::Top, {0, -96});
    const Node hand = Icon("hand", 150).At(anchor::Bottom, {12, 0});
    // Car and hand share one swaying node, so they cannot drift apart. The lines and chevrons stay
    // outside it and stand still.
    return Stack(lines, Icon("chevron_left", 64, theme::Cyan).At(anchor::BottomLeft, {-10, 60}),
                 Icon("chevron_right", 64, theme::Cyan).At(anchor::BottomRight, {10, 60}),
                 Enters(Stack(car, hand).Cover(), drag))
        .Height(450)
        .FillWidth();
}

Node Lesson(Node sign, std::string key) {
    // Both lessons have the same fixed sign and text heights. One line of text or two, their signs
    // stay level and the row divides its width between them.
    return Column({.gap = 16, .align = Center}, Stack(sign).Size(110),
                  Label(std::move(key)).FontSize(34).Wrap(2).Height(84).FillWidth())
        .FillWidth();
}

}  // namespace

Node PrepareLayout(GameplayWnd& board) {
    // Each panel covers the screen and joins `waitForInputAnims`, through which the board can send
    // all three in or out together.
    const auto panel = [&board](Node content, Slide slide) {
        return Stack(content).Cover().SlidesOnRequest(slide).Bind(board.waitForInputAnims);
    };
    const Node shade = Panel(theme::Dusk).Height(720).Across(anchor::Bottom);
    return Stack(panel(shade, Slide::Fade), panel(SongHeader(board), Slide::FromTop),
                 panel(SafeArea(Controls(board)), Slide::FromBottom))
        .Cover();
}

Node GuideLayout(GameplayWnd& board) {
    const Node note =
        Dot(76, theme::White).Shaded({theme::White, theme::Cyan, theme::Downward}).Glow(30, theme::Cyan);
    const Node wall = Stack(Icon("close", 60))
                          .On({.color = theme::Red.Shaded(0.6f), .radius = 10, .border = {6, theme::Red}})
                          .Size(108, 88);
    // Only the object's name depends on the platform. The button and its binding are the same on
    // both.
    const char* closeName = CurrentPlatform().device.IsIos() ? "closeGuidePanel" : "closeGuidePanel1";
    return DialogOnRequest(
               Label("guide_steer", theme::Title), SteeringDemo(), Divider(),
               Row({.gap = theme::Spacing}, Lesson(note, "guide_notes"), Lesson(wall, "guide_walls")),
               PrimaryButton("ok").Bind(board.closeGuidePanel).Named(closeName))
        .BIND(board.guidePanel);
}

}  // namespace fivelane
