/*
 * Reads a style sheet into numbers and patterns, looking up its names for instruments, kits and
 * percussion in the tables below. ReadStyle gathers everything: ReadGroove reads the patterns of
 * the verse and the drop through ReadPattern, and ParseInstrument reads the line of each part. The
 * song's own sheet is consulted only for instruments, where it takes precedence over the style.
 */
#include "bake/music/Style.h"

#include <span>

#include "bake/music/Notation.h"

namespace fivelane::bake {
namespace {

// ReadStyle walks this whole table, so a part added here also needs a line in each style, or in
// each song that uses it.
constexpr Choice<Part> PartNames[] = {{"lead", Part::Lead}, {"double", Part::Double}, {"soft", Part::Soft},
                                      {"keys", Part::Keys}, {"pad", Part::Pad},       {"arp", Part::Arp},
                                      {"bass", Part::Bass}};

// The names are also the keys under which ReadGroove looks for each drum's pattern.
constexpr Choice<Drum> DrumNames[] = {{"kick", Drum::Kick},    {"snare", Drum::Snare},
                                      {"clap", Drum::Clap},    {"hat", Drum::Hat},
                                      {"open", Drum::OpenHat}, {"perc", Drum::Percussion}};

/// The General MIDI programs that sound well here and speak soon enough to be played to.
constexpr Choice<int> Programs[] = {
    {"piano", 0},          {"bright-piano", 1},   {"honky-tonk", 3},     {"electric-piano", 4},
    {"fm-piano", 5},       {"harpsichord", 6},    {"clavinet", 7},       {"celesta", 8},
    {"glockenspiel", 9},   {"music-box", 10},     {"vibraphone", 11},    {"marimba", 12},
    {"xylophone", 13},     {"dulcimer", 15},      {"drawbar-organ", 16}, {"jazz-organ", 17},
    {"rock-organ", 18},    {"church-organ", 19},  {"accordion", 21},     {"nylon-guitar", 24},
    {"steel-guitar", 25},  {"jazz-guitar", 26},   {"clean-guitar", 27},  {"muted-guitar", 28},
    {"overdrive", 29},     {"distortion", 30},    {"upright-bass", 32},  {"finger-bass", 33},
    {"pick-bass", 34},     {"slap-bass", 36},     {"synth-bass", 38},    {"rubber-bass", 39},
    {"violin", 40},        {"pizzicato", 45},     {"harp", 46},          {"strings", 48},
    {"synth-strings", 50}, {"choir", 52},         {"synth-voice", 54},   {"orchestra-hit", 55},
    {"trumpet", 56},       {"muted-trumpet", 59}, {"brass", 61},         {"synth-brass", 62},
    {"alto-sax", 65},      {"oboe", 68},          {"clarinet", 71},      {"flute", 73},
    {"pan-flute", 75},     {"square", 80},        {"saw", 81},           {"charang", 84},
    {"bass-lead", 87},     {"warm-pad", 89},      {"polysynth", 90},     {"halo-pad", 94},
    {"koto", 107},         {"kalimba", 108},      {"steel-drum", 114},   {"applause", 126}};

// Program numbers count from 0, as for the instruments, but belong to the bank of drum kits.
constexpr Choice<int> Kits[] = {{"standard", 0},    {"room", 8},      {"power", 16},
                                {"electronic", 24}, {"analogue", 25}, {"jazz", 32}};

// In a drum kit each key is a different instrument, so these are MIDI keys, not programs.
constexpr Choice<int> PercussionKeys[] = {{"rim", 37},   {"ride", 51},   {"cowbell", 56},
                                          {"conga", 63}, {"shaker", 70}, {"claves", 75}};

std::string ReadPattern(const Sheet& sheet, std::string_view key, std::string_view allowed) {
    std::string pattern;
    // The words are joined, so spaces in a pattern are only for the eye: "x... x... x... x..." is
    // one bar of 16 steps.
    for (const std::string& word : sheet.Words(key)) pattern += word;
    // A pattern may span several bars, such as 32 steps. One of no steps passes too, since 0 is a
    // whole number of bars.
    if (pattern.size() % (BeatsPerBar * StepsPerBeat) != 0 ||
        pattern.find_first_not_of(allowed) != pattern.npos) {
        throw BakeError("'{}' in [{}] must be whole bars of 16 steps from '{}'", key, sheet.name, allowed);
    }
    return pattern;
}

Groove ReadGroove(const Sheet& sheet) {
    // Each kind of pattern has its own alphabet, and a character outside it is an error. The drums
    // below take no '-', unlike these three.
    Groove groove{.bass = ReadPattern(sheet, "bass", ".-1358"),
                  .keys = ReadPattern(sheet, "keys", ".-xo"),
                  .arp = ReadPattern(sheet, "arp", ".-1234567")};
    for (const auto& [name, drum] : DrumNames) groove.drums[drum] = ReadPattern(sheet, name, ".xo");
    return groove;
}

}  // namespace

Instrument ParseInstrument(std::string_view text) {
    const auto words = Split(text, ' ');
    Instrument instrument{.program = Choose(words.at(0), Programs)};
    // The words after the name may come in either order: "saw wide 12" and "saw 12 wide" both give
    // program 81, wide, transposed by 12. A word other than "wide" is read as the number of
    // semitones, so a misspelt one ends up in ParseNumber.
    for (const std::string& word : std::span(words).subspan(1)) {
        if (word == "wide") {
            instrument.wide = true;
        } else {
            instrument.transpose = int(ParseNumber(word));
        }
    }
    return instrument;
}

Style ReadStyle(const Sheet& sheet, const Sheet& score) {
    // Swing may be left out and is then 0, which leaves the beats of Score::Seconds even.
    Style style{.kit = Choose(sheet.Text("kit"), Kits),
                .percussionKey = Choose(sheet.Text("percussion"), PercussionKeys),
                .kickSeconds = sheet.Number("kick-length"),
                .pump = sheet.Number("pump"),
                .echo = sheet.Number("echo"),
                .swing = sheet.Number("swing", 0),
                .verse = ReadGroove(sheet.Block("verse")),
                .drop = ReadGroove(sheet.Block("drop"))};
    for (const auto& [name, part] : PartNames) {
        // A song's line replaces the style's as a whole: if the style says "saw wide" and the song
        // "flute", the part is not wide by the style's word.
        style.instruments[part] = ParseInstrument((score.Has(name) ? score : sheet).Text(name));
    }
    return style;
}

}  // namespace fivelane::bake
