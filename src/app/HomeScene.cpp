#include "app/HomeScene.h"

#include "audio/playback/SoundManager.h"
#include "run/cameras/CameraManager.h"
#include "run/scenery/Showroom.h"
#include "screens/loading/LoadingWnd.h"
#include "ui/windows/UiRoot.h"

namespace fivelane {
namespace {

constexpr char MenuRig[] = "BgCamera", ShopRig[] = "Shop_BgScenes", ResultsRig[] = "JieSuanBgCamera";

void AddManagers(Object& root) { root.AddChild("SoundManager").Add<SoundManager>(); }

/// Within a layer, a later board is drawn over an earlier one.
void AddBoards() { AddLoadingBoard(); }

void BuildHome(Object& root) {
    auto& home = root.AddChild("HomeScene").Add<HomeScene>();
    AddManagers(root);
    // The boards' creation hooks run once the showrooms stand.
    Object& ui = root.AddChild("UI", false);
    home.objs.emplace_back(ui);
    BuildUiRoot(ui);
    AddBoards();
}

void RegisterShowroom(const char* name, const ShowroomStyle& style) {
    Templates::Register(name, [style](Object& rig) { BuildShowroom(rig, style); });
}

Object& CameraOf(Object& rig) { return Ref(rig.GetInTree<Camera>())->GetObject(); }

}  // namespace

void HomeScene::InitHomeScene() {
    Object& menu = Templates::Make(MenuRig, GetObject());
    Object& shop = Templates::Make(ShopRig, GetObject());
    Object& results = Templates::Make(ResultsRig, GetObject());

    CameraManager& cameras = CameraManager::Instance();
    cameras.Shop = shop;
    cameras.shopCamera = CameraOf(shop);
    cameras.cameraCar = CameraOf(menu);
    cameras.jiesuanCamera = CameraOf(results);
    cameras.HideAll();
    cameras.ShowCameraCar(true);

    for (const Ref<Object>& object : objs) object->SetActive(true);
}

void RegisterHomeScene() {
    Scenes::Register(HomeScene::SceneName, BuildHome);
    RegisterShowroom(MenuRig, {.number = 0});
    RegisterShowroom(ShopRig, {.number = 1, .landscape = Landscape::NightCity, .standName = "CarPos2"});
    RegisterShowroom(ResultsRig, {.number = 2});
}

}  // namespace fivelane
