#include <gmock/gmock.h>

#include "core/mysongs/SongNames.h"
#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

using testing::ElementsAreArray;

std::vector<std::string> NamesOf(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) paths.push_back("/music/" + file);
    std::vector<std::string> names;
    for (const SoundFile& named : NameSoundFiles("/music", paths)) names.push_back(named.soundName);
    return names;
}

TEST(SongNames, ANameThatRepeatsIsToldApartByAsLittleOfItsPathAsItTakes) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[]{
        {{"Rock/Track 01.mp3", "Jazz/Track 01.m4a", "Pop/Track 01.mp3", "Pop/Solo.mp3"},
         {"Track 01 (Rock)", "Track 01 (Jazz)", "Track 01 (Pop)", "Solo"}},
        {{"A/Disc 1/Intro.mp3", "B/Disc 1/Intro.mp3", "Intro.flac"},
         {"Intro (A / Disc 1)", "Intro (B / Disc 1)", "Intro"}},
        {{"Live/song.mp3", "Live/song.m4a", "Home/song.ogg"},
         {"song (Live, mp3)", "song (Live, m4a)", "song (Home, ogg)"}},
        // The same name in its two forms is one name, and a file named like a told-apart one does not clash.
        {{"Mac/Cafe\u0301.mp3", "Phone/Caf\u00E9.mp3", "Track 01 (Rock).mp3", "Rock/Track 01.mp3",
          "Pop/Track 01.mp3"},
         {"Cafe\u0301 (Mac)", "Caf\u00E9 (Phone)", "Track 01 (Rock)", "Track 01 (Rock, mp3)",
          "Track 01 (Pop, mp3)"}},
        // Where nothing else tells them apart, a number in the order of their paths; case tells extensions.
        {{"x/Cafe\u0301.mp3", "x/Caf\u00E9.mp3", "x/Tune.mp3", "x/Tune.MP3", "y/Tune.mp3"},
         {"Cafe\u0301 (1)", "Caf\u00E9 (2)", "Tune (x, mp3)", "Tune (x, MP3)", "Tune (y, mp3)"}},
        {{"A/Song.mp3", "B/Song.mp3", "B/So\u0301ng.mp3", "B/S\u00F3ng.mp3"},
         {"Song (A)", "Song (B)", "So\u0301ng (1)", "S\u00F3ng (2)"}},
        {{"A/Caf\u00E9.mp3", "B/Caf\u00E9.mp3", "B/Cafe\u0301.mp3", "Caf\u00E9 (B, 1).mp3"},
         {"Caf\u00E9 (A)", "Caf\u00E9 (B, 3)", "Cafe\u0301 (B, 2)", "Caf\u00E9 (B, 1)"}}};
    for (const auto& [files, names] : cases) {
        EXPECT_THAT(NamesOf(files), ElementsAreArray(names)) << files.front();
    }
    const std::vector<SoundFile> named = NameSoundFiles("/music", {"/music/Mac/Cafe\u0301.mp3"});
    EXPECT_EQ(named.at(0).shownName, "Caf\u00E9");
    EXPECT_EQ(named.at(0).soundPath, "/music/Mac/Cafe\u0301.mp3");
}

TEST(SongNames, NamesThatDifferOnlyInWhatIsNotDrawnAreToldApartAsLookAlikes) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[]{
        // A trailing space, a zero-width space, a no-break space: in one folder only a number tells them.
        {{"Intro.wav", "Intro .wav", "Intro\u200B.wav"}, {"Intro (2)", "Intro (1)", "Intro\u200B (3)"}},
        {{"Song X.wav", "Song\u00A0X.wav"}, {"Song X (1)", "Song\u00A0X (2)"}},
        {{"A/Intro.wav", "B/ Intro\u2060.wav", "C/Solo.wav"}, {"Intro (A)", "Intro\u2060 (B)", "Solo"}},
        // A name that is not UTF-8 is read as it is drawn, with U+FFFD, and on one line.
        {{"Mix\xff\x1fTape.wav", "Mix\xfe\x1fTape.wav"}, {"Mix\uFFFD Tape (2)", "Mix\uFFFD Tape (1)"}}};
    for (const auto& [files, shown] : cases) {
        std::vector<std::string> paths;
        for (const std::string& file : files) paths.push_back("/music/" + file);
        std::vector<std::string> looks, shownNames;
        for (const SoundFile& named : NameSoundFiles("/music", paths)) {
            EXPECT_TRUE(Utf8::IsWellFormed(named.soundName)) << named.soundName;
            EXPECT_EQ(named.soundName.find('\x1f'), std::string::npos) << named.soundName;
            shownNames.push_back(named.shownName);
            looks.push_back(Utf8::LookOf(named.shownName));
        }
        EXPECT_THAT(shownNames, ElementsAreArray(shown)) << files.front();
        std::ranges::sort(looks);
        EXPECT_EQ(std::ranges::unique(looks).begin(), looks.end()) << files.front();
    }
}

}  // namespace
}  // namespace fivelane
