/*
 * Builds the search board, a header row with the back button and the text field above the song
 * list, and binds its controls to the SearchWnd members that the window's handlers work through.
 */
#include "screens/search/SearchWnd.h"
#include "screens/songlist/SongListLayout.h"
#include "ui/kit/Kit.h"

namespace fivelane {

using namespace kit;

void AddSearchBoard() {
    auto& board = AddBoard<SearchWnd>();
    const Node field = TextField(Label("search_hint", theme::Caption).FontSize(40), "search",
                                 {IconButton("close", theme::Quiet).BIND(board.cleanTxtBtn)});
    Page(Row({.gap = theme::Spacing}, BackButton().BIND(board.cancelBtn), Node(field).BIND(board.searchBox))
             .Height(theme::HeaderHeight)
             .FillWidth(),
         SongList(UIMainList::Pos::SEARCH, {0, 0, 0, theme::Margin}).BIND(board.mainlist))
        .Slides(Slide::FromRight)
        .BuildUnder(board.GetObject());
}

}  // namespace fivelane
