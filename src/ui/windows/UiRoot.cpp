/*
 * Builds the canvas with its window manager and layers, and hooks boards and their sliding panels
 * into them. The layers are found by child index, so their order under the root must match
 * `UiLayer`. A board has to be registered before panels are added, because they go into the list
 * of its `BoardAnim`.
 */
#include "ui/windows/UiRoot.h"

#include <array>

#include "engine/canvas/Canvas.h"
#include "ui/windows/CommonLayouts.h"

namespace fivelane {
namespace {

/// In the order of `UiLayer`.
constexpr std::array LayerNames{"Backgrounds", "Pages", "Bars", "Dialogs", "Popups", "Overlay"};

/// A slide looks finished after about a quarter of a second.
constexpr float SlideSpeed = 3;

GuiRectAnim::AnimDirection HideDirection(Slide slide) {
    using enum GuiRectAnim::AnimDirection;
    switch (slide) {
        case Slide::FromTop: return up;
        case Slide::FromBottom: return down;
        case Slide::FromLeft: return left;
        case Slide::FromRight: return right;
        default: return custom;
    }
}

}  // namespace

WindowManager& BuildUiRoot(Object& parent) {
    const BuildScope whole;
    Object& root = CanvasRect::AddChild(parent, "Canvas").GetObject();
    root.Add<Canvas>();
    auto& manager = root.Add<WindowManager>();
    // The layers go in before any other child: `LayerOf` takes `Dialogs`, which is 3, as the
    // fourth child.
    for (const char* name : LayerNames) CanvasRect::AddChild(root, name);
    manager.EvenetSystem = root.AddChild("EvenetSystem", false);
    AddCommonBoards();
    return manager;
}

Object& LayerOf(UiLayer layer) {
    return WindowManager::Instance()->GetObject().Child(static_cast<int>(layer));
}

void RegisterBoard(IWindow& board, UiLayer layer) {
    auto& panels = board.GetObject().Add<BoardAnim>();
    // Boards in `Backgrounds` and `Pages` replace others; those from `Bars` up leave the pages in
    // place.
    panels.dontHideOther = layer > UiLayer::Pages;
    WindowManager::Instance()->Board(board.Name()) = panels;
}

GuiRectAnim& MakeSliding(Object& panel, Slide slide) {
    const BuildScope whole;
    auto& anim = panel.Add<GuiRectAnim>();
    anim.myDirection = HideDirection(slide);
    // Read only for the `custom` direction, which `Rise` and `Fade` get. `Fade` has no offset, so
    // its opacity alone changes.
    anim.hideOrDeltaPos = {0, slide == Slide::Rise ? -RiseDistance : 0};
    anim.fades = slide == Slide::Rise || slide == Slide::Fade;
    anim.speed = SlideSpeed;
    anim.hideImmediatelyAtAwake = anim.disableObjectOnHide = true;
    return anim;
}

GuiRectAnim& AddPanel(IWindow& board, Object& panel, Slide slide) {
    const BuildScope whole;
    GuiRectAnim& anim = MakeSliding(panel, slide);
    // Panels added to the board that is already current must not start hidden, as no switch would
    // come to show them. The scope above holds back the panel's creation hook, which reads this
    // flag.
    anim.hideImmediatelyAtAwake = board.Name() != WindowManager::Instance()->currentBoard;
    board.SelfBoard().guiRectAnims.emplace_back(anim);
    return anim;
}

}  // namespace fivelane
