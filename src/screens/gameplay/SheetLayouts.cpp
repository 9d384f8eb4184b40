// The two sheets that slide up over the prepare screen: the car switcher and the settings tray.

#include "run/RunSettings.h"
#include "screens/gameplay/CarSwitcher.h"
#include "screens/gameplay/GameSetting.h"
#include "screens/gameplay/Layouts.h"

namespace fivelane {
namespace {

using namespace kit;

constexpr float CarouselHeight = 250, TrayPageHeight = 480;
// Each is used in two places that must agree. `SheetFoot` is the sheet's lower padding and the
// height of the tray's default button, and `DefaultButtonWidth` is that button's width and the gap
// the pages leave for it.
constexpr float SheetFoot = 64, DefaultButtonWidth = 340;

/// `backdrop` is the rest of the screen, where a tap closes the sheet.
template <class... Children>
Node BottomSheet(Node backdrop, const Children&... children) {
    const Node sheet =
        Sheet({.gap = 12, .padding = {0, 20, 0, SheetFoot}}, children...).Across(anchor::Bottom);
    // The backdrop goes in first and lies beneath the sheet. Both are inside the node that slides,
    // so the tap area arrives and leaves with the sheet.
    return Stack(backdrop.Cover(), sheet).Cover().SlidesOnRequest(Slide::FromBottom);
}

// Has no picture of its own, so the screen behind remains visible.
Node TapArea() { return Node().With<Button>(); }

// Holds its content off the sides by the common margin. The sheet itself has no side padding,
// which lets the carousels run the full width.
Node Inset(Node content) { return Stack(content.FillWidth()).Padding({theme::Margin, 0}); }

// The fill is clear and only the border shows, so the frame can lie over a cell's picture without
// hiding it. The negative offset draws the tick in from the corner.
Node SavedFrame() {
    const Node tick = Stack(Icon("check", 32, theme::Ink)).On(theme::Progress).Size(48);
    return Stack(Node(tick).At(anchor::TopRight, {-12, -12}))
        .On({.color = colors::Clear, .border = theme::SelectedFace.border})
        .Cover();
}

Node CarCell(UICarInGameWait& cell) {
    return Stack(Picture(285, 190).BIND(cell.CarHeadImg), SavedFrame().BIND(cell.SelectFrameGo))
        .On(theme::CardFace)
        .Size(310, 202);
}

Node ColorCell(UIColorInGameWait& cell) {
    return Stack(Swatch().BIND(cell.ColorImg), SavedFrame().BIND(cell.SelectFrameGo))
        .On(theme::CardFace)
        .Size(202);
}

// Lays out both pages of the switcher alike. `prefix` keeps the button names apart: an empty one
// gives "UseButton", while "Color" gives "ColorUseButton".
Node SwitcherPage(CarSwitcher::Page& page, Node cell, Node detail, const std::string& prefix) {
    // The detail row is 56 high even when `detail` is an empty node, as on the colour page. Both
    // pages therefore have the same height and the sheet does not jump between tabs.
    return Column({.gap = 8}, Carousel(std::move(cell), CarouselHeight).Bind(page.list),
                  Literal("", theme::Title).Height(72).Bind(page.name), detail.Height(56), Gap(8),
                  Stack(PrimaryButton("use").Bind(page.useButton).Named(prefix + "UseButton"),
                        InUseMark().FontSize(36).Bind(page.inUseMark))
                      .Height(theme::ButtonHeight))
        .Bind(page.view);
}

Node SwitcherSheet(CarSwitcher& switcher) {
    // Held by the colour tab and pushed 34 units past its right edge, so it does not cover the
    // tab's name or shift the tabs.
    const Node lock = Icon("lock", 36, theme::Quiet).At(anchor::Right, {34, 0}).BIND(switcher.LockGo);
    const Node tabs =
        ToggleRow({.gap = 56, .justify = Center},
                  {Tab("cars").Bind(switcher.cars.tab).Named("TabCarBtn"),
                   Tab("colour").Holding({lock}).Bind(switcher.colors.tab).Named("TabColorBtn")});
    // Joins the backdrop's tap area in `returnButtons`, so both ways of closing can be handled as
    // one.
    const Node back = BackButton().Bind(switcher.returnButtons).Named("ReturnBtn");
    const Node skill = Literal("").FontSize(36).Tint(theme::Gold).BIND(switcher.CarProperty);
    // `panel` is the sliding sheet and not the outer node, so the sheet can be hidden while the
    // node around it stays active.
    return Stack(
               BottomSheet(TapArea().Bind(switcher.returnButtons).Named("CloseBtn"),
                           Inset(Row({}, back, Node(tabs).FillWidth(), Gap(104))),
                           SwitcherPage(switcher.cars, Own<UICarInGameWait>(CarCell), skill, ""),
                           SwitcherPage(switcher.colors, Own<UIColorInGameWait>(ColorCell), Node(), "Color"))
                   .Bind(switcher.panel))
        .Cover();
}

/// A longer name takes two lines at its neighbours' size rather than a smaller one.
Node Preset(TrayPage& page, std::string key, std::string name) {
    // Every preset goes into the page's one list, so the order in which a page names its presets
    // matters to code that goes by index.
    return Choice(Label(std::move(key)).Wrap(2)).Bind(page.presets).Named(std::move(name));
}

/// While locked it is marked by its lock alone, so that its name stays as legible as the others'.
Node LockablePreset(TrayPage& page, std::string key, std::string name) {
    return Preset(page, std::move(key), std::move(name)).Set<Toggle>([](Toggle& toggle) {
        toggle.disabledAlpha = 1;
    });
}

/// The confirm button leaves room beside it for the tray's default button.
Node PageOf(Ref<Button>& confirm, Node content) {
    // The gap is as wide as the default button, which `Tray` lays over it once for all pages. The
    // confirm button takes the width that is left.
    const Node foot = Row({.gap = theme::Spacing}, Gap(DefaultButtonWidth),
                          PrimaryButton("confirm").FillWidth().Bind(confirm, "ConfirmBtn"));
    // The content fills what the foot leaves of a fixed height. The confirm button thus stays at
    // the same level on every page, however tall the content is.
    return Column({.gap = theme::Spacing, .padding = {theme::Margin, 0}}, Stack(content.FillWidth()).Fill(),
                  foot)
        .Height(TrayPageHeight);
}

Node SpeedPage(GameSettingCarSpeed& page) {
    // Four equal choices make each a quarter of the row, so the middle of the fourth is at 3.5 / 4
    // = 0.875. A different number of presets needs a new anchor.
    const Node lock =
        Icon("lock", 44, theme::Gold).At({0.875f, 1}, {0, 14}).Pivot(anchor::Middle).BIND(page.LockImg);
    const Node presets =
        Choices(Preset(page, "slow", "LowBtn"), Preset(page, "normal", "MediumBtn"),
                Preset(page, "fast", "HighBtn"), LockablePreset(page, "topspeed", "TopspeedBtn"));
    // The lock is held by the row and not by the preset, so it is placed against the whole width.
    return PageOf(page.ConfirmBtn, Column({.gap = 40, .align = Center}, Icon("speed", 130, theme::Cyan),
                                          Node(presets).Holding({lock})));
}

Node CameraPage(GameSettingSwitchCamera& page) {
    // `index` picks the name from `RunSettings::ViewNameKeys`, so the calls below must follow that
    // table's order. Each view adds its own badge to `DefaultIcon` and its toggle to `presets`.
    const auto view = [&page](int index, const char* picture, const char* name) {
        const Node mark = Badge("default", theme::Indigo).At(anchor::Top, {0, -20}).Bind(page.DefaultIcon);
        // Named under the picture as the settings board names it, and darkened with the choice's face.
        return Choice(Label(RunSettings::ViewNameKeys[index]).At(anchor::Bottom, {0, 12}))
            .Radius(theme::Corner)
            .Holding({Picture(420, 280, picture).Radius(28).At(anchor::Top, {0, -8}), mark})
            .Size(436, 346)
            .Bind(page.presets)
            .Named(name);
    };
    return PageOf(page.ConfirmBtn,
                  ToggleRow({.gap = 32, .justify = Center},
                            {view(0, "view_far", "Camera1"), view(1, "view_near", "Camera2")}));
}

Node SensitivityPage(GameSettingSensitivity& page) {
    const Node slider =
        Row({.gap = 12}, Icon("steering", 72, theme::Cyan), SliderBar().BIND(page.GameSpeedSlider));
    // The slider and the presets are on one page, and "customize" is an ordinary entry in the same
    // list as the three fixed levels.
    return PageOf(
        page.ConfirmBtn,
        Column({.gap = 56}, slider,
               Choices(Preset(page, "low", "LowBtn"), Preset(page, "medium", "MediumBtn"),
                       Preset(page, "high", "HighBtn"), Preset(page, "customize", "CustomizeBtn"))));
}

Node Tray(GameSetting& tray) {
    // Binds each tab to the same array, so the tabs are told apart by their position in it.
    const auto tab = [&tray](const char* key, const char* name) {
        return Tab(key).Bind(tray.SettingBtnTrayArray).Named(name);
    };
    // A page for the tray itself, with its own confirm button. It is bound as `defaultsPage` and
    // is not one of `pages`, so no tab belongs to it.
    const Node defaults = Column({.gap = 32, .align = Center}, Icon("refresh", 120, theme::Cyan),
                                 Literal("", theme::Heading).BIND(tray.GameSpeedText));
    const Node tabs =
        Tabs(tab("speed", "CarSpeed"), tab("camera", "SwitchCamera"), tab("steering", "Sensitivity"));
    // The empty last item still earns the row's gap, which leaves 56 units free to the right of
    // the tabs.
    const Node header = Row({.gap = 56}, BackButton().BIND(tray.BackBtn), Node(tabs).FillWidth(), Gap(0));
    // One button for all pages, placed by the same margin and foot as the pages' own padding. It
    // lands exactly in the gap that `PageOf` leaves.
    const Node reset = SecondaryButton("default")
                           .Wrap(2)
                           .Width(DefaultButtonWidth)
                           .At(anchor::BottomLeft, {theme::Margin, SheetFoot});
    // The three pages are bound in the order of their tabs: speed, camera, steering. A new page
    // needs its tab at the same position.
    return Stack(BottomSheet(TapArea().BIND(tray.AlphaReturnBtn), Inset(header),
                             Node(reset).BIND(tray.DefaultBtn),
                             Own<GameSettingCarSpeed>(SpeedPage).Bind(tray.pages),
                             Own<GameSettingSwitchCamera>(CameraPage).Bind(tray.pages),
                             Own<GameSettingSensitivity>(SensitivityPage).Bind(tray.pages),
                             PageOf(tray.ConfirmBtn, defaults).BIND(tray.defaultsPage))
                     .BIND(tray.GameSettingPanel))
        .Cover();
}

}  // namespace

// `Own` hands the component to the builder, which fills its members while it describes the sheet.
Node SwitcherLayout() { return Own<CarSwitcher>(SwitcherSheet); }

Node TrayLayout() { return Own<GameSetting>(Tray); }

}  // namespace fivelane
