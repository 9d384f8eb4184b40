#include <array>
#include <utility>

#include "core/framework/Seams.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/CurrentPlatform.h"
#include "engine/Random.h"
#include "engine/canvas/Probe.h"
#include "pilot/Pilot.h"
#include "platform/Log.h"

namespace fivelane::drive {
namespace {

/// Texts that have upset search boxes and parsers before.
constexpr std::array OddTexts{"a",   "the", " ",    "12",  "-1",         "0", "%",  "(",     "[a-", "\\",
                              "{0}", "'\"", "1e38", "nan", "2147483647", "é", "歌", "أغنية", "กี่",   "🎵"};
/// Of the settings that hold the GM panel's commands.
constexpr std::array GmCommands{"addDiamonds",  "unlockSongs", "diyNoteRank",    "showSensitivity",
                                "timingOffset", "unlockCar",   "unlockCars",     "renderScale",
                                "showHitTimes", "adRevenue",   "defaultChannel", "noAds"};
constexpr std::array Keys{Key::Escape, Key::Enter, Key::Backspace, Key::Backspace, Key::Left, Key::Right};

/// The developer panels open on the eighth tap.
constexpr int TapsInBurst = 8;
constexpr int ActionsBetweenWaysHome = 150, MostTriesForWayHome = 400;

WndName Board() { return GameStatus::Instance().CurrentBoard(); }

/// At the song list, with nothing over it.
bool IsHome() { return Board() == WndName::level && Probe::PointOn("SearchBtn"); }

/// Does as it likes. It has random numbers of its own, so it never changes the ones that the game draws.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), random(driver.options.seed.value_or(1)) {}

    void Act() {
        struct Whim {
            int perMille;
            void (Monkey::*act)();
        };
        constexpr std::array<Whim, 13> Whims{{{550, &Monkey::TapControl},
                                              {40, &Monkey::HammerControl},
                                              {30, &Monkey::DragControl},
                                              {40, &Monkey::FillIn},
                                              {50, &Monkey::TapAnywhere},
                                              {70, &Monkey::DragAnywhere},
                                              {30, &Monkey::TurnWheel},
                                              {20, &Monkey::Type},
                                              {40, &Monkey::TapKey},
                                              {90, &Monkey::Wait},
                                              {10, &Monkey::Look},
                                              {26, &Monkey::GoAway},
                                              {4, &Monkey::Relaunch}}};
        auto whim = Whims.begin();
        for (int roll = random.Range(0, 1000); roll >= whim->perMille; ++whim) roll -= whim->perMille;
        (this->*whim->act)();
        // Often no pause at all, since quick double taps find faults that slow ones do not.
        if (Chance(0.7f)) driver.Wait(random.Range(0.0f, 0.5f));
        // Left to chance, it would pause every run within seconds.
        if (GameStatus::Instance().IsRunMoving() && Chance(0.5f)) Drive();
        if (App::Current().QuitRequested()) driver.Do("relaunch");
        if (++actions % ActionsBetweenWaysHome == 0) FindWayHome();
    }

private:
    bool Chance(float share) { return random.Value() < share; }

    Vec2 Anywhere() {
        const float x = random.Value();
        return Driver::ScreenPoint(x, random.Value());
    }

    /// Favours what it has tried least, so that a list of thirty songs does not crowd out one small button.
    std::optional<Vec2> ChooseControl() {
        const auto controls = Probe::ReachableControls();
        const auto nameOf = [](const Probe::Target& control) {
            return fmt::format("{}/{}", NameOf(Board()), control.name);
        };
        const Probe::Target* chosen = nullptr;
        float least = 0;
        for (const Probe::Target& control : controls) {
            const float staleness = static_cast<float>(1 + tries[nameOf(control)]) * random.Value();
            if (!chosen || staleness < least) std::tie(chosen, least) = std::pair(&control, staleness);
        }
        if (!chosen) return {};
        ++tries[nameOf(*chosen)];
        Log::Info("The monkey tries {}", nameOf(*chosen));
        return chosen->point;
    }

    void TapControl() {
        const auto point = ChooseControl();
        point ? driver.Tap(*point) : Wait();
    }

    void HammerControl() {
        const auto point = ChooseControl();
        for (int tap = 0; point && tap < TapsInBurst; ++tap) driver.Tap(*point);
    }

    void DragControl() {
        if (const auto point = ChooseControl()) DragFrom(*point);
    }

    /// In case the control is a text field.
    void FillIn() {
        TapControl();
        if (Chance(0.5f))
            driver.Type(CurrentPlatform().settings.Text(
                fmt::format("devTools.commands.{}", random.Pick(GmCommands))));
        Type();
        driver.TapKey(Key::Enter);
    }

    void DragFrom(Vec2 from) {
        const Vec2 to = Anywhere();
        driver.Drag(from, to, random.Range(0.05f, 0.6f));
    }

    void TurnWheel() {
        const Vec2 point = Anywhere();
        driver.TurnWheel(point, random.Range(-30.0f, 30.0f));
    }

    void TapAnywhere() { driver.Tap(Anywhere()); }
    void DragAnywhere() { DragFrom(Anywhere()); }
    void Type() { driver.Type(random.Pick(OddTexts)); }
    void TapKey() { driver.TapKey(random.Pick(Keys)); }
    void Wait() { driver.Wait(random.Range(0.2f, 3.0f)); }
    /// Drawing has faults of its own to find.
    void Look() { App::Current().Screenshot(); }

    void Drive() {
        Pilot pilot(driver, Chance(0.7f) ? Pilot::Aim::Win : Pilot::Aim::Crash);
        const float seconds = Chance(0.4f) ? 150 : random.Range(0.5f, 20.0f);
        Log::Info("The monkey drives for {:.1f} s", seconds);
        pilot.DriveUntil([] { return !GameStatus::Instance().IsRunMoving(); }, seconds);
    }

    void GoAway() {
        Log::Info("The monkey goes to the background");
        driver.Background();
        driver.Wait(random.Range(0.0f, 40.0f));
        driver.Foreground();
    }

    void Relaunch() { driver.Do(Chance(0.7f) ? "relaunch" : "relaunch 86400"); }

    /// Fails if no amount of tapping leads back to the song list.
    void FindWayHome() {
        Log::Info("The monkey looks for the way home");
        // The way out is usually a much-used button, which it would otherwise be the last to try.
        auto earlierTries = std::exchange(tries, {});
        for (int left = MostTriesForWayHome; !IsHome(); --left) {
            if (left == 0) {
                throw Failure(fmt::format("there is no way back to the song list; the controls are {}",
                                          ToJson(driver.state.Read("controls"))));
            }
            Chance(0.9f) ? TapControl() : TurnWheel();
            driver.Wait(0.5);
            if (App::Current().QuitRequested()) driver.Do("relaunch");
        }
        tries = std::move(earlierTries);
    }

    Driver& driver;
    RandomSource random;
    /// By board and name.
    std::map<std::string, int> tries;
    int actions = 0;
};

}  // namespace

void AddMonkey(Driver& driver) {
    // Made on first use, when the seed is known, and kept so that a second `monkey` does not repeat the
    // first.
    driver.AddCommand("monkey", [&driver, monkey = std::shared_ptr<Monkey>()](Words& words) mutable {
        if (!monkey) {
            monkey = std::make_shared<Monkey>(driver);
            WatchForNonsense(driver);
        }
        for (auto left = std::llround(words.Number()); left > 0; --left) monkey->Act();
    });
}

}  // namespace fivelane::drive
