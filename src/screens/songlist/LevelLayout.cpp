/*
 * Builds the home board in two parts that meet at one height: the car controls and the wallet
 * above, the sheet of songs below. The tabs, the search button and the list are bound to
 * `LevelWnd`, which fills the list when a tab is chosen. The hint for empty favourites looks after
 * itself by reading the board's state.
 */
#include "audio/diy/BasicController.h"
#include "screens/songlist/HomeBars.h"
#include "screens/songlist/LevelWnd.h"
#include "screens/songlist/SongListLayout.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/CircularScrollViews.h"

namespace fivelane {
namespace {

using namespace kit;

/// The share of the screen's height left to the showroom.
constexpr float ShowroomShare = 0.375f;

/// Shows its object's child while the favourites list nothing but the "Play my song" row.
class NoFavourites final : public Component {
    void OnLateFrame() override {
        // Checked on every late frame, so nobody has to report a change. `RowsOfTab` puts the
        // "Play my song" row first on this tab, so one row means no favourites, and a single saved
        // DIY song already makes two. The component sits on the parent of what it hides and so
        // keeps running.
        const LevelWnd& board = *GetObject().GetInParents<LevelWnd>();
        GetObject().Child(0).SetActive(board.CurrentSelectTab == SongTab::Favoritt &&
                                       board.allSongDatas.size() <= 1);
    }
};

/// Spreads a node over its parent between two heights, as fractions from the bottom.
Builder Between(float from, float to) {
    return [=](Object& object) {
        CanvasRect::Of(object).SetAnchors({0, from}, {1, to}).SetFloating(true).SetInsets(0);
    };
}

Node TabRow(UISongFilter& filter) {
    const auto tab = [&filter](std::string name, std::string key) {
        return Tab(std::move(key)).Bind(filter.toggleList).Named(std::move(name));
    };
    // `LevelWnd` casts a toggle's index to `SongTab`, so these must stay in the order of that
    // enum.
    return Tabs(tab("All", "all"), tab("New", "new"), tab("Hard", "hard"), tab("Expert", "expert"),
                tab("Favourite", "favourite"));
}

Node MainList(UIMainSongList& list) {
    // The extra room at the bottom lets the last row scroll clear of the bottom bar.
    const Edges padding{theme::Margin, 6, theme::Margin, BottomBarHeight + theme::Spacing};
    return List<UICircularScrollViewPlus>({.spacing = UIMainList::Spacing, .padding = padding},
                                          SongCells(UIMainList::Pos::LEVEL))
        .Bind(list.scroll);
}

Node FavouritesHint() {
    const Node hint =
        Column({.gap = theme::Spacing, .align = Center}, Icon("heart_outline", 140, theme::Pink),
               Label("no_favourites", theme::Body).Width(720));
    return Stack(hint).Cover({0, 380, 0, BottomBarHeight}).With<NoFavourites>();
}

Node SongSheet(LevelWnd& board) {
    return Sheet({.gap = 8},
                 Row({.gap = 28, .padding = {theme::Margin - 4, 12, theme::Margin, 0}},
                     Own<UISongFilter>(TabRow).FillWidth().BIND(board.songFilter),
                     IconButton("search").BIND(board.SearchBtn)),
                 Own<UIMainSongList>(MainList).BIND(board.mainSongList), FavouritesHint());
}

}  // namespace

void AddSongListBoard() {
    auto& board = AddBoard<LevelWnd>();
    // `LevelWnd::GetDIYController` finds this child by its name, so the two strings have to match.
    board.GetObject().AddChild("DIYTools").Add<BasicController>();
    // With a share of 0.375 the split is at 0.625: the showroom takes 0.625 to 1 and the sheet 0
    // to 0.625.
    SafeArea(Stack(CarRow().Cover(), Wallet()).Do(Between(1 - ShowroomShare, 1)).Slides(Slide::Fade),
             SongSheet(board).Do(Between(0, 1 - ShowroomShare)).Slides(Slide::FromBottom))
        .BuildUnder(board.GetObject());
}

}  // namespace fivelane
