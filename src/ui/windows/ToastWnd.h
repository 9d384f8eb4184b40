#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fivelane {

class CanvasGroup;
class Text;

/// A line of text that shows over everything and fades. It is no board. To toast a language key, use
/// `Notices::Instance().Toast`.
class ToastWnd : public Component {
public:
    /// Empty while there is no UI root.
    static Ref<ToastWnd> Instance();

    Ref<CanvasGroup> toastBg;
    Ref<Text> toastContent;

    /// Replaces the toast that is showing, and fades over `seconds` of real time. Every toast shows,
    /// forced or not.
    void ShowToast(std::string content, float seconds, bool forceShow);
    /// What the player can read now, without direction marks; empty when no toast shows.
    std::string VisibleText() const;

private:
    void OnCreate() override;

    Tween fade;
};

}  // namespace fivelane
