/*
 * Lays out the play camera, the backdrop and the speed lines from the `ItemConstData` tables. One
 * pass runs on creation and another whenever `cameraViewSet` is raised, so a view changed in
 * mid-run takes effect without a reload. Each pass reads the stored view afresh and writes
 * absolute local places, so repeating it adds up to nothing.
 */
#include "run/cameras/SwitchCamera.h"

#include "core/save/SaveEvents.h"
#include "core/util/ItemConstData.h"
#include "run/cameras/CameraNew.h"
#include "run/cameras/VirtualCameraManager.h"
#include "run/level/GameManager.h"

namespace fivelane {
namespace {

using namespace ItemConstData;

/// A view that a table has no entry for takes the table's last.
template <class Table>
auto Entry(const Table& table, int view) {
    // With three entries, view 5 reads index 2. The table must hold at least one entry, or `size()
    // - 1` wraps round.
    return table[std::min<std::size_t>(view, table.size() - 1)];
}

void PlaceBackdrop(Transform& backdrop, int sceneId, int view) {
    // The table's x is dropped, which keeps the backdrop centred on its parent.
    const auto place = [&](Vec3 position, Vec3 scale) {
        backdrop.SetLocalPosition({0, position.y, position.z}).SetLocalScale(scale);
    };
    switch (sceneId) {
        case 2002: return place(Scene1BgPosition[view], Entry(Scene1BgScale, view));
        // Here the scale may have fewer entries than there are views, but the position needs one
        // for each.
        case 2003: return place(Scene03BgPosition[view], backdrop.LocalScale());
        // This scene sets no scale of its own: the backdrop keeps the one it has.
        case 2005: return place(Scene05BgPosition[view], Vec3(Scene5BgScale[view]));
        case 2006: return place(Scene06BgPosition[view], Vec3(Scene6BgScale[view]));
        default: return place(SceneBgPosition[view], Vec3(SceneBgScale[view]));
    }
}

VirtualCamera& PlayCamera() { return *VirtualCameraManager::Instance()->EndCameras[RunSettings::View()]; }

}  // namespace

void SwitchCamera::OnCreate() {
    SwitchCameraFunc(RunSettings::View());
    SaveEvents::Instance().cameraViewSet.Subscribe(*this, [this](int view) { SwitchCameraFunc(view); });
}

void SwitchCamera::SwitchCameraFunc(int cameraIndex) const {
    Log::Info("cameraIndex={}", cameraIndex);
    const int view = RunSettings::View();
    const GameManager& game = GameManager::Instance();
    Place(CameraPosition[view]);
    PlayCamera().fieldOfView = CameraFieldOfView[view];
    // A coin level takes the layout of 2002, whatever its `sceneID`.
    PlaceBackdrop(CameraNew::Instance()->GameBg->transform, game.isCoinLevel ? 2002 : game.sceneID, view);

    // x is a pitch in degrees here; only y and z are a place.
    const Vec3 lines = Entry(ItemConstData::SpeedLine, view);
    SpeedLine->GetTransform().SetLocalPosition({0, lines.y, lines.z}).SetLocalAngles({lines.x, -180, 0});
}

void SwitchCamera::Place(Vec3 pitchHeightDepth) {
    PlayCamera()
        .GetTransform()
        .SetLocalPosition({0, pitchHeightDepth.y, pitchHeightDepth.z})
        .SetLocalAngles({pitchHeightDepth.x, 0, 0});
}

void SwitchCamera::useEndCamera(bool type) { VirtualCameraManager::Instance()->SetEndComeraPriority(type); }

}  // namespace fivelane
