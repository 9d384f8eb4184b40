/*
 * Parses colours, groups digits, edits path texts, and reads the network state and asset folder
 * from the current platform.
 */
#include "core/util/GameUtility.h"

#include <array>
#include <charconv>

#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"

namespace fivelane::GameUtility {

Color HexToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) return colors::Clear;
    // Seven digits are cut to the first three and read as the short form: "#1234567" gives the
    // colour of "#123".
    if (hex.size() == 7) hex = hex.substr(0, 3);
    const bool isShort = hex.size() == 3 || hex.size() == 4;
    if (!isShort && hex.size() != 6 && hex.size() != 8) return colors::Clear;

    const std::size_t width = isShort ? 1 : 2;
    // Starting at 255 makes a colour without alpha digits opaque.
    std::array<unsigned, 4> channels{255, 255, 255, 255};
    for (std::size_t i = 0; i < hex.size() / width; ++i) {
        std::from_chars(hex.data() + i * width, hex.data() + (i + 1) * width, channels[i], 16);
        // Repeats the single digit: 8 becomes 0x88, or 136, and F becomes 255.
        if (isShort) channels[i] *= 0x11;
    }
    return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string CommaSeperated(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come. "-1234567"
    // becomes "-1234,567", then "-1,234,567"; counting from `firstDigit` keeps "-123" from getting
    // a comma after its sign.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

bool NetAvailable() { return CurrentPlatform().device.IsOnline(); }
bool IsWifi() { return CurrentPlatform().device.reachability == platform::Reachability::ViaLocalArea; }

std::string AppContentPath() { return platform::FileUrl(CurrentPlatform().paths.assets); }

std::string RemoveExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // Without a dot, `npos` as the length keeps the whole text.
    return std::string(dot == 0 ? path : path.substr(0, dot));
}

std::string AddExtension(std::string_view path, std::string_view extName) {
    return (RemoveExtension(path) + '.').append(extName);
}

std::string FormatToSysFilePath(std::string_view path) { return ReplaceAll(path, "/", "\\"); }

}  // namespace fivelane::GameUtility
