#pragma once

namespace fivelane {

/// A set of options for how a board is presented.
struct WindowStyle {
    static constexpr int KeepOriginal = 1, ShowResources = 2, Background = 4, Return = 8, MainMenu = 16,
                         CullingMask = 32, HideResources = 64, InRootLayer = 128, BackgroundBlur = 256,
                         HideProfile = 512, IgnoreBlur = 1024;

    int option = 0;

    constexpr bool Contains(int options) const { return (option & options) != 0; }
    constexpr bool IsEmpty() const { return option == 0; }
    constexpr void Clear() { option = 0; }
    constexpr WindowStyle operator+(int options) const { return {option | options}; }
    /// Keeps the low 28 bits only.
    constexpr WindowStyle operator-(int options) const { return {option & (0x0FFFFFFF - options)}; }
};

}  // namespace fivelane
