/*
 * Sends platform events to a launched app and checks what a component inside it gets to see. A
 * Witness placed in the scene turns input, focus, pause and long frames into strings, and the
 * tests compare that list in order. The list belongs to the fixture and the Witness holds only a
 * reference, so what was seen remains after the component is gone.
 */
#include "engine/Input.h"
#include "engine/Screen.h"
#include "support/LaunchTest.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using EventType = platform::InputEvent::Type;

/// Writes down what a component sees of the player and of the app's life.
struct Witness : Component {
    explicit Witness(std::vector<std::string>& seen) : seen(seen) {}

    // The order of these checks fixes the order of the strings within one frame: a cancelled press
    // is written before the time away.
    void OnFrame() override {
        const Vec2 at = Input::PointerPosition();
        if (Input::PointerPressed()) seen.push_back(fmt::format("press {} {}", at.x, at.y));
        if (Input::PointerReleased()) seen.push_back(Input::PointerCancelled() ? "cancel" : "release");
        if (!Input::TypedText().empty()) seen.push_back(Input::TypedText());
        if (Input::KeyTyped(Key::Backspace)) seen.emplace_back("backspace");
        // Ordinary frames are far shorter than a second, so this writes only after a real gap.
        if (Time::RealDelta() > 1) seen.push_back(fmt::format("away {:.0f}", Time::RealDelta()));
    }
    void OnFocus(bool focused) override { seen.emplace_back(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { seen.emplace_back(paused ? "pause" : "resume"); }
    // Written to the preferences because they outlive the launch, so the next one can tell that
    // the quit was announced.
    void OnQuit() override { CurrentPlatform().preferences.SetInt("quit", 1); }

    std::vector<std::string>& seen;
};

class AppTest : public LaunchTest {
protected:
    AppTest() {
        onLaunch = [this] { NewObject().Add<Witness>(seen); };
    }

    std::vector<std::string> seen;
};

// One frame can report one press at most, so the burst has to be spread over several, and Step(10)
// leaves room for that. The first press must still read 10 5, not the 99 99 that the pointer moved
// to before any frame ran. A repeated key counts as typed again, and the text on either side of it
// must not be joined.
TEST_F(AppTest, ABurstOfInputInOneSlowFrameLosesNothingAndKeepsItsOrder) {
    for (const float x : {10.0f, 20.0f}) {
        Inject({.type = EventType::PointerDown, .position = {x, 5}});
        Inject({.type = EventType::PointerMove, .position = {99, 99}});
        Inject({.type = EventType::PointerUp, .position = {99, 99}});
    }
    Inject({.type = EventType::Text, .text = "é"});
    Inject({.type = EventType::KeyDown, .key = Key::Backspace});
    Inject({.type = EventType::KeyRepeat, .key = Key::Backspace});
    Inject({.type = EventType::Text, .text = "ß"});
    Step(10);
    EXPECT_THAT(seen, ElementsAre("press 10 5", "release", "press 20 5", "release", "é", "backspace",
                                  "backspace", "ß"));
}

TEST_F(AppTest, TheBackgroundStopsFramesAndCancelsADrag) {
    Press({1, 2});
    Background();
    const auto frame = Time::Frame();
    Wait(5);
    EXPECT_EQ(Time::Frame(), frame);
    Foreground();
    // A second return to the foreground must add nothing to the list.
    Foreground();
    EXPECT_THAT(seen, ElementsAre("press 1 2", "blur", "pause", "resume", "focus", "cancel", "away 5"));
}

TEST_F(AppTest, ARelaunchKeepsTheSavesAndTheCalendarAndNothingElse) {
    Screen::Quality().targetFrameRate = 30;
    // Moves the clock away from its starting value, so that an equal time after the relaunch shows
    // it was carried over.
    Wait(2);
    const UtcTime before = Time::Utc();
    const std::string id = CurrentPlatform().device.id;
    RelaunchWithSettings(R"({"device": {"notchHeight": 80}})");

    EXPECT_EQ(CurrentPlatform().preferences.GetInt("quit"), 1);
    EXPECT_EQ(CurrentPlatform().device.id, id);
    EXPECT_EQ(Time::Utc(), before);
    EXPECT_EQ(Screen::Quality().targetFrameRate, 60);
    EXPECT_EQ(Screen::SafeArea(), (Screen::Area{0, 0, 540, 880}));
}

TEST_F(AppTest, OnlyDrawingMakesAGraphicsContextAndEachLaunchGetsItsOwn) {
    for (const platform::Size size : {platform::Size{90, 160}, {120, 200}}) {
        options.size = size;
        Relaunch();
        Step();
        // Must be asked before Screenshot, which draws and so makes the context.
        EXPECT_FALSE(CurrentPlatform().display.HasContext());
        EXPECT_EQ(Screenshot().size, size);
    }
}

}  // namespace
}  // namespace fivelane
