/*
 * Works the kit's controls as a player would, with presses, drags and keys on a canvas, and checks
 * what can be reached, what can be read and what the callbacks heard. A test builds its widgets
 * through one helper that also runs a step, so input meets a tree that has been through a frame.
 * Controls are found by name or by shown text, and the texts come from the content loaded at
 * launch, which is why the key "ok" is looked for as "OK".
 */
#include "support/BakedContent.h"
#include "support/CanvasTest.h"
#include "ui/kit/Kit.h"

namespace fivelane::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public CanvasTest {
protected:
    Controls() {
        onLaunch = [] { LoadBakedContent(); };
    }

    Object& Show(const Node& node) {
        Object& built = node.BuildUnder(Root());
        Step();
        return built;
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const Probe::Target& target : Probe::ReachableControls()) names.push_back(target.name);
        return names;
    }

    int clicks = 0;
    const std::function<void()> count = [this] { ++clicks; };
};

TEST_F(Controls, BindingsAreSetAndNamedBeforeAnyHookRuns) {
    struct Board : Component {
        // Records what was bound at the moment the hook ran; checking the fields afterwards would
        // not show whether they were set in time.
        void OnCreate() override { whole = okBtn && okText && bar && stars.size() == 2; }
        Ref<Button> okBtn, other;
        Ref<Text> okText;
        Ref<Image> bar;
        std::vector<Ref<Object>> stars;
        bool whole = false;
    };
    const auto& board =
        Show(Own<Board>([](Board& made) {
            // The same button is bound twice, and the type of each `Ref` decides which component
            // it gets. A bound control takes the field's name, so the first is reached as "okBtn",
            // while `Named` overrides "other" with "Decline".
            return Column({}, PrimaryButton("ok").BIND(made.okBtn).BIND(made.okText),
                          QuietButton("no").BIND(made.other).Named("Decline"), ProgressBar().BIND(made.bar),
                          Nodes(2, Icon("star").BIND(made.stars)));
        })).Require<Board>();
    EXPECT_TRUE(board.whole);
    EXPECT_THAT(Reachable(), ElementsAre("okBtn", "Decline"));
    EXPECT_EQ(board.okText->GetText(), "OK");
    EXPECT_EQ(board.bar->fillAmount, 0) << "the fill, not the track";
}

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOnItWhileUsable) {
    Object& button = Show(PrimaryButton("ok").OnClick(count));
    Press(Pixel({0, 0}));
    Wait(0.1);
    EXPECT_LT(button.Require<CanvasGroup>().zoom, 1);
    // The finger leaves the button before it lifts, so the press must not count.
    MoveTo(Pixel({0, 400}));
    Release();
    EXPECT_EQ(clicks, 0);

    Press(Pixel({0, 0}));
    // Going to the background while pressed drops the press, so the release after the return is no
    // click.
    Background();
    Foreground();
    Release();
    button.Require<Button>().interactable = false;
    Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 0);

    button.Require<Button>().interactable = true;
    Press(Pixel({0, 0}));
    // Here the button moves and the finger doesn't, which still counts as a click.
    CanvasRect::Of(button).SetPosition({0, 500});  // its panel is still sliding
    Release();
    EXPECT_EQ(clicks, 1);

    // The handler destroys the button in the middle of its own click. The count must still rise to
    // 2, and the wait runs more frames with the button gone.
    button.Require<Button>().onClick.Subscribe(button, [&] { button.Destroy(); });
    TapOn("OK");
    Wait(0.5);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, WhatIsCoveredCannotBeReached) {
    Show(SecondaryButton("home").Named("Home"));
    // Covers the middle of the button but not its sides, so the button must still count as
    // reachable.
    Object& corner = Show(Panel(theme::CardFace).Size(100, 300).Blocking());
    EXPECT_THAT(Reachable(), ElementsAre("Home")) << "beside what covers its middle";
    corner.SetActive(false);

    Object& dimmer = Show(Dimmer());
    EXPECT_THAT(Reachable(), IsEmpty());
    EXPECT_THAT(Probe::VisibleTexts(), ElementsAre("Home"));
    // The dimmer stays visible but lets touches through, which separates being seen from being
    // reachable.
    dimmer.GetOrAdd<CanvasGroup>().touchable = false;
    EXPECT_TRUE(Probe::PointOn("Home"));

    Show(Page(Label("back")));
    EXPECT_FALSE(Probe::PointOn("Home"));
    EXPECT_THAT(Probe::VisibleTexts(), ElementsAre("Back"));
}

TEST_F(Controls, TabsKeepExactlyOneOn) {
    std::vector<Ref<Toggle>> tabs;
    Show(Tabs(Tab("all").Bind(tabs), Tab("new").Bind(tabs), Tab("hard").Bind(tabs)));
    std::vector<int> heard;
    for (int i = 0; i < 3; ++i) {
        tabs[i]->onValueChanged.Subscribe(*tabs[i],
                                          [&, i](bool on) { heard.push_back(on ? i + 1 : -i - 1); });
    }
    TapOn("Hard");
    TapOn("Hard");
    Wait(0.3);
    EXPECT_THAT(heard, ElementsAre(-1, 3));
    EXPECT_FALSE(tabs[0]->GetObject().Find("select")->Active());
    EXPECT_TRUE(tabs[2]->GetObject().Find("select")->Active());
}

TEST_F(Controls, ASliderTakesSidewaysDragsAndLeavesUprightOnesToItsList) {
    Ref<Slider> slider;
    // The gap above brings the slider to where the drags start, and the one below gives the list
    // something to scroll.
    auto& scroll =
        Show(ScrollColumn({}, Gap(912), SliderBar(0, 10).Bind(slider), Gap(3000))).Require<ScrollView>();
    slider->wholeNumbers = true;
    Drag(Pixel({0, 0}), Pixel({300, 20}), 0.2);
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(scroll.Offset(), 0);

    // Starts near the slider's low end: had the slider taken this drag, its value would have left
    // 8.
    Drag(Pixel({-400, 0}), Pixel({-400, 300}), 0.2);
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_GT(scroll.Offset(), 250);
}

TEST_F(Controls, AFieldEditsWholeCharactersWhileSelected) {
    Ref<InputField> field;
    Show(TextField(Label("search")).Bind(field));
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe(*field, [&](const std::string& text) { ended.push_back(text); });
    Type("ignored");
    TapOn("Search");
    // The Thai syllable is three code points but one character to a reader, so a single Backspace
    // must leave just "a".
    Type("aน้ำ");
    TapKey(Key::Backspace);
    EXPECT_THAT(Probe::VisibleTexts(), ElementsAre("a"));
    TapKey(Key::Enter);
    Type("ignored");

    field->Activate();
    Type(std::string(80, 'W'));
    EXPECT_LT(PlaceOf(*field->caret).max.x, 540) << "the end of a long text stays in view";
    // Switching the field off while it is edited must end the edit and report its text, as Enter
    // does.
    field->GetObject().SetActive(false);
    Step();
    EXPECT_THAT(ended, ElementsAre("a", "a" + std::string(80, 'W')));
}

TEST_F(Controls, APickerOpensItsOptionsAndClosesOnAChoice) {
    auto& dropdown = Show(Picker().Named("Tables")).Require<Dropdown>();
    dropdown.SetOptions({"First", "Second", "Third"});
    TapOn("Tables");
    Screenshot("kit-picker");
    TapOn("Third");
    // Values count from 0, so the third option is 2. Seeing only "Third" afterwards also proves
    // that the list has closed.
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_THAT(Probe::VisibleTexts(), ElementsAre("Third"));
}

}  // namespace
}  // namespace fivelane::kit
