/*
 * Test components that act on a tap, at start or in each frame. The two switchers count upwards
 * without end and take the remainder, so their choice wraps around.
 */
#include "devtools/aids/CarAids.h"

#include "audio/playback/SoundEffectManager.h"
#include "devtools/gm/BackDoorManager.h"
#include "engine/canvas/Text.h"
#include "run/level/DataManager1.h"

namespace fivelane {
namespace {

constexpr int HitSoundCount = 7;
constexpr std::size_t CarsInTurn = 6;

}  // namespace

void SwitchSoundEffect::OnStart() {
    GetObject().Require<Button>().onClick.Subscribe(*this, &SwitchSoundEffect::Switch);
    // Selects sound "0" at once, so the first tap moves on to "1"; after "6" comes "0" again.
    Switch();
}

void SwitchSoundEffect::Switch() {
    const std::string name = std::to_string(index++ % HitSoundCount);
    Ref(GetObject().Find("Text"))->Require<Text>().SetText("音效:" + name);
    const AudioClipPtr clip = SoundEffectManager::Instance().FindClip(name);
    // Without a clip or a `DataManager1` the label still advances, but the sound in use stays.
    if (const auto sounds = DataManager1::Instance(); sounds && clip) sounds->SetSoundEffect(clip);
}

void switchCar::OnStart() {
    switchButton->onClick.Subscribe(*this, [this] {
        // Hides the current car, then steps: from 5 the count goes to 6, which shows car 0. `at`
        // throws if the list has fewer than six entries. No car is shown at start, so the first
        // should already be active.
        cars.at(currentCarId % CarsInTurn)->SetActive(false);
        cars.at(++currentCarId % CarsInTurn)->SetActive(true);
    });
}

void CarQulity::OnStart() {
    if (Car && BackDoorManager::Instance()->enumShowCar == BackDoorManager::ShowCar::hide)
        Car->SetActive(false);
}

void cameratest::OnFrame() {
    Log::Error("{}", glm::distance(car->transform.Position(), GetTransform().Position()));
}

}  // namespace fivelane
