/*
 * Checks the names given to sound files found under one folder. A name that is unique stands
 * alone; one that repeats gets folders, then the extension, then a number in brackets, going only
 * as far as needed. Names in composed and decomposed Unicode form count as equal but keep the form
 * of their file.
 */
#include <gmock/gmock.h>

#include "screens/diy/SoundFiles.h"

namespace fivelane {
namespace {

using testing::ElementsAreArray;

// The names are compared by position, so they must come back in the order the paths went in.
std::vector<std::string> NamesOf(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) paths.push_back("/music/" + file);
    std::vector<std::string> names;
    for (const SoundFile& named : NameSoundFiles("/music", paths)) names.push_back(named.soundName);
    return names;
}

TEST(SoundFiles, ANameThatRepeatsIsToldApartByAsLittleOfItsPathAsItTakes) {
    // In the second case both folders end in "Disc 1", so the folder above is added. In the third,
    // Live holds two songs that only the extension divides, and the one in Home then shows its
    // extension too. In the last, "(B, 1)" is already a file's own name, so numbering goes on with
    // 2. The decomposed form gets it because a plain e sorts before é in the path.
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
    // The shown name is composed, while the path keeps the exact characters it was given, since a
    // file system may treat the two forms as different files.
    EXPECT_EQ(named.at(0).shownName, "Caf\u00E9");
    EXPECT_EQ(named.at(0).soundPath, "/music/Mac/Cafe\u0301.mp3");
}

}  // namespace
}  // namespace fivelane
