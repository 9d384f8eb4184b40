#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/text/TextLayout.h"

namespace fivelane {

struct FontGroup {
    std::string Language;
    /// Plain, bold, italic and bold italic.
    std::array<std::optional<FontStyle>, 4> Fonts;
};

/// Overrides of the theme's fonts. None is needed for a script: layout finds a face for each character.
class FontManager : public Singleton<FontManager> {
public:
    std::vector<FontGroup> FontGroups;
    FontStyle defaultFont = FontStyle::Regular;
    /// When set, translated canvas labels take this font, at its scale, from their next refresh.
    std::optional<FontStyle> ForceFont;

    /// From the language's first group; an unknown `style` counts as the last.
    FontStyle GetFont(std::string_view language, std::size_t style) const {
        const auto group = std::ranges::find(FontGroups, language, &FontGroup::Language);
        if (group == FontGroups.end()) return defaultFont;
        return group->Fonts[std::min(style, group->Fonts.size() - 1)].value_or(defaultFont);
    }

    void SetFontSpecificScale(FontStyle font, float scale) { scales[font] = scale; }
    float GetFontSpecificScale(FontStyle font) const { return scales.contains(font) ? scales.at(font) : 1; }

private:
    std::map<FontStyle, float> scales;
};

}  // namespace fivelane
