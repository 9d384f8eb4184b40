#include "ui/windows/ToastWnd.h"

#include "engine/PerLaunch.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

struct CurrentToast {
    Ref<ToastWnd> toast;
};

}  // namespace

Ref<ToastWnd> ToastWnd::Instance() { return PerLaunch<CurrentToast>().toast; }

void ToastWnd::OnCreate() {
    PerLaunch<CurrentToast>().toast = this;
    toastBg->alpha = 0;
    toastBg->touchable = false;
}

// Forcing changes nothing: every toast shows, the first of a launch too, or the first refusal would
// seem to do nothing at all.
void ToastWnd::ShowToast(std::string content, float seconds, bool /*forceShow*/) {
    Log::Info("测试Toast:{}", content);

    toastContent->SetText(std::move(content));
    toastBg->alpha = 1;
    fade.Stop();
    // In real time, or a toast over a paused run would stay for ever.
    fade = tween::Value(*this, 1.0f, 0.0f, seconds, [this](float alpha) { toastBg->alpha = alpha; })
               .Easing(Ease::Linear)
               .InRealTime();
}

std::string ToastWnd::VisibleText() const {
    return toastBg->alpha > 0 ? Utf8::WithoutInvisibles(toastContent->GetText()) : "";
}

}  // namespace fivelane
