/*
 * Lays the controls for the player's car over the showroom and binds them to the fields of one
 * `UISongPlayer`. Only looks and places are settled here: no control gets a click handler, and the
 * component reaches them through those fields.
 */
#include "screens/cars/CarShopLayout.h"
#include "screens/cars/CarSkill.h"
#include "screens/songlist/SongListLayout.h"
#include "screens/songlist/UISongPlayer.h"
#include "services/ads/AdProduct.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

constexpr float PillHeight = 68, FootMargin = 18;

template <class... Children>
Node Pill(const Children&... children) {
    return Row({.gap = 10, .padding = {24, 0}}, children...).On(theme::Glass).Height(PillHeight);
}

// `inward` is a signed shift along x: 10 moves the left arrow right and -10 moves the right arrow
// left. The area that takes the tap, 140 by 200, is larger than the icon of 92.
Node Arrow(std::string icon, Vec2 corner, float inward) {
    return Stack(Icon(std::move(icon), 92)).Size(140, 200).Tappable().At(corner, {inward, 130});
}

// The ad component is added to the pill itself and bound to `adProduct`, which gives the row a way
// to it.
Node FreeDiamond(UISongPlayer& row) {
    return Pill(Icon("video", 44, theme::Gold), Literal("").FontSize(34).BIND(row.adRewardText),
                Icon("diamond", 40))
        .Height(80)
        .Tappable()
        .With<AdProduct>(AdType::FreeDiamonds)
        .Bind(row.adProduct)
        .Named("FreeDiamond");
}

}  // namespace

Node CarRow() {
    return Own<UISongPlayer>([](UISongPlayer& row) {
        // The foot controls share these two offsets. `Used` and `Use` have the same corner and the
        // same offset, so they would overlap if both were visible.
        const Vec2 left{theme::Margin, FootMargin}, right{-theme::Margin, FootMargin};
        return Stack(
            Arrow("chevron_left", anchor::BottomLeft, 10).BIND(row.lastButton),
            Arrow("chevron_right", anchor::BottomRight, -10).BIND(row.nextButton),
            CarSkillPill().Height(PillHeight).At(anchor::BottomLeft, left).BIND(row.PropertyText),
            Pill(InUseMark()).At(anchor::BottomRight, right).BIND(row.Used),
            SmallButton("use", theme::Progress)
                .Tint(theme::Ink)
                .MinWidth(196)
                .Padding({32, 0})
                .At(anchor::BottomRight, right)
                .BIND(row.Use),
            Icon("thumb_up", 80, theme::Gold)
                .At(anchor::BottomRight, {-190, 330})
                .BIND(row.RecommendCarIcon)
                .Hidden(),
            Stack(FreeDiamond(row)).Height(theme::HeaderHeight).At(anchor::TopRight, {-theme::Margin, 0}));
    });
}

}  // namespace fivelane
