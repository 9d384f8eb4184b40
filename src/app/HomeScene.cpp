/*
 * Builds the home scene, with its managers, boards and three showrooms, in two stages. BuildHome
 * makes the managers and the UI tree, with the UI switched off. InitHomeScene later makes the
 * showrooms from their templates, hands their cameras and car stands to the managers, and switches
 * the UI on. LimitShowroomWidth relies on those cameras, so it has to come after InitHomeScene.
 */
#include "app/HomeScene.h"

#include "audio/playback/SoundManager.h"
#include "devtools/DevTools.h"
#include "engine/Screen.h"
#include "run/cameras/CameraManager.h"
#include "run/scenery/Showroom.h"
#include "screens/cars/CarShopWnd.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/diy/DiyBoards.h"
#include "screens/gameplay/GameplayBoards.h"
#include "screens/loading/LoadingWnd.h"
#include "screens/popups/AdPlaceholder.h"
#include "screens/popups/DailyBonusWnd.h"
#include "screens/popups/PopWnd.h"
#include "screens/results/DisplayJieSuanCar.h"
#include "screens/results/GameOverWnd.h"
#include "screens/search/SearchWnd.h"
#include "screens/settings/Settings.h"
#include "screens/settings/SettingsBoards.h"
#include "screens/songlist/HomeBars.h"
#include "screens/songlist/SongListLayout.h"
#include "ui/windows/UiRoot.h"

namespace fivelane {
namespace {

// Keys shared by RegisterHomeScene and InitHomeScene: a template is made by the same name it was
// registered under.
constexpr char MenuRig[] = "BgCamera", ShopRig[] = "Shop_BgScenes", ResultsRig[] = "JieSuanBgCamera";

void AddManagers(Object& root) {
    root.AddChild("SoundManager").Add<SoundManager>();
    root.AddChild("DisplayCarManager").Add<DisplayCarManager>();
}

/// Within a layer, a later board is drawn over an earlier one.
void AddBoards() {
    AddSongListBoard();
    AddSearchBoard();
    AddCarShopBoard();
    AddSettingsBoards();
    AddGameplayBoards();
    AddDiyBoards();
    AddResultsBoard();
    AddLoadingBoard();
    AddBottomBar();
    AddDailyBonusBoard();
    AddPopups();
    AddAdPlaceholder();
}

void BuildHome(Object& root) {
    auto& home = root.AddChild("HomeScene").Add<HomeScene>();
    AddManagers(root);
    // The boards' creation hooks run once the showrooms stand.
    Object& ui = root.AddChild("UI", false);
    // Kept so that LoadObjects can switch it on at the end of InitHomeScene.
    home.objs.emplace_back(ui);
    BuildUiRoot(ui);
    AddBoards();
    // Settings is looked up in the tree, so AddBoards must have run by now.
    AddDevTools(UITrophy::BackDoorOpened(), Ref(ui.GetInTree<Settings>())->ShowDebugWnd);
}

void RegisterShowroom(const char* name, const ShowroomStyle& style) {
    // The style is captured by value, since the template is built long after this call has
    // returned.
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
    // All three cameras are assigned before HideAll, and the menu's is shown after it; the other
    // order would hide it again.
    cameras.HideAll();
    cameras.ShowCameraCar(true);

    DisplayCarManager::Instance()->DisplayCarParent = menu.FindNamed("CarPos");
    // The last part of this path is the standName that ShopRig is registered with, so the two
    // change together.
    DisplayCarManager::Instance()->ShopCarParent = shop.Find("Stage/CarPos2");
    results.FindNamed("CarPos")->Add<DisplayJieSuanCar>();

    LoadObjects();
}

void HomeScene::LimitShowroomWidth(int pixels) const {
    const CameraManager& cameras = CameraManager::Instance();
    // The scale never exceeds 1, so a limit wider than the screen changes nothing: on a screen
    // 1080 pixels wide, 540 gives 0.5 and 1440 gives 1.
    for (const Ref<Object>& holder : {cameras.cameraCar, cameras.shopCamera, cameras.jiesuanCamera})
        holder->Require<Camera>().renderScale = std::min(1.0f, static_cast<float>(pixels) / Screen::Size().x);
}

void HomeScene::LoadObjects() const {
    for (const Ref<Object>& object : objs) object->SetActive(true);
}

void RegisterHomeScene() {
    Scenes::Register(HomeScene::SceneName, BuildHome);
    RegisterShowroom(MenuRig, {.number = 0});
    RegisterShowroom(ShopRig, {.number = 1,
                               .landscape = Landscape::NightCity,
                               .stage = 0.325f,
                               .carWidthOnScreen = 0.62f,
                               .standName = "CarPos2"});
    RegisterShowroom(ResultsRig, {.number = 2});
}

}  // namespace fivelane
