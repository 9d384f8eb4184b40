#pragma once

// A style is a band and what it plays: the instruments, and one groove for verses and one for drops.

#include <array>

#include "bake/Sheet.h"

namespace fivelane::bake {

enum class Part {
    Lead,    ///< The melody of builds and drops.
    Double,  ///< Plays along with the melody, to give each note a clear attack.
    Soft,    ///< The melody of verses and breaks, and the harmony of the last drop.
    Keys,    ///< Rhythmic chords.
    Pad,     ///< Held chords.
    Arp,
    Bass,
};
constexpr int PartCount = 7;

enum class Drum { Kick, Snare, Clap, Hat, OpenHat, Percussion, Tambourine, Crash, HighTom, LowTom };
constexpr int DrumCount = 10;

/// One value for each member of an enumeration.
template <class Key, int Count, class Value>
struct EnumArray : std::array<Value, Count> {
    Value& operator[](Key key) { return this->at(size_t(key)); }
    const Value& operator[](Key key) const { return this->at(size_t(key)); }
};
template <class Value>
using PerPart = EnumArray<Part, PartCount, Value>;
template <class Value>
using PerDrum = EnumArray<Drum, DrumCount, Value>;

struct Instrument {
    int program = 0;    ///< General MIDI, from 0.
    int transpose = 0;  ///< Semitones.
    bool wide = false;  ///< Doubled left and right, slightly out of tune.
};

/// Patterns of one character to a sixteenth note, a whole number of bars long; empty is silent.
/// '.' rests and '-' holds. Drums and keys: 'x' strikes, 'o' strikes softly.
/// Bass: '1', '3', '5' and '8' are steps of the chord. Arp: '1' up count the chord's notes from below.
struct Groove {
    PerDrum<std::string> drums;
    std::string bass;
    std::string keys;
    std::string arp;
};

struct Style {
    PerPart<Instrument> instruments;
    int kit = 0;            ///< A General MIDI drum kit.
    int percussionKey = 0;  ///< The key of that kit which plays Drum::Percussion.
    double kickSeconds = 0;
    double pump = 0;   ///< How far each kick pushes the backing down, 0 to 1.
    double echo = 0;   ///< The level of the melody's echo, 0 to 1.
    double swing = 0;  ///< How late off-beat eighths fall, in beats.
    Groove verse;
    Groove drop;
};

/// An instrument's name, then perhaps a transposition and "wide": "saw -12 wide".
Instrument ParseInstrument(std::string_view text);

/// The style that `sheet` describes, with any instruments that `score` names in place of its own.
Style ReadStyle(const Sheet& sheet, const Sheet& score);

constexpr int StepsPerBeat = 4;

}  // namespace fivelane::bake
