/*
 * Feeds small song sheets through the score reader and checks the notes, chords, sections and
 * length that come out. Full scores go through one helper that supplies the tempo and key, so a
 * case needs only its form and blocks. Times are in beats from the start of the song, four to a
 * bar.
 */
#include <gmock/gmock.h>

#include "bake/music/Score.h"

namespace fivelane::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

Score Read(const std::string& blocks) {
    return ReadScore(Sheet::Parse("tempo 120\nkey Am\n" + blocks),
                     Sheet::Parse(ReadFile("content/styles/house.txt")));
}

auto Is(double start, double length, int pitch) { return FieldsAre(start, length, pitch, 1); }

TEST(Notation, StepsShareTheBarAndHoldsCrossTheBarLine) {
    // Each step lasts a beat and brackets split one step, so F#4 and Bb3 get half a beat each. A4
    // is held over the bar line to beat 5; the hold after the rest sounds nothing.
    EXPECT_THAT(ParseMelody("C4 - (F#4 Bb3) A4 | - . - E#5"),
                ElementsAre(Is(0, 2, 60), Is(2, 0.5, 66), Is(2.5, 0.5, 58), Is(3, 2, 69), Is(7, 1, 77)));
}

TEST(Score, TheFormCutsTransposesAndLeadsInWithPickups) {
    const Score score = Read(R"(
        [form]
        intro A:2
        verse A
        drop  A:2+2 B+2
        [A]
        pickup . . . E4
        chords Am | F G
        melody A4 | C5
        [B]
        pickup . . . G4
        chords Am
        melody A4)");

    // The verse's pickup sounds in beat 3, under the intro. B's G4, raised by 2 to 69, cuts the
    // drop's first note to 3 beats. Entries that begin at bar 2 bring no pickup.
    EXPECT_THAT(score.melody, ElementsAre(Is(3, 1, 64), Is(4, 4, 69), Is(8, 4, 72), Is(12, 3, 74),
                                          Is(15, 1, 69), Is(16, 4, 71)));
    // Beat 14 is the G half of bar 2, raised by 2: 7 + 2 = 9.
    EXPECT_EQ(score.ChordAt(14).chord.root, 9);
    EXPECT_EQ(score.SectionAt(12).kind, SectionKind::Drop);
    EXPECT_EQ(score.tonic.root, 11) << "the song closes in the key it has moved to";
    EXPECT_EQ(score.Milliseconds(), 12'500);
}

TEST(Score, MistakesAreRefusedInWordsThatFindThem) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"drop A\n[A]\nchords C\nmelody C4 D4 E4 F4 G4 A4 B4", "has 7 steps"},
        {"drop A\n[A]\nchords C\nmelody C4 (D4 E4", "left open"},
        {"drop A\n[A]\nchords C\nmelody C", "needs an octave"},
        {"drop A\n[A]\nchords C13\nmelody C4", "'13' is not one of"},
        {"drop A\n[A]\nchords C | G\nmelody C4", "differ in length"},
        {"drop A:1-2\n[A]\nchords C\nmelody C4", "has no bars 1-2"},
        {"drop B\n[A]\nchords C\nmelody C4", "[B] is missing"}};
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Read("[form]\n" + mistake.first); },
                    testing::ThrowsMessage<BakeError>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace fivelane::bake
