#include "run/road/GameEndRoad.h"

#include "core/tables/MileData.h"
#include "core/util/Strings.h"
#include "engine/contact/Trigger.h"
#include "run/cameras/CameraNew.h"
#include "run/cameras/CameraRigs.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/looks/EffectLook.h"

namespace fivelane {
namespace {

constexpr Vec3 MarkerSize{2 * endRoad::HalfWidth, 3, 0.2f};
/// From a platform's marker to its parking spot. The run ends when the car leaves the marker, so the spot
/// must be further off than half the grown car.
constexpr float ParkingDistance = 3.2f;

constexpr int MoneyCount = 8;
constexpr float MoneyFrom = 6, MoneySpacing = 2.2f, MoneyHeight = 0.2f;
constexpr float CameraMarkerAt = endRoad::RunUp - 2;

}  // namespace

Color GameEndRoad::PlatformColor(int index) {
    constexpr std::array<std::uint32_t, 20> color{
        0x3DB1F2, 0x6892F9, 0x9F86FD, 0xE27BE7, 0xFF74BB, 0xFE8791, 0xFF9972, 0xFC9B4B, 0xFCB04B, 0xFFD44D,
        0xFFE164, 0xE2FE4E, 0xCCFF55, 0x93FE69, 0x7AFF6D, 0x49FF93, 0x49FFA8, 0x49FFA8, 0x49FFA8, 0x49FFA8};
    return Color::Hex(color[(index + 1) % color.size()]);
}

void GameEndRoad::OnCreate() {
    const BuildScope scope;
    InitPlatformRood();
    PlaceCamera();
    SelectDoorManager::Instance().moneyGroup = AddMoney();
    PlayerController::Instance()->LightList = DressEndRoad(landscape, GetObject().AddChild("Deck"), stretch,
                                                           GameEndDataManager::Instance().GetAllCount());
}

Object& GameEndRoad::AddMarker(Object& parent, std::string_view tag, float distance) const {
    Object& marker = parent.AddChild(std::string(tag));
    const Pose pose = At(distance);
    marker.tag = tag;
    marker.transform.SetPosition(pose.position).SetRotation(pose.rotation);
    marker.Add<Trigger>(MarkerSize);
    return marker;
}

void GameEndRoad::InitPlatformRood() {
    auto& lines = SelectDoorManager::Instance().GameEndLine;
    lines.clear();
    for (const GameEndData* row : GameEndDataManager::Instance().EndData()) {
        const int index = static_cast<int>(lines.size());
        const float from = endRoad::PlatformStart(index);
        DressPlatform(GetObject().AddChild("Platform"), *stretch.line, stretch.finish + from,
                      PlatformColor(index), "×" + NumberText(row->bet));

        Object& marker = AddMarker(GetObject(), endMarker::Parking, from);
        marker.SetActive(false);
        marker.AddChild("Spot").transform.SetPosition(At(from + ParkingDistance).position);
        Object& parkedGlow = marker.AddChild("Parked", false);
        DressEndLine(marker.AddChild("EndLine"), parkedGlow, PlatformColor(index));
        lines.emplace_back(marker);
    }
}

Object& GameEndRoad::AddMoney() {
    Object& group = GetObject().AddChild("MoneyGroup");
    for (int i = 0; i < MoneyCount; ++i) {
        Object& marker = AddMarker(group, endMarker::Money, MoneyFrom + MoneySpacing * static_cast<float>(i));
        BuildEffectLook(marker.AddChild("Pickup"), EffectKind::MoneyPickup);
        BuildEffectLook(marker.AddChild("Burst", false), EffectKind::MoneyBurst);
        for (Object* part : marker.Children()) part->transform.SetLocalPosition({0, MoneyHeight, 0});
    }
    return group;
}

void GameEndRoad::PlaceCamera() {
    AddMarker(GetObject(), endMarker::Camera, CameraMarkerAt);
    // The camera gives up its distance along the anchor's z when it is handed over. The anchor stands in the
    // spiral's middle and faces the place of that hand-over, so the camera comes to stand there too.
    const Vec3 middle = At(endRoad::RunUp).Point({-endRoad::Radius, 0, 0});
    const Vec3 toCamera = At(CameraMarkerAt).Point(EndRigPlace) - middle;
    CameraNew::Instance()->CameraEnd->transform.SetPosition(middle).SetRotation(
        LookRotation(toCamera * Vec3{1, 0, 1}));
}

}  // namespace fivelane
