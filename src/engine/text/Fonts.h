#pragma once

// The game's font faces and the order in which they stand in for each other. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

struct hb_font_t;

namespace fivelane {

class Fonts {
public:
    /// Shaping reports lengths in this fraction of an em.
    static constexpr int UnitsPerEm = 2048;

    static Fonts& Instance();
    Fonts();

    /// The first face in the fallback order of `style` that draws all of `grapheme`.
    std::optional<std::uint16_t> FaceFor(std::u32string_view grapheme, FontStyle style);
    /// The code points of `text` that would be drawn as replacement marks for want of a glyph.
    std::u32string Lacking(std::string_view text, FontStyle style);

    /// A face's file is mapped into memory when the face is first asked for.
    hb_font_t* Shaper(std::uint16_t face);
    const std::filesystem::path& File(std::uint16_t face) const { return faces[face].file; }
    /// Which face of a font collection `File` holds it; 0 for a file of one face.
    unsigned IndexInFile(std::uint16_t face);
    /// Whether its glyphs are pictures in colour, which `ColourGlyphs` draws, rather than outlines.
    bool IsColour(std::uint16_t face) const { return faces[face].colour; }
    /// As the font names it, such as "Noto Sans CJK SC".
    std::string Family(std::uint16_t face);

    /// A BCP 47 tag such as "ja". It picks the face, and so the regional forms, of Han characters in later
    /// layouts.
    std::string language = "en";

    /// Counts a fault, once for each code point, unless it is a letter of a script that the game has no font
    /// for: only a player's own text, such as a file name, can hold one.
    void ReportMissing(char32_t codePoint);

private:
    struct Face {
        std::filesystem::path file;
        std::string familyEnd;  ///< picks a face of a collection; empty for the first
        unsigned indexInFile = 0;
        bool colour = false;
        std::shared_ptr<hb_font_t> shaper;
    };

    std::uint16_t FaceNamed(std::string_view fileName, std::string_view familyEnd = {});
    /// The face of `language` that takes the place of a face of Han characters.
    std::uint16_t InLanguage(std::uint16_t face) const;
    bool Draws(std::uint16_t face, char32_t codePoint);

    std::vector<Face> faces;
    std::vector<std::vector<std::uint16_t>> fallbacks;  ///< by style
    std::set<char32_t> reported;
};

}  // namespace fivelane
