#include <array>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/Random.h"
#include "engine/canvas/Probe.h"
#include "platform/Log.h"

namespace fivelane::drive {
namespace {

/// Texts that have upset search boxes and parsers before.
constexpr std::array OddTexts{"a",  "the", " ",   "12", "-1", "%",     "(", "[a-",
                              "\\", "{0}", "'\"", "é",  "歌", "أغنية", "กี่", "🎵"};
constexpr std::array Keys{Key::Escape, Key::Enter, Key::Backspace, Key::Backspace, Key::Left, Key::Right};

/// Does as it likes. It has random numbers of its own, so it never changes the ones that the game draws.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), random(driver.options.seed.value_or(1)) {}

    void Act() {
        struct Whim {
            int percent;
            void (Monkey::*act)();
        };
        constexpr std::array<Whim, 7> Whims{{{55, &Monkey::TapControl},
                                             {8, &Monkey::TapAnywhere},
                                             {15, &Monkey::Drag},
                                             {5, &Monkey::Type},
                                             {4, &Monkey::TapKey},
                                             {10, &Monkey::Wait},
                                             {3, &Monkey::GoAway}}};
        auto whim = Whims.begin();
        for (int roll = random.Range(0, 100); roll >= whim->percent; ++whim) roll -= whim->percent;
        (this->*whim->act)();
        // Often no pause at all, since quick double taps find faults that slow ones do not.
        if (random.Value() < 0.7f) driver.Wait(random.Range(0.0f, 0.5f));
        if (App::Current().QuitRequested()) driver.Do("relaunch");
    }

private:
    template <class Range>
    const auto& OneOf(const Range& range) {
        return range[random.Range(0, static_cast<int>(range.size()))];
    }

    Vec2 Anywhere() {
        const float x = random.Value();
        return Driver::ScreenPoint(x, random.Value());
    }

    void TapControl() {
        const auto controls = Probe::ReachableControls();
        if (controls.empty()) return Wait();
        const Probe::Target& control = OneOf(controls);
        Log::Info("The monkey taps {}", control.name);
        driver.Tap(control.point);
    }

    void TapAnywhere() { driver.Tap(Anywhere()); }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        driver.Drag(from, to, random.Range(0.05f, 0.6f));
    }

    void Type() { driver.Type(OneOf(OddTexts)); }
    void TapKey() { driver.TapKey(OneOf(Keys)); }
    void Wait() { driver.Wait(random.Range(0.2f, 3.0f)); }

    void GoAway() {
        Log::Info("The monkey goes to the background");
        driver.Background();
        driver.Wait(random.Range(0.0f, 40.0f));
        driver.Foreground();
    }

    Driver& driver;
    RandomSource random;
};

}  // namespace

void AddMonkey(Driver& driver) {
    // Made on first use, when the seed is known, and kept so that a second `monkey` does not repeat the
    // first.
    driver.AddCommand("monkey", [&driver, monkey = std::shared_ptr<Monkey>()](Words& words) mutable {
        if (!monkey) monkey = std::make_shared<Monkey>(driver);
        for (auto left = std::llround(words.Number()); left > 0; --left) monkey->Act();
    });
}

}  // namespace fivelane::drive
