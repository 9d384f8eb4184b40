/*
 * Describes the splash screen as a tree of nodes, binds its slider, text and root to fields of the
 * SplashScene component, and registers a builder that makes it on a canvas of its own.
 */
#include "app/SplashScene.h"
#include "engine/scene/Scenes.h"
#include "ui/kit/Kit.h"

namespace fivelane {
namespace {

using namespace kit;

constexpr int OverTheBoards = 10;

Node Splash(SplashScene& scene) {
    return Stack(Picture(0, 0, "night_road", Image::Fit::Cover).Cover(), Logo().At(anchor::Middle, {0, 590}),
                 Column({.gap = 28}, ProgressSlider().BIND(scene.loadingSlider),
                        Literal("", theme::Body).Height(56).BIND(scene.loadingText))
                     .Width(640)
                     .At(anchor::Bottom, {0, 170}))
        .On(theme::Backdrop)
        .Cover()
        .Blocking()
        .Alpha(1)
        .BIND(scene.splashRoot);
}

}  // namespace

void RegisterSplashScene() {
    Scenes::Register(SplashScene::SceneName, [](Object& root) {
        Object& canvas = CanvasRect::AddChild(root, "Canvas").GetObject();
        canvas.Add<Canvas>(OverTheBoards);
        // The component is added first because the tree needs its fields to bind to; its object
        // sits beside the canvas, not under it.
        Splash(root.AddChild("SplashScene").Add<SplashScene>()).BuildUnder(canvas);
    });
}

}  // namespace fivelane
