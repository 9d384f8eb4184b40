#include <limits>

#include "engine/canvas/Canvas.h"
#include "screens/popups/AdPlaceholder.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

using namespace kit;

// Shared by the ad and the consent body, which differ only in icon and title.
Node Notice(std::string icon, std::string titleKey) {
    return Column({.gap = 40, .align = Center, .justify = Center, .padding = theme::Margin},
                  Icon(std::move(icon), 220, theme::Unlit), Label(std::move(titleKey), theme::Title),
                  Label("placeholder_page", theme::Body))
        .On(theme::CardFace)
        .Fill();
}

Node Placeholder(AdPlaceholder& ad) {
    const Node body = Stack(Notice("video", "advertisement").Tappable().BIND(ad.AdBody),
                            Notice("shield", "privacy_choices").BIND(ad.consentBody),
                            Literal("", theme::Body).AlignLeft().BIND(ad.debugText));
    const Node close = SecondaryButton("close", "close").BIND(ad.AdCloseBtn);
    // Only the inner page is hidden and bound; the stack around it stays active. Starting hidden
    // agrees with the component's initial None, for which its first frame changes nothing.
    return Stack(
               Page(Gap(theme::Margin), Node(body).Fill(), close, Gap(theme::Margin)).Hidden().Bind(ad.page))
        .Cover();
}

}  // namespace

// On a canvas of its own, in front of every other and of every effect drawn over them, as an ad covers
// everything.
void AddAdPlaceholder() {
    // No canvas order can be greater than the largest int.
    constexpr int InFrontOfAll = std::numeric_limits<int>::max();
    const BuildScope whole;
    // Hangs beside the window manager's object, under the same parent, rather than among its
    // boards.
    Object& canvas =
        CanvasRect::AddChild(*WindowManager::Instance()->GetObject().Parent(), "AdCanvas").GetObject();
    canvas.Add<Canvas>(InFrontOfAll);
    Own<AdPlaceholder>(Placeholder).BuildUnder(canvas);
}

}  // namespace fivelane
