/*
 * Connects a board to the window manager: it listens for switches, asks for them, and finds its
 * controls by name. The manager must exist before a board's creation hook runs.
 */
#include "ui/windows/Window.h"

#include "core/util/Strings.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {

void IWindow::OnCreate() {
    // Runs before the subscriptions, so `OnInit` comes ahead of the first `OnShow` or `OnHide`.
    Init();
    WindowManager& manager = *WindowManager::Instance();
    manager.OnBoardShow.Subscribe(*this, [this](WndName name) {
        // The event goes to every board, so each picks out its own name.
        if (name == Name()) OnShow();
    });
    manager.OnBoardHide.Subscribe(*this, [this](WndName name) {
        if (name == Name()) OnHide();
    });
}

void IWindow::Show() { WindowManager::Instance()->SwitchBoard(Name()); }

void IWindow::Show(float delay) {
    CancelDelayed("Show");
    After(delay, "Show", [this] { Show(); });
}

Ref<Object> IWindow::Control(std::string_view name, bool includeInactive) const {
    return Control(name, GetObject(), includeInactive);
}

Ref<Object> IWindow::Control(std::string_view name, Ref<Object> parent, bool includeInactive) {
    if (!parent) return nullptr;
    const std::string wanted = ToLowerAscii(name);
    return parent->FindWhere([&](Object& each) { return ToLowerAscii(each.name) == wanted; },
                             includeInactive ? Object::Search::All : Object::Search::ActiveOnly);
}

}  // namespace fivelane
