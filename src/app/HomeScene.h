#pragma once

#include <vector>

#include "core/framework/MonoSingleton.h"

namespace fivelane {

/// The controller of the scene that holds every board and the menus' cameras. It lasts the launch; a run's
/// level is loaded on top of it.
class HomeScene : public MonoSingleton<HomeScene> {
public:
    static constexpr char SceneName[] = "Home";

    /// Parts of the scene that wait, switched off, for the cameras.
    std::vector<Ref<Object>> objs;

    /// Builds the three showrooms, shows the menu's, and switches `objs` on.
    void InitHomeScene();
    /// From then on they are drawn at most this many pixels wide, and stretched to the screen.
    void LimitShowroomWidth(int pixels) const;

private:
    void OnCreate() override {}  // it stays in its scene
    void LoadObjects() const;
};

/// With the templates of its showrooms.
void RegisterHomeScene();

}  // namespace fivelane
