#pragma once

// How pitches, chords and melodies are written. Times are in beats, four to a bar.

#include <string_view>
#include <vector>

namespace fivelane::bake {

constexpr int BeatsPerBar = 4;
constexpr int Octave = 12;

struct Note {
    double start = 0;
    double length = 0;
    int pitch = 0;       ///< A MIDI key: 60 is middle C, "C4".
    float strength = 1;  ///< How hard it is struck, 0 to 1.

    double End() const { return start + length; }
};

struct Chord {
    int root = 0;                ///< A pitch, of which only the place in the octave counts.
    int bass = 0;                ///< Likewise; the root unless the name has a slash.
    std::vector<int> intervals;  ///< Semitones above the root: the root, third and fifth come first.

    bool Holds(int pitch) const;
    /// The chord's notes in the octave from `lowest` up, ascending. Successive chords thus move little.
    std::vector<int> Voiced(int lowest) const;
};

struct ChordSpan {
    double start = 0;
    double length = 0;
    Chord chord;

    double End() const { return start + length; }
};

/// `pitch` moved by whole octaves to lie in the octave from `lowest` up.
int InOctaveFrom(int lowest, int pitch);

/// "C4", "F#5", "Bb3".
int ParsePitch(std::string_view name);

/// "Am", "F#7", "Gm/F".
Chord ParseChord(std::string_view name);

/// Bars between '|', each shared evenly by its chords.
std::vector<ChordSpan> ParseChords(std::string_view text);

/// Bars between '|', each shared evenly by its steps: a pitch, '-' to hold, '.' to rest, or a group
/// in brackets that shares one step.
std::vector<Note> ParseMelody(std::string_view text);

}  // namespace fivelane::bake
