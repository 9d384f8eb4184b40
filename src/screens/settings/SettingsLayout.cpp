/*
 * Lays out the settings board, its question about high quality, the language board and the exit
 * dialog, and calls the functions that add the about and calibration boards. Each board's object
 * is made first with `AddBoard`; a tree of nodes is then bound to its fields and built under it.
 * The setting rows are `UISettingItem`s told apart by their kind, and the board reaches them
 * through the node bound to `ItemRoot`. Quit is the one row whose tap is handled here.
 */
#include "screens/settings/ExitWnd.h"
#include "screens/settings/LanguageWnd.h"
#include "screens/settings/SettingTipsWnd.h"
#include "screens/settings/Settings.h"
#include "screens/settings/SettingsBoards.h"
#include "screens/songlist/HomeBars.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;
using Kind = SettingItemType;

// Shared by the `Item` rows and the Quit row, which is built without `Item`, so that rows on one
// card stay equally high.
constexpr float RowHeight = 114;
constexpr theme::Type ValueText{.style = {.size = 36, .font = FontStyle::Regular}, .color = theme::Quiet};

/// A row named after its kind. `look` binds its parts.
Node Item(Kind kind, std::function<Node(UISettingItem&)> look) {
    // Captures by value, so the node does not depend on this function's arguments living on. The
    // kind is set before `look` runs, and the height and the tap area go on whatever node `look`
    // returns.
    return Own<UISettingItem>([=](UISettingItem& item) {
               item.settingType = kind;
               return look(item).Height(RowHeight).Tappable().Silent();
           })
        .Named(std::string(NameOf(kind)));
}

Node SwitchRow(Kind kind, std::string icon, std::string key) {
    return Item(kind, [=](UISettingItem& item) {
        // The bindings below index this list, so both entries have to exist first; on an empty
        // list the indexing would run out of bounds.
        item.showObjectList.resize(2);
        return SettingRow(
            icon, key,
            {Label("switch_on", ValueText).Bind(item.showObjectList[UISettingItem::On].objects),
             Label("switch_off", ValueText).Bind(item.showObjectList[UISettingItem::Off].objects),
             Switch().Passive().BIND(item.toggle)});
    });
}

// The text starts empty and is bound to `stringText`, so its words come from the item at run time
// and not from this layout.
Node LinkRow(Kind kind, std::string icon, std::string key) {
    return Item(kind, [=](UISettingItem& item) {
        return SettingRow(icon, key, {Literal("", ValueText).BIND(item.stringText), Chevron()});
    });
}

// Goes through `Item` although it has neither icon nor arrow, so that it carries a kind like the
// other setting rows.
Node VersionRow() {
    return Item(Kind::Version,
                [](UISettingItem& item) { return Stack(Literal("", theme::Caption).BIND(item.stringText)); });
}

// Has no `UISettingItem` and therefore no kind. The window is looked up at the tap, not while
// building, because `AddExitBoard` runs after the settings board is built.
Node QuitRow() {
    return SettingRow("exit", "quit_game", {Chevron()}).Height(RowHeight).Named("Quit").OnClick([] {
        ExitWnd::Instance()->Show();
    });
}

/// Rows on one card, with a line between each two.
Node Group(const Nodes& rows) {
    Nodes lined;
    for (const Node& row : rows) {
        // A line goes before each row but the first, so the five switches of the first card become
        // nine children: five rows and four lines.
        if (!lined.empty()) lined.push_back(Column({.padding = {116, 0, 36, 0}}, Divider()));
        lined.push_back(row);
    }
    return Column({}, lined).On(theme::CardFace);
}

Node QualityQuestion(SettingTipsWnd& tips) {
    const Node dialog = DialogOnRequest(
        CloseButton().BIND(tips.closeBtn), Emblem("sparkle"), Label("high_quality", theme::Title),
        Label("high_quality_warning", theme::Body), PrimaryButton("switch_it_on").BIND(tips.confirmBtn),
        SecondaryButton("cancel").BIND(tips.cancelBtn));
    // `panel` is the dialog inside the covering stack, not the stack itself.
    return Stack(Node(dialog).BIND(tips.panel)).Cover();
}

void AddSettingsBoard() {
    auto& board = AddBoard<Settings>();
    const Node rows = ScrollColumn(
        {.gap = theme::Spacing},
        Group({SwitchRow(Kind::Music, "note", "menu_music"),
               SwitchRow(Kind::SoundEffect, "sound", "sound_effects"),
               SwitchRow(Kind::HittingSound, "hit", "hit_sounds"),
               SwitchRow(Kind::Sound, "hand", "button_sounds"),
               SwitchRow(Kind::Vibrate, "vibration", "vibration")}),
        Group({LinkRow(Kind::AdjustmentMusic, "headphones", "music_timing"),
               LinkRow(Kind::SwitchCamera, "camera", "camera_view"),
               SwitchRow(Kind::Quality, "sparkle", "high_quality"),
               LinkRow(Kind::Languages, "globe", "language")}),
        Group({LinkRow(Kind::Rateus, "star", "rate_us"), LinkRow(Kind::AboutUs, "info", "about"), QuitRow()}),
        VersionRow());
    // The last gap keeps the end of the rows clear of the bottom bar, which covers the foot of
    // this board.
    Page(Header("settings", Icon("gear", 64, theme::Cyan).Width(84).Offset({22, 0})),
         Node(rows).BIND(board.ItemRoot), Gap(BottomBarHeight - theme::Spacing))
        .Slides(Slide::FromRight)
        .BuildUnder(board.GetObject());
    // Built in the popups' layer instead of under the board, so the board can reach it only
    // through `settingTips`.
    Own<SettingTipsWnd>(QualityQuestion).BIND(board.settingTips).BuildUnder(LayerOf(UiLayer::Popups));
}

Node LanguageCell(UILanguageItem& item) {
    const Node mark =
        Stack(Icon("check", 44, theme::Cyan).At(anchor::Right, {-28, 0})).On(theme::SelectedFace);
    // The text stops 76 short of the right edge. The check mark needs 72 of that, 44 for itself
    // and 28 for its margin, so a long name does not run into it.
    return Stack(Node(mark).Cover().BIND(item.selectedTag),
                 Literal("").AlignLeft().Cover({36, 0, 76, 0}).BIND(item.languageText))
        .On(theme::CardFace)
        .Height(148)
        .FillWidth()
        .Tappable()
        .Silent();
}

void AddLanguageBoard() {
    auto& board = AddBoard<LanguageWnd>(UiLayer::Dialogs);
    Nodes cells;
    // One cell for each name, in the order of `languageNames`; the grid of two columns takes them
    // in that order too.
    for (const std::string_view name : LanguageManager::languageNames)
        cells.push_back(Own<UILanguageItem>(LanguageCell).Named(std::string(name)).Bind(board.languageItems));
    Page(Header("language", BackButtonTo(WndName::settings)), Grid(2, {.gap = theme::Spacing}, cells))
        .Slides(Slide::FromRight)
        .BuildUnder(board.GetObject());
}

void AddExitBoard() {
    auto& board = AddBoard<ExitWnd>(UiLayer::Dialogs);
    Dialog(Emblem("exit"), Label("quit_question", theme::Title),
           Label("quit_saved", theme::Body).BIND(board.savedText),
           PrimaryButton("keep_playing").Silent().BIND(board.stayBtn),
           SecondaryButton("quit_game").Silent().BIND(board.quitBtn))
        .BuildUnder(board.GetObject());
}

}  // namespace

void AddSettingsBoards() {
    AddSettingsBoard();
    // These are in the dialogs' layer so that they slide in over the settings and the bottom bar.
    AddLanguageBoard();
    AddAboutBoards();
    AddCalibrationBoard(CalibrationStyle::Slider);
    AddExitBoard();
}

}  // namespace fivelane
