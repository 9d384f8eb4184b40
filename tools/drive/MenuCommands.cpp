/*
 * Gets from the menus into a run by the taps and wheel turns that a player would make. `song`
 * scrolls the list until the wanted card's button can be pressed, then taps it. `start` waits for
 * the gameplay board, closes the guide panels that show and taps the start button.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Probe.h"
#include "engine/scene/Scenes.h"
#include "run/level/GameManager.h"
#include "screens/songlist/UISongItem.h"

namespace fivelane::drive {
namespace {

constexpr double SecondsToAppear = 10, SecondsToGlide = 0.4;
constexpr float NotchesToTop = 1000, NotchesDown = -2;
constexpr int MostTurns = 100;

/// Where to press the enter button of that song's card, or for 0 of any card.
std::optional<Vec2> EnterButtonOf(int songId) {
    std::optional<Vec2> point;
    Scenes::FindWhere([&](Object& object) {
        const auto* card = object.Get<UISongItem>();
        // The search goes by whether a point was found, so a matching card whose button cannot be
        // pressed does not count.
        if (card && card->Song() && (songId == 0 || card->Song()->SongId == songId))
            point = Probe::PointOn(card->mBtnEnter->GetObject());
        return point.has_value();
    });
    return point;
}

void EnterSong(Driver& driver, int songId) {
    if (!driver.WaitUntil([] { return EnterButtonOf(0).has_value(); }, SecondsToAppear))
        throw Failure("no song list shows");
    driver.Wait(SecondsToGlide);
    // Any card's button will do to place the pointer over the list. It is taken once, since the
    // cards move under it as the list scrolls.
    const Vec2 overList = EnterButtonOf(0).value_or(Vec2());
    // A song already in view needs no turn. Otherwise the first turn goes to the top and the
    // others go down 2 notches each, so the 100 turns reach 198 notches below the top before
    // giving up.
    for (int turn = 0; !EnterButtonOf(songId); ++turn) {
        if (turn == MostTurns) throw Failure("the list has no such song");
        driver.TurnWheel(overList, turn == 0 ? NotchesToTop : NotchesDown);
        driver.Wait(SecondsToGlide);
    }
    TapWhenReachable(driver, [songId] { return EnterButtonOf(songId); });
}

void Start(Driver& driver) {
    driver.Do("until board gameplay");
    if (GameManager::Instance().isCoinLevel) return;  // it starts by itself
    driver.Wait(SecondsToGlide);
    for (const std::string close : {"closeGuidePanel", "closeGuidePanel1"}) {
        // Looks before tapping, because `tap` waits for a control and fails if it never comes, and
        // these panels do not have to be there.
        if (Probe::PointOn(close)) driver.Do("tap " + close);
    }
    driver.Do("tap startGameplayButtonObject");
}

}  // namespace

void AddMenuCommands(Driver& driver) {
    driver.AddCommand("song",
                      [&driver](Words& words) { EnterSong(driver, static_cast<int>(words.Number())); });
    driver.AddCommand("start", [&driver](Words&) { Start(driver); });
}

}  // namespace fivelane::drive
