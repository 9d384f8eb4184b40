/*
 * Runs short scripts through the driver against a one-button game and checks the text that comes
 * back. Play hooks the button's component into the launch, runs the script and joins what it
 * printed to its failure, so an empty string means a silent success. The button saves its reward
 * under the key that the scripts read as diamonds, and it can be made to throw during a frame or
 * on quitting.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Driver.h"
#include "engine/CurrentPlatform.h"
#include "engine/Random.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"

namespace fivelane::drive {
namespace {

using testing::HasSubstr;

/// A button that flies in after a second and pays a random reward, which it works out on another thread.
class Machine : public Component {
    void OnCreate() override {
        button = GetObject().AddChild("Lever", false);
        button->Add<CanvasRect>().PinTo({0.5f, 0.5f}).SetSizeDelta({100, 100});
        button->Add<Image>();
        button->Add<Button>().onClick.Subscribe(*this, [this] {
            // The capture draws the amount while the click is handled and the job merely returns
            // it, so the order of random draws does not depend on when the job runs.
            reward = CurrentPlatform().jobs.Run([amount = Random::Range(1, 1000)] { return amount; });
        });
        Object& caption = button->AddChild("Caption");
        caption.Add<CanvasRect>();
        caption.Add<Text>().SetText("Pull me");
    }

    void OnFrame() override {
        button->SetActive(Time::Now() > 1);
        // The offset shrinks from 500 at 1.0 s through 250 at 1.05 s to 0 from 1.1 s on, so the
        // button is active for a while before it rests at the centre.
        button->Require<CanvasRect>().SetPosition({std::max(0.0, 1.1 - Time::Now()) * 5000, 0});
        platform::Preferences& saved = CurrentPlatform().preferences;
        if (reward.IsDone()) saved.SetInt("diamonds", saved.GetInt("diamonds") + reward.Take());
        if (Input::KeyPressed(Key::Delete)) throw std::runtime_error("jammed");
    }

    void OnQuit() override {
        if (Input::TypedText() == "jam") throw std::runtime_error("jammed");
    }

    Ref<Object> button;
    platform::Job<int> reward;
};

/// What the script printed, followed by its failure if it had one.
std::string Play(std::string_view script, std::uint32_t seed = 1) {
    std::ostringstream output;
    Driver driver(output);
    driver.options.seed = seed;
    driver.onLaunch = [] {
        Object& screen = Scenes::Persistent().AddChild("Screen");
        screen.Add<Canvas>();
        screen.Add<Machine>();
    };
    // Run has to finish before the output is read, and the operands of one + expression would have
    // no fixed order.
    const auto failure = driver.Run(Script(script));
    return output.str() + failure.value_or("");
}

TEST(Driver, TapsByNameOrLabelOnceTheControlHasArrived) {
    EXPECT_EQ(Play(R"(
        expect controls != Lever
        tap Lever
        until diamonds > 0 0.05
        expect controls Lever
        expect texts "Pull me"
        relaunch
        expect diamonds > 0
        tap Pull me
    )"),
              "");
}

TEST(Driver, AFailureNamesItsLineAndTheBoard) {
    // The first script shows that comments and blank lines count towards the line number.
    const std::pair<const char*, const char*> cases[]{
        {"# a comment\n\nexpect diamonds 5", "3: expect diamonds 5: diamonds is 0 (board none)"},
        {"tap Handle", R"(cannot be reached; the controls are ["Lever"])"},
        {"until board gameOver 2", R"(after 2 s, board is "none")"},
        {"key delete\nwait 1", "1: key delete: fault:"},
        {"type jam", "on quitting: fault:"},
        {"expect dimonds 0", "no key"},
        {"jump", "no command"},
        {"wait soon", "not a number"},
        {"wait 1 2", "too much"},
        {"drag 0 0 1", "missing"},
    };
    for (const auto& [script, complaint] : cases) EXPECT_THAT(Play(script), HasSubstr(complaint));
}

TEST(Driver, TheSameSeedGivesTheSameRunWhetherOrNotItIsWatched) {
    const std::string run = Play("monkey 60\nmonkey 60\nexpect diamonds > 0\nstate");
    // A failure would be appended after the state, so this ending also proves that the script
    // succeeded.
    EXPECT_THAT(run, testing::EndsWith("}\n"));
    EXPECT_THAT(Play("monkey 60\nstate\nmonkey 60\nstate"), testing::EndsWith(run));
    EXPECT_NE(Play("monkey 120\nstate", 2), run);
}

}  // namespace
}  // namespace fivelane::drive
