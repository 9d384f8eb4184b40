/*
 * Builds the cells of the song lists, one template for each `CellKind`, with heights taken from
 * `UIMainList` so that layout and list agree. The song card is the largest: its cover, facts and
 * buttons are bound to a `UISongItem`, which fills them for the song it shows. `SongCells` serves
 * both the home board's list and the lists made with `SongList`.
 */
#include "screens/diy/DiyCards.h"
#include "screens/songlist/SongListLayout.h"
#include "screens/songlist/UISongItem.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

// Used at the sides of a card and, in `SongCard`, above and below the cover.
constexpr float CardPadding = 22;
/// The preview's disc keeps to a corner of the cover, all of which takes the tap.
constexpr float DiscSize = 72;
constexpr Vec2 DiscInset{-8, 8};
constexpr theme::Surface FeaturedFace{.gradient = Gradient{Color::Hex(0x3A1668), theme::Plum}};
constexpr Color ExpertColor = Color::Hex(0xFF5C85);

Node PreviewButton(std::string icon, Color tint) {
    const Node disc = Stack(Icon(std::move(icon), 38, tint)).On(theme::Glass).Size(DiscSize);
    return Stack(Node(disc).At(anchor::BottomRight, DiscInset)).Cover().Tappable();
}

Node CornerTag(std::string key, Color color) {
    return Badge(std::move(key), color).FontSize(23).Padding({14, 4}).Spill();
}

Node Cover(UISongItem& card, float size) {
    // Has the size and corner of the preview's disc, so the progress runs round the disc's edge.
    const Node ring =
        Panel(theme::Progress).Size(DiscSize).At(anchor::BottomRight, DiscInset).Set<Image>([](Image& image) {
            image.ringWidth = 8;
            image.fill = Image::Fill::CounterClockwise;
        });
    // Play and pause each cover the whole picture, so just one of them should be visible at a
    // time; pause and the ring start hidden.
    return Stack(Artwork(size, "0").BIND(card.mSongCover),
                 PreviewButton("play", theme::White).BIND(card.mBtnTryPlay),
                 PreviewButton("pause", theme::Cyan).BIND(card.mBtnTryPause).Hidden(),
                 Node(ring).BIND(card.mLoadProgress).Hidden(),
                 Stack(CornerTag("new_badge", theme::Cyan), CornerTag("hot", theme::Pink))
                     .At(anchor::TopLeft, {-10, 10})
                     .BIND(card.tagGo))
        .Size(size);
}

Node Facts(UISongItem& card) {
    // Takes the width that the other parts leave, which keeps the heart and the play button at the
    // right edge. Names too long for it end in an ellipsis.
    return Column({.gap = 6},
                  Literal("", theme::Heading).FontSize(44).AlignLeft().Ellipsis().BIND(card.mSongName),
                  Literal("", theme::Caption).AlignLeft().Ellipsis().BIND(card.mSongAuthor),
                  Row({.gap = 22}, Crowns(52).BIND(card.mCrownList),
                      Row({}, DifficultyMarks()).BIND(card.HardLevelGo)))
        .FillWidth();
}

Node Heart(UISongItem& card) {
    // The full heart lies inside the outlined one and is slightly larger, so showing or hiding
    // `mFevorite` is enough to change the look.
    return IconButton("heart_outline", theme::Quiet)
        .Holding({Icon("heart", theme::IconSize + 4, theme::Pink).BIND(card.mFevorite)})
        .BIND(card.mBtnFevorite);
}

Node TitleRow(UISongLevel& row) {
    return Row({}, Literal("", theme::Tag).Tint(theme::Quiet).BIND(row.lvText));
}

// The component has nothing to bind, but `Own` still needs its type to put it on the row.
Node MostRow(TextUIMostItem&) {
    return Row({.gap = 14}, Icon("flame", 48, theme::Pink), Label("most_popular", theme::Heading));
}

Node NoResultRow(TextUINoResult&) { return Stack(Label("no_result", theme::Body)); }

}  // namespace

Nodes DifficultyMarks() {
    const auto mark = [](std::string key, Color color) {
        return Label(std::move(key), theme::Tag).Tint(color);
    };
    return {mark("normal", theme::Green), mark("hard", theme::Gold), mark("expert", ExpertColor)};
}

Node SongCard(float height) {
    return Own<UISongItem>([height](UISongItem& card) {
        // Both faces fill the card and are bound as one node, the plain one as the first child and
        // the featured one as the second.
        const Node styles = Stack(Panel(theme::CardFace).Cover(), Panel(FeaturedFace).Cover()).Cover();
        return Row({.gap = 8, .padding = {CardPadding, 0}}, Node(styles).BIND(card.mBackground),
                   Cover(card, height - 2 * CardPadding), Gap(14), Facts(card), Heart(card),
                   SmallButton("play").BIND(card.mBtnEnter))
            .Height(height);
    });
}

Nodes SongCells(UIMainList::Pos pos) {
    const auto height = [pos](CellKind kind) {
        // The list puts `Spacing` between cells itself, so it is taken off here and not counted
        // twice. A size of 220 with a spacing of 20 would give a template of 200.
        return UIMainList::GetCellViewSize(kind, pos) - UIMainList::Spacing;
    };
    // A kind's number is its index here, so a new `CellKind` needs its template at the same place.
    return {DiyEntryRow().Height(height(CellKind::DiyEntry)),
            SongCard(height(CellKind::Song)),
            SavedDiyCard().Height(height(CellKind::SavedDiy)),
            Own<UISongLevel>(TitleRow).Height(height(CellKind::Title)),
            Own<TextUIMostItem>(MostRow).Height(height(CellKind::Most)),
            Own<TextUINoResult>(NoResultRow).Height(height(CellKind::NoResult)),
            CarRow().Height(height(CellKind::Car))};
}

Node SongList(UIMainList::Pos pos, Edges padding) {
    return Own<UIMainList>([pos, padding](UIMainList& list) {
        // The templates are made for the same `pos`; with another one here, the list's sizes and
        // the cells' heights could differ.
        list.pos = pos;
        return List({.spacing = UIMainList::Spacing, .padding = padding}, SongCells(pos)).Bind(list.scroller);
    });
}

}  // namespace fivelane
