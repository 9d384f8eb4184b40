#pragma once

#include "core/framework/Singleton.h"
#include "engine/scene/Object.h"

namespace fivelane {

/// Switches the home scene's cameras. The home scene fills in the objects; a missing one is passed over.
class CameraManager : public Singleton<CameraManager> {
public:
    Ref<Object> cameraCar;      ///< films the menu's car
    Ref<Object> jiesuanCamera;  ///< films the results' car
    Ref<Object> shopCamera;
    Ref<Object> Shop;  ///< the shop's scenery

    void ShowCameraCar(bool show) const { Show(cameraCar, show); }
    void ShowJieSuanCameraCar(bool show) const { Show(jiesuanCamera, show); }
    void ShowShopCamera(bool show) const {
        Show(Shop, show);
        Show(shopCamera, show);
    }
    void HideAll() const {
        ShowCameraCar(false);
        ShowJieSuanCameraCar(false);
        ShowShopCamera(false);
    }

private:
    static void Show(const Ref<Object>& object, bool show) {
        if (object) object->SetActive(show);
    }
};

}  // namespace fivelane
