#pragma once

// The canvas that all boards live on, and how a screen puts its board there. See docs/adding-a-board.md.

#include <string>

#include "engine/canvas/CanvasRect.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {

/// Builds the canvas under `parent`, with the window manager, the toast, and the waiting, hint and shell
/// boards.
WindowManager& BuildUiRoot(Object& parent);

/// The canvas's layers, back to front. Within one, what is added later is in front.
enum class UiLayer {
    Backgrounds,
    Pages,    ///< boards that replace each other
    Bars,     ///< what stays while pages change, such as the home bottom bar
    Dialogs,  ///< boards that leave the page visible under them
    Popups,
    Overlay,  ///< the toast, the spinner and developer panels
};

/// A rectangle the size of the canvas. The UI root must exist.
Object& LayerOf(UiLayer layer);

/// Makes `board`'s object a board that the window manager knows. `AddBoard` calls it.
void RegisterBoard(IWindow& board, UiLayer layer);

/// Adds the board `T` on an object of its own that fills the canvas and is named after the class.
/// Call it inside a `BuildScope`, as every scene builder is, so that the board is whole when its hooks run.
template <class T>
T& AddBoard(UiLayer layer = UiLayer::Pages) {
    T& board = CanvasRect::AddChild(LayerOf(layer), TypeName(typeid(T))).GetObject().template Add<T>();
    RegisterBoard(board, layer);
    return board;
}

/// How a panel comes and goes.
enum class Slide {
    FromTop,
    FromBottom,
    FromLeft,
    FromRight,
    Rise,  ///< a short way up while fading in: for a dialog's card
    Fade,  ///< for a backdrop
};

/// In canvas units.
inline constexpr float RiseDistance = 160;

/// Has `panel` slide, by itself: whoever keeps the result shows and hides it. It starts hidden.
GuiRectAnim& MakeSliding(Object& panel, Slide slide);

/// Has `panel`, an object under the board's, come and go with the board.
GuiRectAnim& AddPanel(IWindow& board, Object& panel, Slide slide);

}  // namespace fivelane
