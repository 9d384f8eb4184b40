/*
 * Drives runs for scripts and tells how they went. After each frame a watcher copies the live
 * run's figures into a record that most keys read, so they outlast the level. The keys for the
 * car, its colour and flying ask the live player instead, and give 0 when there is none. `play`
 * and `crash` share one function and differ only in the pilot's aim.
 */
#include "core/framework/Seams.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "pilot/Pilot.h"
#include "run/car/Jumps.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/LevelManager.h"
#include "run/looks/SwitchCarColor.h"

namespace fivelane::drive {
namespace {

/// Longer than any song.
constexpr double LongestRun = 400;

/// The figures of the current run, kept when its level is unloaded.
class RunRecord {
public:
    Tally tally;
    int crowns = 0;
    float mileage = 0;
    double time = 0;

    void Watch() {
        const auto player = PlayerController::Instance();
        // With no player the record is left alone, which is what keeps the last run's figures
        // readable in the menus.
        if (!player) return;
        Copy();
        // The results board finishes the score and unloads the level within one frame.
        if (std::exchange(watched, player) != player)
            LevelManager::Instance().OnLevelUnloadFinish.Subscribe(*player, [this] { Copy(); });
    }

    // Called after each frame and once more as the level unloads, to catch a score that changed
    // since the last frame. It looks the player up afresh and keeps the old figures if there is
    // none.
    void Copy() {
        const auto player = PlayerController::Instance();
        if (!player) return;
        // Takes only the Tally part of the player.
        tally = *player;
        crowns = player->showTrophyNumber;
        mileage = SelectDoorManager::Instance().MileInGame;
        time = player->timer;
    }

private:
    // The player whose unloading is already subscribed to. Without it, Watch would add another
    // subscription on each frame.
    Ref<PlayerController> watched;
};

void AddRunState(Driver& driver) {
    const auto run = std::make_shared<RunRecord>();
    driver.Watch([run](double) { run->Watch(); });
    State& state = driver.state;
    const auto addCount = [&](std::string key, int Tally::*field) {
        // Copies `run` and `field`, because the key's function lives on in the state after this
        // function has returned.
        state.Add(std::move(key), [run, field] { return double(run->tally.*field); });
    };
    addCount("score", &Tally::score);
    addCount("notes", &Tally::getNodeCount);
    addCount("notesTotal", &Tally::Item1101AllCount);
    addCount("combo", &Tally::currentCombe);
    addCount("shields", &Tally::ShieldNumber);
    addCount("coins", &Tally::GoldNumber);
    state.Add("notesLeft", [run] { return double(run->tally.Item1101AllCount - run->tally.getNodeCount); });
    state.Add("crowns", [run] { return double(run->crowns); });
    state.Add("mileage", [run] { return double(run->mileage); });
    state.Add("runTime", [run] { return run->time; });
    // 1 or 0, so that `play fever` can wait for it to rise above 0.
    state.Add("fever", [run] { return double(run->tally.isFever); });
    state.Add("car",
              [] { return double(PlayerController::Instance() ? SelectDoorManager::Instance().CarID : 0); });
    state.Add("carColor", [] {
        const auto player = PlayerController::Instance();
        return double(player && player->car ? player->car->Require<SwitchCarColor>().ColorId() : 0);
    });
    state.Add("flying", [] {
        const auto player = PlayerController::Instance();
        return double(player && player->jumps->Flying());
    });
}

/// Drives until the gameplay board gives way to another, or sooner if the words say so.
void Drive(Driver& driver, Words& words, Pilot::Aim aim) {
    const auto board = [] { return GameStatus::Instance().CurrentBoard(); };
    // The result is not needed: if the wait runs out, the board is still not gameplay and the next
    // check fails the command.
    driver.WaitUntil([&] { return board() != WndName::loading && board() != WndName::continuePanel; }, 60);
    if (board() != WndName::gameplay) throw Failure("there is no run to play");
    const auto left = [&] { return board() != WndName::gameplay; };

    Pilot pilot(driver, aim);
    if (words.AtEnd()) {
        // With no words the run must end by itself, and reaching the time limit is a failure.
        if (!pilot.DriveUntil(left, LongestRun)) throw Failure("the run never ended");
    } else if (const std::string word = words.Next(); const auto seconds = ParseNumber(word)) {
        // A number is a time limit: `play 20` stops after 20 s or when the run ends, whichever
        // comes first, and neither is a failure.
        pilot.DriveUntil(left, *seconds);
    } else {
        // Any other word is a state key: `play coins` drives until the count is above 0.
        const auto reached = [&] { return Holds(driver.state.Read(word), Relation::Greater, "0"); };
        // Checks the board again after driving, so a run that ends before the key rises, or in the
        // same frame, fails.
        if (!pilot.DriveUntil([&] { return left() || reached(); }, LongestRun) || left())
            throw Failure(word + " never came");
    }
}

}  // namespace

// Adds the state keys along with the commands, so the figures are recorded from the first frame,
// whoever drives.
void AddRunCommands(Driver& driver) {
    AddRunState(driver);
    driver.AddCommand("play", [&driver](Words& words) { Drive(driver, words, Pilot::Aim::Win); });
    driver.AddCommand("crash", [&driver](Words& words) { Drive(driver, words, Pilot::Aim::Crash); });
}

}  // namespace fivelane::drive
