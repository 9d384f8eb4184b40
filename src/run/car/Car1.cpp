// A car on the road: its looks, and its reactions to items.

#include "run/car/Car1.h"

#include "audio/playback/SoundEffectManager.h"
#include "audio/playback/SoundManager.h"
#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "core/util/Vibration.h"
#include "engine/Messages.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/contact/Trigger.h"
#include "engine/render/Camera.h"
#include "run/Seams.h"
#include "run/cameras/SwitchCamera.h"
#include "run/car/GameEndController.h"
#include "run/car/Lanes.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/effects/RunTemplates.h"
#include "run/effects/TrackMover.h"
#include "run/level/DataManager1.h"
#include "run/level/GameManager.h"
#include "run/road/GameobjectPool.h"
#include "run/road/NoteItem.h"
#include "run/road/SpawSpline.h"
#include "run/road/SpawnNode.h"

namespace fivelane {
namespace {

/// In the model's units.
constexpr Vec3 TriggerSize{2, 1.2f, 4}, TriggerCentre{0, 0.6f, 0};
// Bursts start at this fixed height, so one set off in mid-hop still appears near the road.
constexpr float BurstHeight = 0.14f;
constexpr Vec3 Flipped{-180, 0, 0};
constexpr int CoinScore = 50;
constexpr int NoteMileage = 1, RichNoteMileage = 10;
constexpr std::string_view NoteSound = "1_Effect", RichNoteSound = "1_channel";

PlayerController& Player() { return *PlayerController::Instance(); }

void Play(SoundEffectType effect) { SoundEffectManager::Instance().PlaySoundEffect(effect); }

void Buzz() {
    // Without a `SoundManager` there is no setting to ask, and the phone stays still.
    if (const auto sound = SoundManager::Instance(); sound && sound->vibrate_on) Vibration::Vibrate(45);
}

/// An effect that rides on the player object.
Object& Spawn(std::string_view effect, Vec3 position, Vec3 angles = {}) {
    return GameobjectPool::Instance()->GetObject(effect, Player().GetObject(), {position, Euler(angles)});
}

/// The road flashes, and a flare goes up at each of its edges.
void PlayEffect() {
    // The flares start at x = -1 and 1 and drift out to -1.1 and 1.1 in half a second, turned to
    // mirror each other.
    SpawSpline::Instance()->playEffect.Raise();
    for (const float side : {-1.0f, 1.0f})
        tween::MoveLocalX(Spawn(pooled::SideFlare, {side, 0, 35}, {side * 90, 90, 90}), side * 1.1f, 0.5f);
}

/// A streak of the road's colour runs ahead.
void PlayRoadEffect() {
    constexpr std::array EffectColor{Color::Hex(0x4CC1FF), Color::Hex(0xFF2A39)};
    Object& streak = Spawn(pooled::RoadStreak, {0, 0, -5});
    // Colours count from 1, and the table repeats: 1 gives the first entry, 2 the second, 3 the
    // first again. A colour of 0 or less is treated as 1, which keeps the index from going
    // negative.
    streak.Require<EffectLook>().SetTint(
        EffectColor[(std::max(Player().currentColor, 1) - 1) % EffectColor.size()]);
    tween::MoveLocalZ(streak, 100, 3);
}

}  // namespace

// The look is built before the script, which holds on to it for all its effects. The trigger and
// the end controller sit on the same object, so both scripts receive the trigger's calls.
Car1& Car1::Make(Object& parent, const CarData& data, bool active) {
    const BuildScope scope;
    Object& car = parent.AddChild(data.Model, active);
    car.tag = "Car";
    car.transform.SetLocalScale(CarScaleOf(data.CarId));
    auto& script = car.Add<Car1>(BuildCarLook(car, data.Model));
    car.Add<Trigger>(TriggerSize, TriggerCentre, Trigger::Role::Mover);
    car.Add<GameEndController>();
    return script;
}

// A swapped car lives on for 2 s with its trigger, so the trigger handlers ask this before they
// act for the player.
bool Car1::IsDriven() const { return Player().CarScript.Get() == this; }

// Besides the flames, this sets the fever flag that the door manager keeps for the whole run, so
// it is more than a change of looks.
void Car1::ControllerSpeedup(bool active) const {
    SelectDoorManager::Instance().IsOnFever = active;
    look->ShowSpeedup(active);
}

void Car1::SetFeverType(bool on) const {
    ControllerTrail(!on);
    ControllerSpeedup(on);
}

void Car1::PlaySpeedLine() const {
    look->ShowSpeedLine(true);
    SwitchCamera::Instance()->SpeedLine->Play();
}

void Car1::ShowMileage(float mileage) const {
    look->SetMileText(MileageText(mileage), Player().MoneyChannel());
}

// The body goes out and back once, 0.02 s each way, and ends at zero. The running jolt is stopped
// first, so that two tweens never write the same place. Each step sets the offset outright, so
// quick hits do not push the body away bit by bit.
void Car1::Jolt() {
    Object& body = *look->CarBodyHit;
    jolt.Stop();
    jolt = tween::Progress(body, ShakeDurTime, [this, &body](float t) {
               body.transform.SetLocalPosition(ShakePosition * t).SetLocalAngles(ShakeRotation * t);
           }).Looped(2, Tween::Loop::Yoyo);
}

// The effect is a child of the player object and takes only x and z from the car. It does not
// follow the car's later moves across the lanes.
void Car1::Burst(std::string_view effect, Vec3 angles) const {
    const Vec3 place = GetTransform().LocalPosition();
    Spawn(effect, {place.x, BurstHeight, place.z}, angles);
}

// The part that all notes share; the callers differ in sound, mileage and extra effects. `noteHit`
// carries the player's timer at the moment of the hit. The tip comes after `Combe()`, because it
// shows the combo count.
void Car1::TakeNote(std::string_view sound, int mileage) {
    PlayerController& player = Player();
    Jolt();
    player.AddScore(ItemConstData::noteScore, true);
    player.Combe();
    Buzz();
    GameManager::Instance().noteHit.Raise(player.timer);
    DataManager1::Instance()->PlayHitSound(sound);
    look->PlayNoteParticles(ItemConstData::GetLeftColor(ItemConstData::NormalEffectColor));
    SelectDoorManager::Instance().MileChange(MileOperation::Add, mileage);
    RunHud::Instance().ShowTips(TipsType::Perfect, player.currentCombe);
}

// Only the visible part of `Func1101`: no score, combo, sound or mileage, so it can run before
// play without changing the result.
void Car1::PreFunc1101() const {
    look->PlayNoteParticles(ItemConstData::GetLeftColor(ItemConstData::NormalEffectColor));
    Burst(pooled::HitBurst, Flipped);
}

void Car1::Func1101() {
    TakeNote(NoteSound, NoteMileage);
    Burst(pooled::HitBurst, Flipped);
}

void Car1::Func1103() { TakeNote(RichNoteSound, RichNoteMileage); }

void Car1::Func5001() {
    TakeNote(RichNoteSound, RichNoteMileage);
    PlayEffect();
    Burst(pooled::HitBurst, {});
}

// Like 5001, but with the road streak added and without the hit burst.
void Car1::Func5002() {
    TakeNote(RichNoteSound, RichNoteMileage);
    Func5003();
}

void Car1::Func5003() {
    PlayRoadEffect();
    PlayEffect();
}

void Car1::Func1501() {
    Player().AddScore(ItemConstData::trophyScore, false);
    Buzz();
    Play(SoundEffectType::cup);
}

void Car1::Func1502() {
    Player().GoldNumber += Player().TempGoldNumber;
    Player().isGo = true;
    Play(SoundEffectType::coin1502);
}

// A coin always counts as gold; in a coin level it is also counted in `GetCoinNumber`. The score
// goes up by 50 either way.
void Car1::Func1503() const {
    GameManager& game = GameManager::Instance();
    ++Player().GoldNumber;
    if (game.isCoinLevel) ++game.GetCoinNumber;
    look->PlayCoins();
    Player().AddScore(CoinScore, false);
    Buzz();
    Play(SoundEffectType::coin1503);
}

void Car1::TakeCarDoor(int side, bool ofPair) {
    SelectDoorManager::Instance().ChangeCarOnUse(side, ofPair);
    Buzz();
}

void Car1::TakeColorDoor(int side, bool ofPair) const {
    SelectDoorManager::Instance().ChangeCarColor(side, ofPair);
    look->PlayDoorChoice();
    Buzz();
}

void Car1::TakeMileageDoor(MileOperation operation, int amount) const {
    // In the order of the operations.
    constexpr std::array captions{"增加里程=", "减少里程=", "里程乘倍=", "里程减半="};
    // The captions must stay in step with `MileOperation`. With a fifth operation and no fifth
    // caption, `at()` would throw here.
    Log::Info("{}{}", captions.at(static_cast<std::size_t>(operation)), amount);
    SelectDoorManager::Instance().MileChange(operation, amount);
    Buzz();
    const bool gain = operation == MileOperation::Add || operation == MileOperation::Multiply;
    look->PlayMileChange(gain ? "mileUp" : "mileDown");
}

void Car1::UseShield() const {
    look->PlayNoteParticles(ItemConstData::GetLeftColor(ItemConstData::ShieldEffectColor));
    Burst(pooled::ShieldBurst, Flipped);
    Play(SoundEffectType::dead);
}

void Car1::PlayChooseDoorEffect() {
    look->PlayDoorChoice();
    look->HideBehindDoorChoice();
    // The wait leaves the door effect time to play, as it belongs to the look of this very object.
    After(2, [this] { GetObject().Destroy(); });
}

void Car1::Drift(bool isRight) const {
    constexpr float yaw = 15, seconds = 0.3f;
    tween::RotateLocal(GetObject(), {0, isRight ? -yaw : yaw, 0}, seconds);
}

void Car1::CrownTrail(std::optional<Vec2> marker) {
    auto& trophies = SpawnNode::Instance()->trophyPosQue;
    if (trophies.empty()) return;
    // A copy, since the entry is gone from the queue after the next line.
    const SpawnNode::PlacedTrophy trophy = trophies.front();
    trophies.pop_front();
    // The trophy is taken off the queue even when no trail is shown; otherwise the next crown
    // would start from this one's lane.
    if (!marker) return;

    Object& camera = *Player().CameraTs;
    // Turns screen pixels into a point 10 units in front of the camera. The view has no place or
    // rotation of its own, so the result is in the camera's space, which suits a trail that is the
    // camera's child.
    const auto beforeCamera = [&](Vec2 pixels) {
        constexpr float depth = 10;
        const CameraView view({}, NoRotation, camera.Require<Camera>().lens, Screen::Size());
        return view.FromPixels({pixels, depth});
    };
    // Shares of the screen's width and height. With five lanes, lane 2 gives (2 + 0.5) / 5 = 0.5,
    // the middle.
    const Vec2 start{(static_cast<float>(trophy.lane) + 0.5f) / LaneCount, trophy.raised ? 0.5f : 0.3f};
    const Pose pose{beforeCamera(start * Screen::Size()), Euler({Random::Range(240, 300), 90, 0})};
    auto& mover =
        GameobjectPool::Instance()->GetObject(pooled::CrownTrail, camera, pose).Require<TrackMover>();
    // The level's star lights up only when the trail is done, so this is set before the move
    // starts.
    mover.destroyEvent = [] { Messages::Send(EMessageType::LevelStarActive, MessageFilter::Level); };
    mover.StartMove(beforeCamera(*marker));
}

void Car1::OnTriggerExit(Object& other) {
    // Leaving a miss box means that the car has passed the note without taking it.
    if (other.tag != NoteItem::MissTag || !IsDriven()) return;
    // A positive timing offset puts the first boxes behind a landing under the flight.
    if (!other.Parent()->Require<NoteItem>().IsDue()) return;
    Player().Miss();
    RunHud::Instance().ShowTips(TipsType::Miss, 0);
    // The box is a child of the note, so the parent goes back to the pool.
    GameobjectPool::Instance()->RecycleObject(*other.Parent());
}

}  // namespace fivelane
