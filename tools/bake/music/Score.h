#pragma once

// A song's music, with its form written out from start to end. Times are in beats unless named otherwise.

#include "bake/music/Notation.h"
#include "bake/music/Style.h"

namespace fivelane::bake {

enum class SectionKind { Intro, Verse, Build, Drop, Break, Finale };

struct Section {
    SectionKind kind = SectionKind::Intro;
    double start = 0;
    double end = 0;

    bool IsDrop() const { return kind == SectionKind::Drop || kind == SectionKind::Finale; }
};

struct Score {
    double tempo = 0;  ///< Beats a minute.
    Chord tonic;       ///< The closing chord.
    Style style;
    std::vector<Note> melody;
    std::vector<ChordSpan> chords;
    std::vector<Section> sections;

    /// When the closing chord is struck.
    double LastBeat() const { return sections.back().end; }
    /// When `beat` sounds, swing included.
    double Seconds(double beat) const;
    /// The length of the recording, in which the closing chord rings out.
    int Milliseconds() const;

    /// Past the last beat, these answer with the last one.
    const Section& SectionAt(double beat) const;
    const ChordSpan& ChordAt(double beat) const;
};

Score ReadScore(const Sheet& sheet, const Sheet& style);

}  // namespace fivelane::bake
