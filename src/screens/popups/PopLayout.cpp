/*
 * Builds the popup pages as trees of kit nodes and hangs them on the UI's popup layer under one
 * PopWnd. Each builder gets the page component it serves and binds nodes to that component's
 * fields, so the page code reaches its buttons, texts and pictures without searching. Texts and
 * pictures that depend on the prize are left blank here and filled as the page opens. Whatever
 * slides or fades in is bound to the page's panels, the list that SetOpen shows and hides.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "screens/cars/CarShopLayout.h"
#include "screens/cars/CarSkill.h"
#include "screens/popups/PopWnd.h"
#include "screens/popups/RatePage.h"
#include "screens/popups/RewardPages.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

// The dimmer fades while the card rises, and both join page.panels. A part left out of that list
// would not follow SetOpen, and IsOpen would not count it.
template <class... Children>
Node PageOf(PopPage& page, std::string titleKey, const Children&... children) {
    return Stack(Dimmer().SlidesOnRequest(Slide::Fade).Bind(page.panels),
                 DialogCard(Label(std::move(titleKey), theme::Title), children...)
                     .SlidesOnRequest(Slide::Rise)
                     .Bind(page.panels))
        .Cover();
}

// Fits pages that need nothing but Close on leaving. The coin and free-song pages bind a plain
// CloseButton instead, because their own handlers also deal with the music or the host's song.
Node Closer(PopPage& page, std::string name) {
    return CloseButton().OnClick([&page] { page.Close(); }).Named(std::move(name));
}

/// A prize before slowly turning rays.
template <class... Children>
Node Spotlight(Color light, const Children&... children) {
    // The rays are 600 in size in a band 440 high, so they are taller than the band by 160. A full
    // turn in 24 seconds is 15 degrees a second.
    constexpr float Height = 440, TurnSeconds = 24;
    const Node rays = Icon("rays", 600, light.WithAlpha(0.4f)).At(anchor::Middle).Do([](Object& object) {
        tween::Spin(object, {0, 0, -360}, TurnSeconds)
            .Easing(Ease::Linear)
            .Looped(Tween::Forever)
            .InRealTime();
    });
    return Stack(Light(640, light.WithAlpha(0.4f)).At(anchor::Middle), rays, children...)
        .FillWidth()
        .Height(Height);
}

Node CarPortrait() { return Picture(630, 420).At(anchor::Middle); }

Node FreeCar(FreeCarPage& page) {
    return PageOf(page, "Mileage_Award",
                  Spotlight(theme::Gold, CarPortrait().BIND(page.guideCar),
                            Badge("new_badge").At(anchor::TopRight, {-20, -10}).Named("NewBgRightNewImg")),
                  Column({.gap = 16, .align = Center}, Literal("", theme::Shout).BIND(page.NewBgPopCarName),
                         CarSkillPill().BIND(page.NewBgPropertyText)),
                  PrimaryButton("use", "steering").BIND(page.NewBgUseBtn), Closer(page, "NewBgPopCloseBtn"));
}

Node CoinReward(CoinRewardPage& page) {
    // The upright diamond comes last so that it covers the inner edges of the two tilted ones.
    const Node pile = Stack(Icon("diamond", 170).Turned(18).Offset({-170, -50}),
                            Icon("diamond", 170).Turned(-18).Offset({170, -50}), Icon("diamond", 300));
    const auto dark = [](Node text) { return text.FontSize(48).Tint(theme::Ink); };
    // This button's number is the total with the ad, while the large cyan one is what has been
    // paid already: 20 coins give 60 here and + 20 there.
    const Node withAd =
        ButtonOf(theme::Prize, {Icon("video", 56, theme::Ink), dark(Label("claim", theme::ActionText)),
                                dark(Literal("").BIND(page.NewBgPopGetCoinAdNumberText))});
    return PageOf(page, "reward", Spotlight(theme::Cyan, pile),
                  Literal("", theme::Score)
                      .FontSize(120)
                      .Tint(theme::Cyan)
                      .Glow(20, theme::Cyan.WithAlpha(0.35f))
                      .BIND(page.NewBgPopGetCoinTabNumberText),
                  Node(withAd).BIND(page.NewBgPopGetCoinAdBtn),
                  QuietButton("continue").BIND(page.ReceiveTextBtn),
                  CloseButton().BIND(page.NewBgPopCloseBtn));
}

Node FreeColor(FreeColorPage& page) {
    // No colour is set, since Open paints the fog in the prize's colour. At 16 puffs a second that
    // live 1 to 1.8 seconds, about 22 are in the air at once.
    const Node fog = Particles({.playOnEnable = true,
                                .looping = true,
                                .rate = 16,
                                .extent = {300, 140, 0},
                                .lifetime = {1, 1.8f},
                                .speed = {20, 70},
                                .size = {14, 44},
                                .realTime = true});
    return PageOf(
        page, "free_color",
        Spotlight(theme::Violet, CarPortrait().BIND(page.UnlockFreeColorCarHead),
                  Node(fog).BIND(page.UnlockFreeColorPS)),
        Row({.gap = theme::Spacing, .justify = Center}, Icon("paint", 84).BIND(page.UnlockFreeColorPingZiImg),
            Literal("", theme::Shout).BIND(page.UnlockFreeColorCarName)),
        PrimaryButton("use", "steering").BIND(page.UnlockFreeColorReceiveBtn),
        Closer(page, "UnlockFreeColorCloseBtn"));
}

Node FreeSong(FreeSongPage& page) {
    const auto preview = [](std::string icon) { return PlateButton(std::move(icon), theme::Glass, 140); };
    // The pulse is on a holder, because the button scales itself when pressed.
    const Node play = Stack(PrimaryButton("play").BIND(page.PlaySongBtn)).Do([](Object& holder) {
        // Half a second up to 1.2 and half a second back make one beat a second.
        tween::Scale(holder, 1.2f, 0.5f).Looped(Tween::Forever, Tween::Loop::Yoyo).InRealTime();
    });
    return PageOf(page, "free_song",
                  Spotlight(theme::Gold, Artwork(380).BIND(page.FreeSong_SongCover),
                            preview("play").BIND(page.tryPlayBtn), preview("pause").BIND(page.tryPauseBtn)),
                  Column({.gap = 8}, Literal("", theme::Heading).Ellipsis().BIND(page.FreeSong_SongName),
                         Literal("", theme::Caption).Ellipsis().BIND(page.FreeSong_SongAuthor)),
                  play, CloseButton().BIND(page.FreeSongCloseBtn));
}

Node ShieldOffer(ShieldPage& page) {
    return PageOf(page, "smashobstacle", Spotlight(theme::Cyan, Icon("shield", 300, theme::Cyan)),
                  RewardButton("claim", "video").BIND(page.GetShieldBtn), Closer(page, "ShieldCloseBtn"));
}

Node Rating(RatePage& page) {
    constexpr float StarSize = 128;
    Nodes stars;
    // Order matters: the page takes a star's number from its place in these lists, so Star4 must
    // be the fourth bound. The gold star lies over the unlit one, and hiding it uncovers the one
    // below.
    for (int number = 1; number <= RatePage::MostStars; ++number) {
        stars.push_back(Stack(Icon("star", StarSize, theme::Unlit),
                              Icon("star", StarSize, theme::Gold).Bind(page.filledStars))
                            .Tappable()
                            .Bind(page.starButtons)
                            .Named(fmt::format("Star{}", number)));
    }
    return PageOf(page, "rate_us", Label("rate_question", theme::Body),
                  Row({.gap = 20, .justify = Center, .padding = {0, 20}}, stars),
                  PrimaryButton("ok").BIND(page.RateUsSureButton), Closer(page, "RateUsCloseButton"));
}

// There is no close button, and one panel holds everything, so the overlay stays until code closes
// it, as HideSearching does.
Node Searching(PopPage& page) {
    const Node progress = Column({.gap = 40, .align = Center}, Spinner(), Label("searching_songs"));
    return Stack(Stack(Dimmer(), progress).Cover().SlidesOnRequest(Slide::Fade).Bind(page.panels)).Cover();
}

Node Host(PopWnd& host) {
    return Stack(Own<FreeCarPage>(FreeCar).BIND(host.freeCarPage),
                 Own<CoinRewardPage>(CoinReward).BIND(host.coinPage),
                 Own<FreeColorPage>(FreeColor).BIND(host.UnlockFreeColorGo),
                 Own<FreeSongPage>(FreeSong).BIND(host.UnlockSongGo),
                 Own<ShieldPage>(ShieldOffer).BIND(host.shieldPage), Own<RatePage>(Rating).BIND(host.RateUs),
                 Own<PopPage>(Searching).BIND(host.searchRoot))
        .Cover();
}

}  // namespace

void AddPopups() { Own<PopWnd>(Host).BuildUnder(LayerOf(UiLayer::Popups)); }

}  // namespace fivelane
