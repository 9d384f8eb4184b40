/*
 * Builds the node trees of the DIY picker, the confirmation dialog and the two song list cells.
 * Binding a node stores the built control in a Ref field of its board or cell, and the behaviour
 * code works through those fields alone. The two boards are built at once under their own objects,
 * while the cells are returned as nodes for the caller to place. Texts made from an empty literal
 * are placeholders that get their words at run time.
 */
#include "screens/diy/DiyBoards.h"
#include "screens/diy/DiyCards.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

Node FileRow() {
    return Own<UISelectDIYItem>([](UISelectDIYItem& row) {
        // Named nodes are const here, so a copy of them is what gets positioned or stretched.
        const Node tick = Stack(Icon("check", 40, theme::Ink)).On(theme::Progress).Size(64);
        // The tint, the border and the tick form one layer bound to selectedFalg, so SelectItem
        // switches all three with a single SetActive. The layer comes first in the card, behind
        // the icon and the title, and the gap at the end keeps a long title clear of the tick.
        return Card(Stack(Node(tick).At(anchor::Right, {-32, 0}))
                        .On({.color = theme::Cyan.WithAlpha(0.08f), .border = theme::SelectedFace.border})
                        .Cover()
                        .BIND(row.selectedFalg),
                    Stack(Icon("note", 48, theme::Cyan)).On({.color = theme::Indigo, .radius = 24}).Size(92),
                    Literal("").AlignLeft().Ellipsis().FillWidth().BIND(row.title), Gap(72))
            .Height(136)
            .Tappable()
            .Bind(row.itemBtn);
    });
}

// The clear button sits inside the text field and the cancel button beside it; they are bound
// separately because the board handles them differently.
Node SearchBar(DIYMusicSelectWnd& board) {
    return Row({.gap = 8},
               TextField(Label("search", theme::Caption).FontSize(40), "search",
                         {IconButton("close", theme::Quiet).BIND(board.clearInput)})
                   .BIND(board.inputField),
               QuietButton("cancel").Padding({20, 0}).BIND(board.cancelSearchBtn));
}

void AddPicker() {
    auto& board = AddBoard<DIYMusicSelectWnd>();
    const Nodes whereItLooked{
        Label("diy_folder_hint", theme::Body).FillWidth(),
        Literal("", theme::Body).Tint(theme::Cyan).Wrap(4).FillWidth().BIND(board.searchedFolder)};
    // The list and both notices share one stack and therefore the same space. Nothing in the
    // layout chooses between them, so the board has to keep just one of them active.
    Page(Header("play_my_song", BackButton().BIND(board.closeBtn)), SearchBar(board),
         Stack(List({.spacing = 16}, {FileRow()}).BIND(board.itemList),
               EmptyNotice("folder", "diy_no_files", whereItLooked).BIND(board.noFiles),
               EmptyNotice("search", "no_result").BIND(board.noMatch))
             .Fill(),
         PrimaryButton("play", "play").BIND(board.geneRateBtn), Gap(16))
        .Slides(Slide::FromRight)
        .BuildUnder(board.GetObject());
}

// Goes on the dialog layer, whereas the picker takes the default layer of AddBoard.
void AddConfirmBoard() {
    auto& board = AddBoard<IOSSoundConfirm>(UiLayer::Dialogs);
    Dialog(CloseButton().BIND(board.closeBtn), Emblem("waveform"),
           Literal("", theme::Title).BIND(board.title), Label("play_my_song_hint", theme::Body),
           PrimaryButton("play", "play").BIND(board.playBtn))
        .BuildUnder(board.GetObject());
}

/// The whole row is its button.
Node Offer(std::string icon, float iconSize) {
    // The wording is the same for both offers; only the icon and its size tell the free one from
    // the one behind an ad.
    const Node words =
        Column({.gap = 10}, Label("play_my_song", theme::Heading).FontSize(54).AlignLeft(),
               Label("play_my_song_hint", theme::Caption).Tint(theme::White).AlignLeft().Wrap(2));
    return Row({.gap = theme::Spacing, .padding = {48, 0}}, Node(words).FillWidth(),
               Icon(std::move(icon), iconSize))
        .On(theme::Banner)
        .Cover()
        .Tappable();
}

}  // namespace

Node DiyEntryRow() {
    return Own<UISongDIY>([](UISongDIY& row) {
        // Both offers lie in the same place, and UISongDIY::OnStateChange keeps exactly one
        // active. The dot belongs to the row and not to an offer, so swapping the offers leaves it
        // alone.
        return Stack(Offer("waveform", 190).BIND(row.freePlayBtn), Offer("video", 120).BIND(row.addPlayBtn),
                     Dot(24, theme::Pink).At(anchor::TopRight, {-22, -22}).BIND(row.flag));
    });
}

Node SavedDiyCard() {
    return Own<UISongSavedDIY>([](UISongSavedDIY& card) {
        const Node facts = Column(
            {.gap = 6},
            Literal("", theme::Heading).FontSize(44).AlignLeft().Ellipsis().FillWidth().BIND(card.songName),
            Label("diy_my_song", theme::Caption).AlignLeft(), Row({}, Crowns(52).BIND(card.cupList)));
        // The facts take the width that the picture and the button leave over, so a long song name
        // ends in an ellipsis and does not push the button out.
        return Card(Stack(Icon("waveform", 130)).On(theme::Banner).Radius(26).Size(194),
                    Node(facts).FillWidth(), SmallButton("play").BIND(card.playBtn))
            .Padding({22, 0});
    });
}

void AddDiyBoards() {
    AddPicker();
    AddConfirmBoard();
}

}  // namespace fivelane
