/*
 * Lays out the GM panel, its wipe question and its readouts, and fills the references that
 * BackDoorManager, BloomTuning and the opener work with. The panel is one sheet of three pages
 * with tabs beneath. Much of the link to the logic is by position and name: the order of choices
 * stands for enum values, and the names of the speed buttons for time scales. The readouts are
 * built apart from the panel, so they can stay in view when it is hidden.
 */
#include "devtools/DevWidgets.h"
#include "devtools/aids/FrameRate.h"
#include "devtools/gm/BackDoorManager.h"
#include "devtools/gm/BloomTuning.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {
namespace {

using namespace kit;

constexpr Flow PageFlow{.gap = 14};

Nodes ChoicesOf(std::initializer_list<const char*> names) {
    Nodes choices;
    for (const char* name : names) choices.push_back(Choice(Literal(name)).Named(name));
    return choices;
}

// BackDoorManager compares these object names with its speeds and looks the marker up as "Image",
// so both names must agree with the code there. A scale without an entry in its speed table would
// be marked when pressed but change nothing.
Node SpeedButtons(BackDoorManager& panel) {
    constexpr theme::Surface Marker{
        .color = colors::Clear, .radius = Image::Round, .border = {5, theme::Cyan}};
    Nodes buttons;
    for (const std::string scale : {"1", "2", "5", "10"}) {
        Node marker = Panel(Marker).Cover().Named("Image");
        // The list is still empty for the first button alone, so the marker starts on "1", the
        // normal speed.
        if (!buttons.empty()) marker.Hidden();
        buttons.push_back(
            DevButton("×" + scale).MinWidth(0).Holding({marker}).Named(scale).Bind(panel.speedUp));
    }
    return Row({.gap = 12}, buttons);
}

Node MainPage(BackDoorManager& panel, test& opener) {
    // The sensitivity row starts hidden. ShowSensitivity reveals it by activating the parent of
    // its text, so text and slider must remain in the same row. The wipe button is bound to the
    // opener, which owns the question that it raises.
    return Column(PageFlow,
                  Row({.gap = 16}, TextField(Literal("Command", DevText)).BIND(panel.gmInput),
                      DevButton("Run", theme::Action).Width(230).BIND(panel.commandButton)),
                  Row({.gap = 16}, Literal("", DevText).Width(250).BIND(panel.BackDoorSentivity),
                      SliderBar().BIND(panel.sensitivitySlider))
                      .Hidden(),
                  DevPair(DevSwitch("Autoplay").BIND(panel.autoToggle),
                          DevSwitch("Endless fever").BIND(panel.alwaysFeverToggle)),
                  DevPair(DevSwitch("Green screen").BIND(panel.greenBG),
                          DevSwitch("Tuning in runs").BIND(panel.tuningToggle)),
                  DevPair(DevSwitch("Frame rate").BIND(panel.openFps),
                          DevSwitch("Cap at 30 fps").BIND(panel.astrictFps)),
                  DevRow("Time scale", SpeedButtons(panel)),
                  DevRow("Song table", Picker().BIND(panel.soundDataList)),
                  DevPair(DevButton("+1000 diamonds").BIND(panel.AddDiamondBtn),
                          DevButton("Next camera").BIND(panel.switchCamera)),
                  DevPair(DevButton("Ad debug view").BIND(panel.showDebugView),
                          DevButton("Wipe saved state").Tint(theme::Red).BIND(opener.celaralladata)));
}

Node QualityPage(BackDoorManager& panel) {
    // BindChoice turns a toggle's position into the enum value, so captions must keep the enum's
    // order. "None" is the third choice for mountains, value 2, but the second for camera
    // particles, value 1. The shared nodes are copied for each row, so that every group has its
    // own binding.
    const Node amounts = Choices(ChoicesOf({"All", "Half", "None"}));
    const Node visibility = Choices(ChoicesOf({"Show", "Hide"}));
    return Column(PageFlow, DevRow("Mountains", Node(amounts).BIND(panel.mountain)),
                  DevRow("Road", Choices(ChoicesOf({"All", "Half"})).BIND(panel.road)),
                  DevRow("Bloom", Node(amounts).BIND(panel.bloom)),
                  DevRow("Notes", Node(visibility).BIND(panel.note)),
                  DevRow("Road particles", Node(amounts).BIND(panel.roadParticle)),
                  DevRow("Camera particles", Choices(ChoicesOf({"All", "None"})).BIND(panel.cameraParticle)),
                  DevRow("Car", Node(visibility).BIND(panel.car)));
}

Node BloomPage(BloomTuning& bloom) {
    // The slider comes in already bound, while the text for its value is created and bound here.
    // That is why `value` is a reference to the member itself.
    const auto row = [](const char* name, Node slider, Ref<Text>& value) {
        return DevRow(name, Row({}, slider, Literal("", DevText).AlignRight().Width(120).Bind(value)));
    };
    return Column({.gap = 4},
                  row("Resolution", SliderBar(0.05f, 1).BIND(bloom.scaleView), bloom.scaleViewText),
                  row("Threshold", SliderBar().BIND(bloom.thredhold), bloom.thredholdText),
                  row("Intensity", SliderBar(0, 4).BIND(bloom.intensity), bloom.intensityText),
                  row("Soft knee", SliderBar().BIND(bloom.softknee), bloom.softkneeText),
                  row("Radius", SliderBar(1, 7).BIND(bloom.radius), bloom.radiusText),
                  row("Extra passes", SliderBar(0, 4).BIND(bloom.quality), bloom.qualityText),
                  DevPair(DevSwitch("High quality").BIND(bloom.highQuality),
                          DevSwitch("Anti-flicker").BIND(bloom.antiFlicker)));
}

/// One page at a time. The tabs are beneath, where they stay put as the sheet changes its height.
Node Paged(Nodes pages, Node tabs) {
    // The tabs must come after the pages, as the code below takes the last child for the tab row
    // and the children before it for the pages.
    return Column({.gap = 24}, pages, tabs).Do([](Object& book) {
        const Object& tabRow = book.Child(book.ChildCount() - 1);
        for (int index = 0; Toggle * tab : tabRow.Require<ToggleGroup>().Toggles()) {
            // Tab and page are paired by index: with three pages, tabs 0 to 2 take children 0 to
            // 2, and the tab row is child 3. A fourth tab would take the tab row itself for its
            // page, so the counts must match.
            Object& page = book.Child(index++);
            // The subscription only hears later changes, so the first state is set by hand;
            // without this the pages would not follow the tab chosen at the start.
            page.SetActive(tab->IsOn());
            tab->onValueChanged.Subscribe(page, &Object::SetActive);
        }
    });
}

Node GmPanel(BackDoorManager& panel, test& opener) {
    // The result text sits in the header, outside the pages, so it stays visible whichever tab is
    // open.
    const Node corner = Row({.gap = 24}, Literal("", DevText).Tint(theme::Gold).BIND(panel.commandResult),
                            DevCloseButton().BIND(panel.closeGm));
    return DevSheet(
        {DevHeader("GM tools", corner), Paged({MainPage(panel, opener), QualityPage(panel),
                                               Own<BloomTuning>(BloomPage).BIND(panel.bloomTuning)},
                                              Choices(ChoicesOf({"Main", "Quality", "Bloom"})))});
}

Node Readouts(BackDoorManager& panel) {
    // DebugFps goes on the literal because it writes into the text of its own object. Each text
    // has a readout frame of its own as parent, and that frame is what BackDoorManager shows or
    // hides; a shared parent would switch them together.
    return Column({.gap = 12, .align = End},
                  DevReadout(Literal("", DevText).With<DebugFps>().BIND(panel.debugFps)).MinWidth(420),
                  DevReadout(Literal("0.00", DevText).BIND(panel.XianshiDaJiShiJian)),
                  DevReadout(Literal("", DevText).BIND(panel.qdText)))
        .At(anchor::TopRight, {-theme::Margin, -290});
}

}  // namespace

void BuildGmPanel(test& opener, Object& parent, Object& readouts) {
    // Must be built before the readouts: the constructor of BackDoorManager registers the instance
    // that the last statement of this function dereferences.
    Own<BackDoorManager>([&](BackDoorManager& panel) { return GmPanel(panel, opener); })
        .BIND(opener.superSetting)
        .BuildUnder(parent);
    // Refusal comes first and consent second, as in the settings board's question.
    WipeQuestion([&opener] { opener.KeepAllData(); }, [&opener] { opener.ClearAllData(); })
        .BIND(opener.wipeQuestion)
        .BuildUnder(parent);
    Readouts(*BackDoorManager::Instance()).BuildUnder(readouts);
}

}  // namespace fivelane
