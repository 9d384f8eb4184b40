/*
 * Looks after each frame for combinations of game state that should not last. A table pairs each
 * complaint with a test of the live game, and the watcher keeps one clock for each entry. A clock
 * runs while its test holds and drops to zero when it does not, so only an unbroken stretch longer
 * than Grace throws.
 */
#include <algorithm>
#include <array>

#include "audio/playback/SoundManager.h"
#include "core/framework/Seams.h"
#include "core/save/GameDataManager.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioSource.h"
#include "platform/outside/Outside.h"
#include "run/car/PlayerController.h"
#include "services/Services.h"

namespace fivelane::drive {
namespace {

/// Real seconds that a state may last, as one board gives way to another.
constexpr double Grace = 1.5;

bool IsOn(std::initializer_list<WndName> boards) {
    return std::ranges::count(boards, GameStatus::Instance().CurrentBoard()) > 0;
}

// The results board counts as a menu here, so a run must be unloaded soon after it shows.
bool IsInMenus() {
    using enum WndName;
    return IsOn({level, carShop, settings, search, gameOver});
}

// A run frozen by a time scale of 0 does not count as moving, which keeps a paused run from being
// reported.
bool CarMoves() { return GameStatus::Instance().IsRunMoving() && Time::Scale() > 0; }

// Takes any looping, audible source on the sound manager's own object for the menu's music. One
// that plays at volume 0 is ignored.
bool MenuMusicPlays() {
    const auto sound = SoundManager::Instance();
    return sound && std::ranges::any_of(sound->GetObject().Components(), [](const auto& component) {
               const auto* source = dynamic_cast<const AudioSource*>(component.get());
               return source && source->Loop() && source->IsPlaying() && source->Volume() > 0;
           });
}

bool AdShows() { return OutsideServices().ads->ShownPage() == platform::AdService::Page::Ad; }

struct Nonsense {
    const char* complaint;
    // A plain function pointer: lambdas without captures convert to it, which lets the table be
    // constexpr.
    bool (*holds)();
};

constexpr std::array<Nonsense, 9> Kinds{{
    {"the car drives on behind another board", [] { return CarMoves() && !IsOn({WndName::gameplay}); }},
    {"the car drives on behind an ad", [] { return CarMoves() && AdShows(); }},
    {"the menu's music plays over a run", [] { return CarMoves() && MenuMusicPlays(); }},
    {"time stands still",
     [] { return Time::Scale() == 0 && (IsInMenus() || IsOn({WndName::loading})) && !AdShows(); }},
    {"a run is left behind the menus", [] { return IsInMenus() && PlayerController::Instance(); }},
    {"a run's board shows with no run",
     [] {
         return IsOn({WndName::gameplay, WndName::pause, WndName::gameRevive}) &&
                !PlayerController::Instance();
     }},
    {"no camera shows the car",
     [] {
         return IsOn({WndName::level, WndName::carShop, WndName::gameOver}) && Camera::AllLive().empty();
     }},
    {"the car is nowhere",
     [] {
         const auto player = PlayerController::Instance();
         // One NaN or infinite coordinate makes the length not finite, so a single test covers all
         // three axes.
         return player && player->car && !std::isfinite(glm::length(player->car->transform.Position()));
     }},
    {"the balance is negative", [] { return GameDataManager::GetInt(PrefsType::diamonds, 0) < 0; }},
}};

}  // namespace

void WatchForNonsense(Driver& driver) {
    driver.Watch([&driver, lasted = std::array<double, Kinds.size()>()](double) mutable {
        // The tests below still run while the app is paused, but each clock restarts every frame
        // and so never gathers more than one step.
        if (App::Current().IsPaused()) lasted = {};
        for (std::size_t kind = 0; kind < Kinds.size(); ++kind) {
            // Counts steps, not the wall time passed in: at 60 steps a second, Grace is about 90
            // frames in a row. `steppedFps` must hold a value, or value() throws as soon as a test
            // holds.
            lasted[kind] = Kinds[kind].holds() ? lasted[kind] + 1.0 / driver.options.steppedFps.value() : 0;
            if (lasted[kind] > Grace) throw Failure(Kinds[kind].complaint);
        }
    });
}

}  // namespace fivelane::drive
