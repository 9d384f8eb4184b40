/*
 * Passes the road's colour number and the fever state on to the scenery. The three colour
 * followers start through FollowRoadColor, which applies the present number and then listens for
 * changes, and each looks the number up in its own list. The fever background runs on its own
 * clock instead.
 */
#include "run/scenery/ColorChangers.h"

#include "core/util/GameLog.h"
#include "core/util/ItemConstData.h"
#include "engine/Time.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

/// Calls `change` with the road's colour number now, which is 1 before the first row, and at each change.
template <class Listener>
void FollowRoadColor(Listener& listener, void (Listener::*change)(int)) {
    const auto player = PlayerController::Instance();
    (listener.*change)(player && player->currentColor != -1 ? player->currentColor : 1);
    if (const auto road = SpawSpline::Instance()) road->onChangeMountain.Subscribe(listener, change);
}

// Numbers count from 1, so a list of 3 accepts 1 to 3 and an empty list accepts none. Callers must
// check this before they index with the number less 1.
bool HasEntry(const auto& byColor, int colorNumber) {
    return colorNumber >= 1 && colorNumber <= std::ssize(byColor);
}

}  // namespace

void ChangeSceneColor::OnStart() { FollowRoadColor(*this, &ChangeSceneColor::ChangeMountainColor); }

void ChangeSceneColor::OnFrame() {
    const auto player = PlayerController::Instance();
    Paintbox::Of(GetObject()).SetFever(player && player->isFever);
}

void ChangeSceneColor::ChangeMountainColor(int colorNumber) {
    if (HasEntry(palettes, colorNumber)) Paintbox::Of(GetObject()).FadeTo(palettes[colorNumber - 1]);
}

void line::OnStart() { FollowRoadColor(*this, &line::ChangeLineColor); }

void line::ChangeLineColor(int color) {
    if (HasEntry(mats, color)) {
        GetObject().Require<MeshRenderer>().material = mats[color - 1];
    } else {
        GameLog::Error("currentColor:{}____songid:{}", color, GameManager::Instance().currentSongId);
    }
}

void line::asd() const { GameLog::Debug("{}", GetObject().Require<MeshRenderer>().material->name); }

void Mountain::OnStart() { FollowRoadColor(*this, &Mountain::ChangeMountainColor); }

void Mountain::ChangeMountainColor(int color) {
    if (HasEntry(ItemConstData::mountainColor, color)) mat->color = ItemConstData::mountainColor[color - 1];
}

void FerverBgChange::OnFrame() {
    constexpr int Rate = 3, Min = 50, Max = 255;
    constexpr float StepSeconds = 0.02f;
    time += Time::Delta();
    if (time <= StepSeconds) return;
    // Drops the remainder, so a frame makes at most one step. At 60 frames a second that is a step
    // every second frame.
    time = 0;
    number += isAdd ? Rate : -Rate;
    // The alpha falls from 255 to 48, turns, and climbs back to 255, with 69 steps each way. The
    // first step after a turn leaves the limit again, so the direction doesn't flip twice.
    if (number <= Min || number >= Max) isAdd = !isAdd;
    number = std::min(number, Max);
    ferver->color = Color::Bytes(195, 195, 195, number);
}

}  // namespace fivelane
