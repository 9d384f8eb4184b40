#pragma once

#include <vector>

#include "core/framework/Singleton.h"
#include "engine/Event.h"
#include "ui/kit/Theme.h"

namespace fivelane {

/// A gradient from the top of something to its bottom.
struct ThemeData {
    Color top, bottom;
};

/// The gradients of backgrounds and bars.
class ThemeManager : public Singleton<ThemeManager> {
public:
    std::vector<ThemeData> ThemeList{{theme::Pink, theme::Violet}};
    std::vector<ThemeData> TopList{{theme::Ink, theme::Night}};
    std::vector<ThemeData> BackList{{theme::Backdrop.gradient->from, theme::Backdrop.gradient->to}};
    Event<> OnThemeChangeHandler;

    /// Each is null for a style that its list does not have.
    const ThemeData* GetTheme(int style) const { return At(ThemeList, style); }
    const ThemeData* GetTopTheme(int style) const { return At(TopList, style); }
    const ThemeData* GetBackTheme(int style) const { return At(BackList, style); }

    void ChangeTheme() const { OnThemeChangeHandler.Raise(); }

private:
    static const ThemeData* At(const std::vector<ThemeData>& list, int style) {
        return style >= 0 && style < std::ssize(list) ? &list[style] : nullptr;
    }
};

}  // namespace fivelane
