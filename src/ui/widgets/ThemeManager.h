#pragma once

#include <vector>

#include "core/framework/Singleton.h"
#include "engine/Color.h"
#include "engine/Event.h"

namespace fivelane {

/// A gradient from the top of something to its bottom.
struct ThemeData {
    Color top, bottom;
};

/// The gradients of backgrounds and bars.
class ThemeManager : public Singleton<ThemeManager> {
public:
    std::vector<ThemeData> ThemeList{{Color::Hex(0xFF2E97), Color::Hex(0xB026FF)}};
    std::vector<ThemeData> TopList{{Color::Hex(0x0B0720), Color::Hex(0x120C30)}};
    std::vector<ThemeData> BackList{{Color::Hex(0x2A0F5C), Color::Hex(0x0B0720)}};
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
