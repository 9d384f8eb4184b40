/*
 * Builds the shared boards and the toast, and binds their nodes to the fields that the window
 * classes use. The shop, rating, share and gift boards share one page layout, while the waiting
 * board, the hints and the toast go on the overlay layer.
 */
#include "ui/windows/CommonLayouts.h"

#include "ui/kit/Kit.h"
#include "ui/windows/CommonBoards.h"
#include "ui/windows/ToastWnd.h"
#include "ui/windows/UiRoot.h"

namespace fivelane {
namespace {

using namespace kit;

constexpr theme::Surface MessageFace{.color = theme::Indigo,
                                     .border = {3, theme::Cyan.WithAlpha(0.6f)},
                                     .glow = {30, theme::Ink.WithAlpha(0.7f)}};

Node Toast(ToastWnd& toast) {
    return Column({.padding = {48, 32}}, Literal("").Wrap(3).BIND(toast.toastContent))
        .On(MessageFace)
        .Across(anchor::Bottom, 520, 2 * theme::Margin)
        .Passive()
        .Bind(toast.toastBg);
}

void AddWaitingBoard() {
    auto& board = AddBoard<WaitingWnd>(UiLayer::Overlay);
    // The reference is bound to the whole stack, so the dimmer and the spinner fade in and out as
    // one.
    Stack(Dimmer(), Spinner())
        .Cover()
        .Slides(Slide::Fade)
        .BIND(board.loadObjects)
        .BuildUnder(board.GetObject());
}

void AddHintBoard() {
    auto& board = AddBoard<HintBoxWnd>(UiLayer::Overlay);
    Stack().Cover().Passive().BIND(board.mContainer).BuildUnder(board.GetObject());
    board.mMessagePrefab = [](Object& container) -> Object& {
        // HintBoxWnd finds the text by this exact name when it spawns a line, so the two must
        // change together.
        const Node text = Literal("", theme::Tag).Named("Content");
        // The row is returned, not the text, because the caller moves, fades and destroys the line
        // as a whole.
        return Row({.padding = {32, 4}}, text).On(theme::Glass).BuildUnder(container);
    };
}

}  // namespace

void LayOutShellBoard(IWindow& board, std::string titleKey, std::string icon) {
    const Node back =
        BackButton().OnClick([] { WindowManager::Instance()->BackOrHome(); }).Named("BackButton");
    Page(Header(std::move(titleKey), back), Stack(EmptyNotice(std::move(icon), "nothing_here")).Fill())
        .Slides(Slide::FromRight)
        .BuildUnder(board.GetObject());
}

void AddCommonBoards() {
    LayOutShellBoard(AddBoard<ShopWnd>(), "shop", "cart");
    LayOutShellBoard(AddBoard<RateUsWnd>(), "rate_us", "star");
    LayOutShellBoard(AddBoard<ShareWnd>(), "share", "share");
    LayOutShellBoard(AddBoard<GiftWnd>(), "gift", "gift");
    AddWaitingBoard();
    AddHintBoard();
    Own<ToastWnd>(Toast).BuildUnder(LayerOf(UiLayer::Overlay));
}

}  // namespace fivelane
