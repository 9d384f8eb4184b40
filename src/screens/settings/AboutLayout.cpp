/*
 * Lays out the about board as a tree of kit nodes and ties the live ones to fields of
 * `AboutusWnd`, which then drives them. `AddAboutBoards` adds the window first, because every
 * `BIND` needs its fields, and builds the finished tree under the window's object last. The
 * scrolling page, the two documents and the loading cover share one stack, so the window can bring
 * each overlay in over the page without leaving the board.
 */
#include "screens/settings/AboutusWnd.h"
#include "screens/settings/SettingsBoards.h"
#include "ui/kit/Kit.h"
#include "ui/windows/CommonLayouts.h"

namespace fivelane {
namespace {

using namespace kit;

// Takes the board because the version line starts out empty: `AboutusWnd::RefreshVersion` fills it
// through the bound `Version`.
Node Masthead(AboutusWnd& board) {
    return Column({.gap = 12, .align = Center, .padding = {0, 0, 0, 40}},
                  Light(520, theme::Violet.WithAlpha(0.4f)), Logo(),
                  Label("about_tagline", theme::Body).Tint(theme::White),
                  Literal("", theme::Caption).BIND(board.Version));
}

// `headingKey` is a translation key, while `text` is a finished node, so a caller can pass either
// a translated `Label` or a `Literal`.
Node Credit(std::string headingKey, Node text) {
    return Column({.gap = 8}, Label(std::move(headingKey), theme::Tag).Tint(theme::Cyan).AlignLeft(),
                  text.FontSize(34).AlignLeft());
}

Node Credits() {
    return Column({.gap = 32, .padding = 40}, Credit("credit_music", Label("credit_music_text", theme::Body)),
                  Credit("credit_sound_font", Literal("FluidR3 GM · Frank Wen · MIT License", theme::Body)),
                  Credit("credit_fonts", Literal("Inter · The Inter Project Authors\n"
                                                 "Noto · The Noto Project Authors\n"
                                                 "SIL Open Font License 1.1",
                                                 theme::Body)))
        .On(theme::CardFace);
}

Node Link(std::string icon, std::string key) {
    return SettingRow(std::move(icon), std::move(key), {Chevron()}).Tappable();
}

/// A card of paragraphs over a dimmer.
Node Document(std::string titleKey, const std::vector<std::string>& paragraphKeys, Node close) {
    Nodes paragraphs;
    // One label for each key, in the order given: the two keys of "terms" become two paragraphs.
    for (const std::string& key : paragraphKeys) paragraphs.push_back(Label(key, theme::Body));
    return DialogOnRequest(Label(std::move(titleKey), theme::Title), paragraphs, close);
}

}  // namespace

void AddAboutBoards() {
    auto& board = AddBoard<AboutusWnd>(UiLayer::Dialogs);
    const Node page =
        Page(Header("about", BackButtonTo(WndName::settings)),
             ScrollColumn({.gap = theme::Spacing, .padding = {0, theme::Margin}}, Masthead(board), Credits(),
                          Link("document", "terms").BIND(board.FuWuTiaoKuanBtn),
                          Link("shield", "privacy").BIND(board.YinSiZhengCeBtn),
                          Link("sliders", "privacy_choices").BIND(board.ResetConsentBtn)));
    // The loading cover comes last in the stack and starts hidden; `WaitForConsent` switches it on
    // and off.
    Stack(
        Node(page).Slides(Slide::FromRight),
        Document("terms", {"terms_as_is", "terms_own_music"}, SecondaryButton("close").BIND(board.closeTeam))
            .BIND(board.team),
        Document("privacy", {"privacy_on_device", "privacy_network"},
                 SecondaryButton("close").BIND(board.closeTiaoyue))
            .BIND(board.tiaoYue),
        Stack(Dimmer(), Spinner()).Cover().Hidden().BIND(board.loading))
        .Cover()
        .BuildUnder(board.GetObject());

    LayOutShellBoard(AddBoard<AboutWnd>(), "about", "info");
}

}  // namespace fivelane
