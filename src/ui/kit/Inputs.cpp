/*
 * Builds the controls that take input: toggles in three looks, sliders, text fields and pickers.
 * Each is laid out from named parts first; a step on the built object then adds the control
 * component and finds those parts by path. The toggles share AsToggle, which pairs a Toggle with a
 * ToggleLook that turns a share from 0 to 1 into colours and positions. A picker opens its options
 * as a separate sheet over the whole canvas.
 */
#include "ui/kit/Inputs.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/InputField.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/Lists.h"

namespace fivelane::kit {
namespace {

constexpr float IdleTabAlpha = 0.3f;
constexpr float FieldHeight = 104;
constexpr theme::Surface FieldFace{
    .color = theme::Plum, .radius = Image::Round, .border = {3, theme::Indigo}};

template <class T>
Ref<T> PartAt(const Object& object, std::string_view path) {
    // The path is made of the names given with Named, or of a node's own name such as "Text", so
    // both must change together.
    return Ref<Object>(object.Find(path))->Require<T>();
}

/// `look` finds the parts it moves when the toggle is built, and returns how it moves them.
Node AsToggle(Node node, bool on, std::function<ToggleLook::Show(Object&)> look) {
    return node.With<PressFeedback>().With<Toggle>(on).Do(
        [=](Object& object) { object.Add<ToggleLook>(look(object)); });
}

void OpenOptions(Dropdown& dropdown) {
    constexpr float RowHeight = 104, MostRows = 9.5f;
    Object& canvas = Canvas::Of(dropdown.GetObject()).GetObject();
    // The sheet covers the canvas and is itself a button, so a tap beside the list closes it
    // without choosing.
    Object& sheet = Panel(theme::Dim).Cover().Named("Options").With<Button>().BuildUnder(canvas);
    const auto close = [&sheet] { sheet.Destroy(); };
    sheet.Require<Button>().onClick.Subscribe(sheet, close);

    Nodes rows;
    for (int index = 0; const std::string& option : dropdown.Options()) {
        // Captures the index before it is raised further down, so the first row chooses 0. The
        // dropdown is held as a Ref because it may be gone by the time a row is tapped.
        const auto choose = [close, index, chooser = Ref(dropdown)] {
            close();
            if (chooser) chooser->SetValue(index);
        };
        // The increment has to stay after the capture above; the comparison still uses the old
        // index. With a value of 1, the second row is cyan.
        const Color color = index++ == dropdown.Value() ? theme::Cyan : theme::White;
        rows.push_back(Literal(option).Tint(color).Height(RowHeight).OnClick(choose));
    }
    // Four options give 416 units. Twelve are held to 9.5 rows, 988 units, and the half row cut
    // off at the edge hints that the list scrolls.
    const float height = std::min(static_cast<float>(rows.size()), MostRows) * RowHeight;
    Stack(ScrollColumn({}, rows).Height(height))
        .Padding(theme::Spacing)
        .On(theme::DialogFace)
        .Width(theme::DialogWidth)
        .BuildUnder(sheet);
}

}  // namespace

Node Switch(bool on) {
    // The knob's centre moves 28 units each way. With its radius of 28 it ends 56 from the middle
    // of a track that reaches 64, which leaves the same margin of 8 as above and below it.
    constexpr float Travel = 28;
    const Node parts =
        Stack(Panel(theme::Track).Size(128, 72).Named("Track"), Dot(56, theme::White).Named("Knob"));
    return AsToggle(parts, on,
                    [](Object& object) -> ToggleLook::Show {
                        return [track = PartAt<Image>(object, "Track"),
                                knob = PartAt<CanvasRect>(object, "Knob")](float share) {
                            track->color = Mix(theme::Unlit, theme::Cyan.Shaded(0.86f), share);
                            // The glow widens along with the share: 8 units halfway, none when
                            // off.
                            track->glow = {16 * share, theme::Progress.glow.color};
                            knob->SetPosition({Mix(-Travel, Travel, share), 0});
                        };
                    })
        .Height(theme::TouchSize);
}

Node Tab(std::string key) {
    const Node parts = Stack(Label(std::move(key)).Named("name"),
                             Panel(theme::Progress).Height(9).Across(anchor::Bottom, 10, 14).Named("select"));
    return AsToggle(parts, false,
                    [](Object& object) -> ToggleLook::Show {
                        return [name = PartAt<Text>(object, "name"),
                                mark = PartAt<Image>(object, "select")](float share) {
                            // An idle tab's name stays readable at 0.3 alpha; halfway through the
                            // switch it is at 0.65.
                            name->color.a = Mix(IdleTabAlpha, 1.0f, share);
                            // The mark is switched off altogether at 0, and otherwise grows in
                            // width with the share.
                            mark->GetObject().SetActive(share > 0);
                            mark->GetTransform().SetLocalScale({share, 1, 1});
                        };
                    })
        .MainPart("name")
        .Padding({16, 0})
        .MinWidth(theme::TouchSize)
        .Height(112);
}

Node Choice(Node label) {
    const Node parts = Stack(label.FontSize(34)).On(theme::Raised);
    return AsToggle(parts, false,
                    [](Object& object) -> ToggleLook::Show {
                        return [face = Ref(object.Require<Image>()),
                                text = Ref(object.GetInTree<Text>())](float share) {
                            // Replaces the surface's own colour: the face is fully transparent
                            // when off and solid cyan when on.
                            face->color = theme::Cyan.WithAlpha(share);
                            text->color = Mix(theme::Quiet, theme::Ink, share);
                        };
                    })
        .Padding({16, 0})
        .FillWidth()
        .Height(theme::TouchSize);
}

Node ToggleRow(Flow flow, Nodes children) {
    return Row(flow, children).Do([](Object& row) {
        auto& group = row.Add<ToggleGroup>();
        // Needs the children to exist already, so it runs on the built row. Toggles nested deeper
        // in a child join the group as well.
        const std::vector<Toggle*> toggles = row.GetAllInTree<Toggle>();
        for (Toggle* toggle : toggles) toggle->Join(group);
        // A group starts with one choice made. The first toggle is switched on without notice, so
        // no handler takes it for the player's choice; a row without toggles is left alone.
        if (!toggles.empty() && !group.ActiveToggle()) toggles.front()->SetOn(true, Notify::No);
    });
}

Node SliderBar(float min, float max) {
    constexpr float KnobSize = 60;
    const Node track =
        Stack(
            Panel(theme::Progress).Cover().Named("Fill"),
            Dot(KnobSize, theme::White).Glow(14, theme::Ink.WithAlpha(0.5f)).At(anchor::Middle).Named("Knob"))
            .On(theme::Track)
            .Height(16)
            .FillWidth()
            .Named("Track");
    return Stack(track)
        .Padding({KnobSize / 2, 0})
        .Height(theme::TouchSize)
        .FillWidth()
        .Do([=](Object& object) {
            auto& slider = object.Add<Slider>();
            slider.minValue = min;
            slider.maxValue = max;
            slider.fill = PartAt<Image>(object, "Track/Fill");
            slider.handle = PartAt<CanvasRect>(object, "Track/Knob");
        });
}

Node TextField(Node placeholder, std::string icon, Nodes trailing) {
    // The text may spill past its box instead of shrinking or breaking, which is why the line that
    // holds it is clipped below.
    constexpr theme::Type Typed{
        .style = {
            .size = 40, .font = FontStyle::Regular, .align = TextAlign::Left, .overflow = Overflow::Spill}};
    // The caret is a child of the text, which the path "Line/Text/Caret" relies on, and starts
    // hidden.
    const Node caret =
        Panel({.color = theme::Cyan, .radius = 0}).Size(4, 52).Pivot(anchor::Left).Named("Caret").Hidden();
    // Placeholder and text share one place, the text on top.
    const Node line = Stack(
        placeholder.Tint(theme::Quiet.WithAlpha(0.7f)).AlignLeft().Cover({10, 0, 0, 0}).Named("Placeholder"),
        Literal("", Typed).Holding({caret}).Cover());
    Nodes parts;
    if (!icon.empty()) parts.push_back(Icon(std::move(icon), 48, theme::Quiet));
    // Filling the row keeps trailing nodes at its end, and clipping keeps a long text from running
    // over them or the icon.
    parts.push_back(Node(line).Fill().Clipped().Named("Line"));
    // A trailing button brings its own room, so 8 units are enough after it; bare text needs 36.
    const float endPadding = trailing.empty() ? 36 : 8;
    return Row({.gap = 20, .padding = {36, 0, endPadding, 0}}, parts, trailing)
        .On(FieldFace)
        .Height(FieldHeight)
        .FillWidth()
        .Do([](Object& object) {
            auto& field = object.Add<InputField>();
            field.label = PartAt<Text>(object, "Line/Text");
            field.caret = object.Find("Line/Text/Caret");
            field.placeholder = object.Find("Line/Placeholder");
        });
}

Node Picker() {
    // The caption takes all the free width, which pushes the arrow to the end, and a long option
    // is cut with an ellipsis before reaching it.
    return Row({.gap = 16, .padding = {36, 0}}, Literal("").AlignLeft().Ellipsis().FillWidth(),
               Icon("chevron_down", 44, theme::Quiet))
        .On(FieldFace)
        .Height(FieldHeight)
        .FillWidth()
        .With<PressFeedback>()
        .Do([](Object& object) {
            auto& dropdown = object.Add<Dropdown>();
            dropdown.caption = PartAt<Text>(object, "Text");
            // The list is built anew at each opening, so it shows the options and the value of
            // that moment.
            dropdown.onClick.Subscribe(dropdown, [&dropdown] { OpenOptions(dropdown); });
        });
}

}  // namespace fivelane::kit
