/*
 * Turns written pitches, chords and melodies into numbers. ParseChords and ParseMelody cut the
 * text into bars, have Steps check each bar and group its words, then walk the steps with a
 * running beat that starts at 0. ParsePitch and ParseChord read the single words, both through
 * TakeLetter, which eats the front of the text it is given. Text that fails a check throws
 * BakeError.
 */
#include "bake/music/Notation.h"

#include <algorithm>
#include <bit>

#include "bake/Sheet.h"

namespace fivelane::bake {
namespace {

/// Takes a letter and its sharp or flat off the front of `text`; returns semitones above C.
int TakeLetter(std::string_view& text) {
    // A letter's index is its semitone: C is 0, F is 5, B is 11. The gaps stand for the black
    // keys.
    constexpr std::string_view Letters = "C D EF G A B";
    const size_t semitone = text.empty() ? Letters.npos : Letters.find(text.front());
    if (semitone == Letters.npos) throw BakeError("'{}' does not start with a note's letter", text);
    text.remove_prefix(1);
    // The result may leave the octave: "Cb" gives -1 and "B#" gives 12, so ParsePitch puts "Cb4"
    // at 59, one below C4.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return int(semitone) + accidental;
}

/// The steps of a bar: its words, with each bracketed group as one step.
std::vector<std::vector<std::string>> Steps(std::string_view bar) {
    std::vector<std::vector<std::string>> steps;
    bool inGroup = false;
    for (std::string word : Split(bar, ' ')) {
        // A group opens its step at its first word and later words join it: "(C4 D4) E4" becomes
        // two steps, of two words and one.
        if (!inGroup) steps.emplace_back();
        if (word.starts_with('(')) inGroup = true;
        if (word.ends_with(')')) inGroup = false;
        std::erase_if(word, [](char letter) { return letter == '(' || letter == ')'; });
        steps.back().push_back(word);
    }
    if (inGroup) throw BakeError("a bracket is left open in '{}'", bar);
    // A miscounted bar would otherwise pass as some odd tuplet.
    if (!std::has_single_bit(steps.size())) {
        throw BakeError("'{}' has {} steps, not 1, 2, 4, 8 or 16", bar, steps.size());
    }
    return steps;
}

}  // namespace

// The remainder of a negative difference is negative, so an octave is added and the remainder
// taken again: from 60, pitch 50 gives -10, then 2, then 62.
int InOctaveFrom(int lowest, int pitch) { return lowest + ((pitch - lowest) % Octave + Octave) % Octave; }

bool Chord::Holds(int pitch) const {
    return std::ranges::count(intervals, InOctaveFrom(0, pitch - root)) > 0;
}

std::vector<int> Chord::Voiced(int lowest) const {
    std::vector<int> pitches;
    // Walking the pitches, not the intervals, sorts them and drops doubles: A minor from 60 gives
    // 60, 64 and 69.
    for (int pitch = lowest; pitch < lowest + Octave; ++pitch) {
        if (Holds(pitch)) pitches.push_back(pitch);
    }
    return pitches;
}

int ParsePitch(std::string_view name) {
    std::string_view rest = name;
    const int semitone = TakeLetter(rest);
    if (rest.size() != 1 || rest[0] < '1' || rest[0] > '8')
        throw BakeError("'{}' needs an octave, 1 to 8", name);
    return (rest[0] - '0' + 1) * Octave + semitone;
}

Chord ParseChord(std::string_view name) {
    // The chord "5" has no third; its repeated fifth keeps the fifth at index 2, as in the other
    // chords.
    const Choice<std::vector<int>> qualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}}, {"dim", {0, 3, 6}},   {"aug", {0, 4, 8}},
        {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},     {"5", {0, 7, 7}}};
    Chord chord;
    chord.root = chord.bass = TakeLetter(name);
    const size_t slash = name.find('/');
    chord.intervals = Choose(name.substr(0, slash), qualities);
    if (slash != name.npos) {
        name.remove_prefix(slash + 1);
        chord.bass = TakeLetter(name);
    }
    return chord;
}

std::vector<ChordSpan> ParseChords(std::string_view text) {
    std::vector<ChordSpan> spans;
    double beat = 0;
    for (const std::string& bar : Split(text, '|')) {
        const auto steps = Steps(bar);
        const double length = double(BeatsPerBar) / steps.size();
        for (const auto& step : steps) {
            // A hold lengthens the last chord, even over a bar line. At the very start there is
            // none, so "-" reaches ParseChord, which throws.
            if (step.front() == "-" && !spans.empty()) {
                spans.back().length += length;
            } else {
                spans.push_back({beat, length, ParseChord(step.front())});
            }
            beat += length;
        }
    }
    return spans;
}

std::vector<Note> ParseMelody(std::string_view text) {
    std::vector<Note> notes;
    bool sounding = false;
    double stepStart = 0;
    for (const std::string& bar : Split(text, '|')) {
        const auto steps = Steps(bar);
        const double stepLength = double(BeatsPerBar) / steps.size();
        for (const auto& step : steps) {
            const double length = stepLength / step.size();
            for (size_t index = 0; index < step.size(); ++index) {
                const std::string& word = step[index];
                if (word == "-") {
                    if (sounding) notes.back().length += length;
                    continue;
                }
                // After a rest, '-' prolongs the silence, not the earlier note. "C4 - . G4" gives
                // C4 two beats from 0 and G4 one beat from 3.
                sounding = word != ".";
                if (sounding) notes.push_back({stepStart + index * length, length, ParsePitch(word)});
            }
            stepStart += stepLength;
        }
    }
    return notes;
}

}  // namespace fivelane::bake
