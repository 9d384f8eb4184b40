/*
 * Writes a song's form out into one timeline of melody, chords and sections. ReadScore opens a
 * section for each line of the form; for each word in it, ReadPassage cuts a stretch from a phrase
 * and Append moves it to the section's end, which grows as it goes. The passages must therefore be
 * appended in playing order, which also keeps the melody and chords sorted for Overwrite and
 * ChordAt. Seconds then maps beats to time, swing included.
 */
#include "bake/music/Score.h"

#include <algorithm>
#include <cmath>

namespace fivelane::bake {
namespace {

constexpr double RingOutSeconds = 2.5;

constexpr Choice<SectionKind> SectionNames[] = {
    {"intro", SectionKind::Intro}, {"verse", SectionKind::Verse}, {"build", SectionKind::Build},
    {"drop", SectionKind::Drop},   {"break", SectionKind::Break}, {"finale", SectionKind::Finale}};

/// The stretch of a phrase that one word of the form asks for: "A", "B:5-8", "A+12".
struct Passage {
    std::vector<Note> pickup;  ///< Within a bar of its own, which comes before the passage.
    std::vector<Note> melody;
    std::vector<ChordSpan> chords;
    // In beats of the phrase, with `to` excluded: "B:5-8" runs from 16 to 32.
    double from = 0;
    double to = 0;
    int transpose = 0;
};

Passage ReadPassage(const Sheet& score, std::string_view word) {
    Passage passage;
    if (const size_t plus = word.find('+'); plus != word.npos) {
        // Taken off before the split at ':', so that "B:5-8+2" means bars 5 to 8, raised by 2
        // semitones.
        passage.transpose = int(ParseNumber(word.substr(plus)));
        word = word.substr(0, plus);
    }
    const auto nameAndBars = Split(word, ':');
    const Sheet& phrase = score.Block(nameAndBars.at(0));
    const std::string melody = phrase.Text("melody", "|");
    passage.melody = ParseMelody(melody);
    passage.chords = ParseChords(phrase.Text("chords", "|"));
    const double length = passage.to = passage.chords.back().End();
    // Comparing doubles is exact here: Steps allows only powers of two, so chord lengths add up
    // without rounding.
    if (double(Split(melody, '|').size() * BeatsPerBar) != length) {
        throw BakeError("the melody and the chords of [{}] differ in length", phrase.name);
    }
    if (nameAndBars.size() > 1) {
        // A single bar is both first and last: "B:5" runs from 16 to 20.
        const auto bars = Split(nameAndBars[1], '-');
        passage.from = (ParseNumber(bars.at(0)) - 1) * BeatsPerBar;
        passage.to = ParseNumber(bars.back()) * BeatsPerBar;
        if (passage.from < 0 || passage.from >= passage.to || passage.to > length) {
            throw BakeError("[{}] has no bars {}", phrase.name, nameAndBars[1]);
        }
    }
    if (passage.from == 0 && phrase.Has("pickup")) passage.pickup = ParseMelody(phrase.Text("pickup"));
    return passage;
}

/// Adds a note to the end of a melody, silencing whatever would sound at or after its start.
void Overwrite(std::vector<Note>& melody, Note note) {
    while (!melody.empty() && melody.back().start >= note.start) melody.pop_back();
    // A note from beat 10 that lasts 4 beats is cut to 2 by a new one at 12.
    if (!melody.empty())
        melody.back().length = std::min(melody.back().length, note.start - melody.back().start);
    melody.push_back(note);
}

void Append(Score& score, const Passage& passage) {
    Section& section = score.sections.back();
    // Moves phrase beats to song beats: if the section ends at 32 so far and the passage starts at
    // 16, the shift is 16 and phrase beat 20 lands on 36.
    const double shift = section.end - passage.from;
    for (const auto& [start, length, chord] : passage.chords) {
        // A chord that began before the passage still sounds in it, so its span is clipped. A
        // melody note that began before it is left out further down.
        const double from = std::max(start, passage.from);
        const double to = std::min(start + length, passage.to);
        if (from >= to) continue;
        const Chord moved{chord.root + passage.transpose, chord.bass + passage.transpose, chord.intervals};
        score.chords.push_back({from + shift, to - from, moved});
    }
    section.end = passage.to + shift;
    if (section.kind == SectionKind::Intro) return;

    for (const Note& note : passage.pickup) {
        // The pickup takes the bar before the passage, over whatever the previous one plays there.
        // With less than a bar before it, the pickup is skipped.
        if (shift < BeatsPerBar) break;
        Overwrite(score.melody,
                  {note.start + shift - BeatsPerBar, note.length, note.pitch + passage.transpose});
    }
    for (const Note& note : passage.melody) {
        if (note.start < passage.from || note.start >= passage.to) continue;
        const double length = std::min(note.length, passage.to - note.start);
        score.melody.push_back({note.start + shift, length, note.pitch + passage.transpose});
    }
}

}  // namespace

double Score::Seconds(double beat) const {
    const double pastBeat = beat - std::floor(beat);
    // The delay is 0 on the beat and greatest, `swing` beats, halfway to the next. With a swing of
    // 0.1, beat 2.5 sounds at 2.6, which is 1.3 seconds at tempo 120. Beats keep their order while
    // swing is below 0.5.
    const double late = style.swing * 2 * std::min(pastBeat, 1 - pastBeat);
    return (beat + late) * 60 / tempo;
}

int Score::Milliseconds() const { return int(std::lround((Seconds(LastBeat()) + RingOutSeconds) * 1000)); }

const Section& Score::SectionAt(double beat) const {
    // Finds the first section that ends after `beat`, so a beat on a border belongs to the later
    // section. The last one is kept out of the search and is thus the answer when no other fits.
    return *std::ranges::upper_bound(sections.begin(), sections.end() - 1, beat, {}, &Section::end);
}

const ChordSpan& Score::ChordAt(double beat) const {
    return *std::ranges::upper_bound(chords.begin(), chords.end() - 1, beat, {}, &ChordSpan::End);
}

Score ReadScore(const Sheet& sheet, const Sheet& style) {
    Score score{.tempo = sheet.Number("tempo"),
                .tonic = ParseChord(sheet.Text("key")),
                .style = ReadStyle(style, sheet)};
    if (score.tempo < 60 || score.tempo > 200) throw BakeError("the tempo must be from 60 to 200");

    int lastTranspose = 0;
    for (const auto& [kind, words] : sheet.Block("form").lines) {
        const double start = score.sections.empty() ? 0 : score.LastBeat();
        score.sections.push_back({Choose(kind, SectionNames), start, start});
        for (const std::string& word : Split(words, ' ')) {
            const Passage passage = ReadPassage(sheet, word);
            Append(score, passage);
            lastTranspose = passage.transpose;
        }
    }
    // Catches a form made of intros alone, as they add only chords. Past this check there is at
    // least one section and one chord, which the lookups need.
    if (score.melody.empty()) throw BakeError("the form plays no melody");
    // A song that has changed key closes in the new one.
    score.tonic.bass = score.tonic.root += lastTranspose;
    return score;
}

}  // namespace fivelane::bake
