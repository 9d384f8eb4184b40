#include "engine/text/Fonts.h"

#include <fmt/format.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>

#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/text/Utf8.h"
#include "platform/Assets.h"

namespace fivelane {
namespace {

/// In the order of `FontStyle`.
constexpr std::array LatinFiles{"Inter-Regular.otf", "Inter-Bold.otf", "Inter-BlackItalic.otf"};

/// The scripts of the game's own languages come in two weights, which take the place of the braces.
constexpr std::array WeightedFiles{"NotoSansArabic-{}.ttf", "NotoSansThai-{}.ttf",
                                   "NotoSansDevanagari-{}.ttf", "NotoSans-{}.ttf"};

/// Han characters take their shapes from the face of the language in use, one of a collection. Each is
/// found by the end of its family name, and the first stands in for every other language.
constexpr char HanFile[] = "NotoSansCJK-{}.ttc";
struct HanRegion {
    std::string_view languageTag, familyEnd;
};
constexpr std::array HanRegions{HanRegion{"ja", " JP"}, HanRegion{"ko", " KR"}, HanRegion{"zh-Hans", " SC"},
                                HanRegion{"zh-Hant", " TC"}};

std::string FamilyOf(hb_face_t* face) {
    std::array<char, 128> family{};
    unsigned length = family.size();
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_FONT_FAMILY, HB_LANGUAGE_INVALID, &length, family.data());
    return {family.data(), length};
}

/// The index in a font collection of the face whose family name ends so; the first face if none does.
unsigned FaceIndexIn(hb_blob_t* blob, std::string_view familyEnd) {
    if (familyEnd.empty()) return 0;
    const unsigned count = hb_face_count(blob);
    for (unsigned index = 0; index < count; ++index) {
        hb_face_t* face = hb_face_create(blob, index);
        const bool found = FamilyOf(face).ends_with(familyEnd);
        hb_face_destroy(face);
        if (found) return index;
    }
    return 0;
}

constexpr std::array SymbolFiles{"NotoSansSymbols-Bold.ttf", "NotoSansSymbols2-Regular.ttf",
                                 "NotoSansMath-Regular.ttf"};

/// Its glyphs are pictures in their own colours, drawn by `ColourGlyphs`. It comes last, so that a symbol
/// that the fonts above have keeps the colour of its text.
constexpr char EmojiFile[] = "NotoColorEmoji.ttf";

constexpr std::array OtherScripts{"Hebrew",  "Armenian",  "Georgian", "Bengali", "Gujarati", "Gurmukhi",
                                  "Kannada", "Malayalam", "Oriya",    "Tamil",   "Telugu",   "Sinhala",
                                  "Khmer",   "Lao",       "Myanmar",  "Ethiopic"};

/// The game's own texts use no script that it lacks a font for, so such a letter comes from the player.
bool IsLetterOfSomeScript(char32_t codePoint) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), codePoint);
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_UNKNOWN;
}

}  // namespace

Fonts& Fonts::Instance() { return PerLaunch<Fonts>(); }

Fonts::Fonts() {
    for (const char* latin : LatinFiles) {
        const bool regular = static_cast<FontStyle>(fallbacks.size()) == FontStyle::Regular;
        auto& order = fallbacks.emplace_back(1, FaceNamed(latin));
        for (const char* pattern : WeightedFiles) {
            order.push_back(FaceNamed(fmt::format(fmt::runtime(pattern), regular ? "Regular" : "Bold")));
        }
        const std::string han = fmt::format(fmt::runtime(HanFile), regular ? "Regular" : "Bold");
        order.push_back(FaceNamed(han, HanRegions[0].familyEnd));
        for (const HanRegion& region : HanRegions) FaceNamed(han, region.familyEnd);
        for (const char* script : OtherScripts)
            order.push_back(FaceNamed(fmt::format("NotoSans{}-Bold.ttf", script)));
        for (const char* file : SymbolFiles) order.push_back(FaceNamed(file));
        order.push_back(FaceNamed(EmojiFile));
        faces[order.back()].colour = true;
    }
}

std::uint16_t Fonts::FaceNamed(std::string_view fileName, std::string_view familyEnd) {
    const auto file = platform::AssetFolder() / "fonts" / fileName;
    const auto same = [&](const Face& face) { return face.file == file && face.familyEnd == familyEnd; };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(faces, same) - faces.begin());
    if (index == faces.size()) faces.push_back({file, std::string(familyEnd)});
    return static_cast<std::uint16_t>(index);
}

std::uint16_t Fonts::InLanguage(std::uint16_t face) const {
    if (faces[face].familyEnd != HanRegions[0].familyEnd) return face;
    const auto region = std::ranges::find(HanRegions, std::string_view(language), &HanRegion::languageTag);
    return region == HanRegions.end() ? face
                                      : static_cast<std::uint16_t>(face + (region - HanRegions.begin()));
}

std::string Fonts::Family(std::uint16_t face) { return FamilyOf(hb_font_get_face(Shaper(face))); }

unsigned Fonts::IndexInFile(std::uint16_t face) {
    Shaper(face);
    return faces[face].indexInFile;
}

hb_font_t* Fonts::Shaper(std::uint16_t index) {
    Face& face = faces[index];
    if (!face.shaper) {
        // An unreadable file gives an empty face, so the next one in the order takes over.
        hb_blob_t* blob = hb_blob_create_from_file(face.file.c_str());
        if (hb_blob_get_length(blob) == 0) Faults::Report("Missing font " + face.file.string());
        face.indexInFile = FaceIndexIn(blob, face.familyEnd);
        hb_face_t* tables = hb_face_create(blob, face.indexInFile);
        face.shaper.reset(hb_font_create(tables), hb_font_destroy);
        hb_font_set_scale(face.shaper.get(), UnitsPerEm, UnitsPerEm);
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }
    return face.shaper.get();
}

bool Fonts::Draws(std::uint16_t face, char32_t codePoint) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Shaper(face), codePoint, &glyph) != 0 || Utf8::IsInvisible(codePoint);
}

std::optional<std::uint16_t> Fonts::FaceFor(std::u32string_view grapheme, FontStyle style) {
    for (const std::uint16_t fallback : fallbacks[static_cast<std::size_t>(style)]) {
        const std::uint16_t face = InLanguage(fallback);
        if (std::ranges::all_of(grapheme, [&](char32_t codePoint) { return Draws(face, codePoint); }))
            return face;
    }
    return std::nullopt;
}

std::u32string Fonts::Lacking(std::string_view text, FontStyle style) {
    std::u32string lacking = Utf8::Decode(text);
    std::erase_if(lacking, [&](char32_t codePoint) { return FaceFor({&codePoint, 1}, style).has_value(); });
    return lacking;
}

void Fonts::ReportMissing(char32_t codePoint) {
    if (IsLetterOfSomeScript(codePoint) || !reported.insert(codePoint).second) return;
    Faults::Report(fmt::format("Missing glyph U+{:04X}", static_cast<std::uint32_t>(codePoint)));
}

}  // namespace fivelane
