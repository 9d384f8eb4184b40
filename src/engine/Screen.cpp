/*
 * Reads the screen's measurements from the current platform on each call, and keeps the quality
 * settings for the launch.
 */
#include "engine/Screen.h"

#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"

namespace fivelane::Screen {

int Width() { return CurrentPlatform().display.ScreenSize().width; }
int Height() { return CurrentPlatform().display.ScreenSize().height; }
Vec2 Size() { return {Width(), Height()}; }
float Dpi() { return CurrentPlatform().device.dpi; }

Area SafeArea() {
    const auto notch = static_cast<float>(CurrentPlatform().activity.GetNotchHeight());
    // The origin is at the bottom, so shortening the height cuts the notch off the top.
    return {.width = Size().x, .height = Size().y - notch};
}

QualitySettings& Quality() { return PerLaunch<QualitySettings>(); }

}  // namespace fivelane::Screen
