// Every widget on two pages. The pictures are kept in build/shots to be looked at.

#include <fmt/format.h>

#include <set>

#include "engine/canvas/Placed.h"
#include "support/BakedContent.h"
#include "support/CanvasTest.h"
#include "ui/kit/Kit.h"

namespace fivelane::kit {
namespace {

// Puts a long title between parts of fixed size. The middle column takes the width that is left
// and the title ends in an ellipsis, so this is a text that may be cut without failing the fit
// check.
Node SongCard(std::string title) {
    const Node cover = Stack(Dot(68, theme::Ink.WithAlpha(0.6f)), Icon("play", 36))
                           .On({.gradient = Gradient{theme::Pink, theme::Gold, {1, -1}}, .radius = 24})
                           .Size(176);
    // Widget state that the node has no option for is set by a function that receives the built
    // component.
    const Node crowns = Crowns().Set<UICrownList>([](UICrownList& list) { list.SetNum(2); });
    const Node about = Column({.gap = 6}, Literal(std::move(title), theme::Heading).AlignLeft().Ellipsis(),
                              Literal("Grieg", theme::Caption).AlignLeft(),
                              Row({.gap = 24}, crowns, Label("hard", theme::Tag).Tint(theme::Gold)));
    return Card(cover, Node(about).FillWidth(), IconButton("heart", theme::Pink), SmallButton("play"));
}

Node ListsPage() {
    // The list is set up first, then filled, then moved. The cell callback does nothing because
    // all cells may look alike here. Index 1 of 9 leaves cells on both sides of the chosen one.
    const auto fillCells = [](CenteringList& list) {
        list.Init([](Object&, int) {}, {});
        list.ShowList(9);
        list.SetIndex(1);
    };
    return Page(
        Header("settings", BackButton(), {Counter("diamond"), Counter("crown", theme::Gold)}),
        Row({.gap = 16},
            Tabs(Tab("all"), Tab("new"), Tab("hard"), Tab("expert"), Tab("favourite")).FillWidth(),
            IconButton("search")),
        SongCard("In the Hall of the Mountain King"),
        TextField(Label("search"), "search", {IconButton("close", theme::Quiet)}),
        SettingRow("note", "smashobstacle", {Switch(true)}),
        SettingRow("globe", "over_30_seconds_1", {Switch(), Chevron()}),
        Choices(Choice(Label("normal")), Choice(Label("topspeed")), Choice(Label("expert"))),
        Row({.gap = 32}, SliderBar().Set<Slider>([](Slider& slider) { slider.SetValue(0.6f); }),
            ProgressBar().Set<Image>([](Image& fill) { fill.fillAmount = 0.4f; }), Spinner(80)),
        Carousel(Stack(Icon("car", 110)).On(theme::SelectedFace).Width(220), 230)
            .Set<CenteringList>(fillCells),
        Row({.gap = 24}, SecondaryButton("home"), SecondaryButton("replay"),
            PrimaryButton("next_song").FillWidth()),
        Spacer(),
        NavBar(NavButton("cars", "car"), NavButton("songs", "note", true), NavButton("settings", "gear")));
}

Node DialogPage() {
    const Node ring = CountdownRing(5).Set<Image>([](Image& fill) { fill.fillAmount = 0.7f; });
    // Later children are drawn over earlier ones, so the dimmer has to come before the card.
    return Stack(
               Dimmer(),
               DialogCard(CloseButton(), Label("donotgiveupsecondchance", theme::Title), ring,
                          Label("pushcontent1", theme::Body), Literal("5214", theme::Score),
                          Stack(Badge("Mileage_Award")),
                          Row({}, Stat(Literal("78%"), "score"), Stat(Amount("diamond", "220"), "reward")),
                          PrimaryButton("revive", "heart"), RewardButton("claim"), QuietButton("no_thanks")))
        .Cover();
}

// Builds whole pages and measures each text on them, so a translation that is too long fails here
// without anyone looking at the pictures.
class KitSheet : public CanvasTest {
protected:
    KitSheet() {
        onLaunch = [] { LoadBakedContent(); };
    }

    /// Each text is whole, inside its rectangle and the screen, and large enough to read.
    static void ExpectTextsFit() {
        for (const Placed& placed : PlacedRects()) {
            const auto* text = placed.rect->GetObject().Get<Text>();
            // Objects without a text, or with an empty one, have nothing to measure.
            if (!text || text->GetText().empty()) continue;
            SCOPED_TRACE(text->GetText());
            const TextLayout& drawn = text->Fitted();
            // One unit of slack absorbs rounding in the measured size.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(drawn.size, placed.bounds.Size() + 1.0f)));
            // What shows on the screen must equal the full rectangle, so a text that is partly
            // clipped or off the screen fails.
            EXPECT_EQ(placed.Shown(), placed.toScreen(placed.bounds));
            EXPECT_FALSE(drawn.brokeWord);
            // Lost text is accepted only where the style asks for an ellipsis.
            EXPECT_TRUE(!drawn.truncated || text->Style().overflow == Overflow::Ellipsis);
            // Checks the size after fitting: a text that fits only because it was shrunk below 22
            // still fails.
            EXPECT_GE(drawn.fontSize, 22);
        }
    }

    // Waits before measuring so that the page can settle. Destroying it and stepping once
    // afterwards keeps its texts out of the next page's check. An empty `shot` means measuring
    // without a picture.
    void Show(const Node& page, const std::string& shot) {
        Object& built = page.BuildUnder(Root());
        Wait(0.3);
        ExpectTextsFit();
        if (!shot.empty()) Screenshot(shot);
        built.Destroy();
        Step();
    }
};

TEST_F(KitSheet, FitsInEveryLanguage) {
    // Only these languages are photographed, but every language is measured. The entries must
    // match the names in `Languages`, or a picture is silently left out.
    const std::set<std::string_view> pictured{"English", "German", "Arabic", "Hindi", "Thai", "Japanese"};
    for (const auto& language : Languages) {
        SCOPED_TRACE(language.name);
        // Comes before the pages are made, so that their labels are built in this language.
        LanguageManager::UseLanguage(language.name);
        const auto shot = [&](std::string_view page) {
            return pictured.contains(language.name) ? fmt::format("kit-{}-{}", page, language.name) : "";
        };
        Show(ListsPage(), shot("lists"));
        Show(DialogPage(), shot("dialog"));
    }
}

TEST_F(KitSheet, FitsATallPhoneAndATablet) {
    for (const platform::Size size : {platform::Size{1080, 2340}, platform::Size{1536, 2048}}) {
        // The size is an option of the launch, so it takes effect through the relaunch that
        // follows.
        options.size = size;
        Relaunch();
        // Named by width, giving kit-lists-1080 and kit-lists-1536, so the second size doesn't
        // overwrite the first.
        Show(ListsPage(), fmt::format("kit-lists-{}", size.width));
        Show(DialogPage(), "");
    }
}

}  // namespace
}  // namespace fivelane::kit
