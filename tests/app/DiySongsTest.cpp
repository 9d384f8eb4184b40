/*
 * Follows the player's own songs from files in the music folder through the picker, the charting,
 * the run and its crowns to their cards on the Favourite tab, often across a relaunch. Tests write
 * real files, drive the game by script lines, and then compare what the scene shows with what was
 * stored. Most of the care goes to telling songs apart: files with like names need names, looks
 * and crowns of their own, and a card has to stay with its file as others come and go. The
 * remaining tests cover refusals, permission, the filter, the mark for a new feature and the way
 * in on iOS.
 */
#include "GameTest.h"
#include "audio/analysis/Frames.h"
#include "audio/diy/BasicController.h"
#include "audio/diy/DIYSoundAsset.h"
#include "audio/diy/DIYSoundDataManager.h"
#include "core/framework/Seams.h"
#include "core/save/Stored.h"
#include "core/tables/NoteData.h"
#include "core/util/GlobalFunc.h"
#include "engine/canvas/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "run/level/LevelManager.h"
#include "screens/diy/DiyBoards.h"
#include "screens/diy/DiyCards.h"
#include "screens/diy/DiySongLoad.h"
#include "screens/gameplay/GameplayWnd.h"
#include "screens/gameplay/SongPlate.h"
#include "screens/songlist/LevelWnd.h"
#include "support/Permissions.h"
#include "support/Sounds.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

using testing::Contains;
using testing::ElementsAre;

// For tests that need a playable song but not a good one: 31 s of mono at 16 bits take 31 × 8000 ×
// 2 = 496,000 bytes here, against some 2.7 million at 44,100.
constexpr int LowRate = 8000;
constexpr int SmallWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

/// What `label` draws now: where each glyph with ink goes, and which picture it takes. Two labels that draw
/// the same look alike to the player, whatever their texts hold.
using Drawn = std::vector<std::array<int, 6>>;
// Places are rounded to quarters of a unit and picture corners to whole texels, so that tiny float
// differences do not part two equal looks: 10.05 and 10.1 both become 40.
Drawn DrawnOf(const Text& label) {
    Drawn drawn;
    for (const GlyphQuad& quad : GlyphAtlas::Instance().Quads(label.Fitted())) {
        const auto at = [](float value) { return static_cast<int>(std::lround(value * 4)); };
        const auto texel = [](float uv) { return static_cast<int>(std::lround(uv * GlyphAtlas::Side)); };
        drawn.push_back({at(quad.min.x), at(quad.min.y), at(quad.max.x), at(quad.max.y), texel(quad.uvMin.x),
                         texel(quad.uvMin.y)});
    }
    return drawn;
}

/// The labels of a kind of cell that are in view, as `label` finds them.
template <class Cell>
std::vector<const Text*> LabelsOf(Ref<Text> Cell::*label) {
    // These point into the live scene, so they have to be used before the board that holds them is
    // left.
    std::vector<const Text*> labels;
    // The visitor returns false each time, so the search goes through the whole scene and gathers
    // on the way; what it returns is of no use here.
    Scenes::FindWhere([&](Object& each) {
        if (const Cell* cell = each.Get<Cell>(); cell && each.ActiveInScene())
            labels.push_back(&*(cell->*label));
        return false;
    });
    return labels;
}

/// How many of `labels` draw alike to another.
int DrawnAlike(const std::vector<const Text*>& labels) {
    // Counts labels and not groups: looks shared by two, one and three labels give 2 + 0 + 3 = 5.
    // Zero means that no two look the same.
    std::map<Drawn, int> looks;
    for (const Text* label : labels) ++looks[DrawnOf(*label)];
    int alike = 0;
    for (const auto& [look, count] : looks) alike += count > 1 ? count : 0;
    return alike;
}

class DiySongs : public GameTest {
protected:
    // `name` may lead through folders, as in `Rock/Track 01.m4a`. A file already there under that
    // name is replaced.
    std::filesystem::path Put(const std::string& name, std::string_view bytes) const {
        platform::ReplaceFile(game.options.music / name, bytes);
        return game.options.music / name;
    }

    static std::string Beats(double seconds, int rate = 44100) {
        return TestSound::Clicks(120, seconds, rate).Encode(SmallWav, 1);
    }

    // Needs the picker to be open. It does not wait for an outcome, so the caller goes on with
    // either the gameplay board or a refusal.
    void Choose(const std::string& name) { Play({fmt::format("tap \"{}\"", name), "tap geneRateBtn"}); }

    /// Picks the file shown as `name` and plays it to three crowns, then goes back to the song list.
    void PlayToThreeCrowns(const std::string& name) {
        Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
        Choose(name);
        Play({"until board gameplay", "start", "play", "expect crowns 3", "wait 2", "tap homeBtn",
              "until board level"});
    }

    // `key` names a notice, so the check follows whatever its text is. The 3 s at the end keep
    // this toast from being taken for the next one when two files in a row are refused for the
    // same reason.
    void ExpectRefusal(std::string_view key, std::string_view board) {
        Play({fmt::format("until toast \"{}\" 5", Notices::Instance().Text(key)),
              fmt::format("expect board {}", board), "wait 3"});
    }

    /// Those of `names` that the picker lists.
    std::vector<std::string> Listed(std::vector<std::string> names) {
        // The short wait lets the list follow a filter that was just typed. The result keeps the
        // order of `names`, so it says nothing about the order on the screen.
        Play({"wait 0.1"});
        std::erase_if(names, [](const std::string& name) { return !Probe::PointOn(name); });
        return names;
    }

    /// The Favourite tab's cards, by title, with their crowns.
    static std::map<std::string, int> Cards() {
        // Keyed by title, so two cards with the same title would show up as one. Tests about twins
        // have to count in another way as well.
        std::map<std::string, int> crownsByCard;
        Scenes::FindWhere([&](Object& each) {
            if (const auto* card = each.Get<UISongSavedDIY>(); card && each.ActiveInScene())
                crownsByCard[card->songName->GetText()] = static_cast<int>(std::ranges::count_if(
                    card->cupList->crownObjects, [](auto& crown) { return crown->Active(); }));
            return false;
        });
        return crownsByCard;
    }

    // Begins on the prepare screen of a song just chosen. The relaunch makes the card come from
    // what was stored, and the song is then played twice more: from the card, and by the replay
    // button after leaving that run from its pause menu.
    void PlayAgainFromCardAfterRelaunch(const std::string& shownName) {
        Play({"start", "play", "expect board gameOver", "expect crowns 3", "wait 2", "shot diy-results.png",
              "expect texts \"FULL COMBO\"", "expect controls != NextBtn", "relaunch", "tap Favourite",
              "wait 1", "shot diy-card.png"});
        EXPECT_THAT(Probe::VisibleTexts(), Contains(shownName));
        EXPECT_TRUE(Ref(Scenes::Find<UISongSavedDIY>())->cupList->crownObjects.back()->Active());
        Play({"tap playBtn", "start", "play notes"});
        Play({"tap PauseBtn", "tap returnButton", "tap replayBtn", "start", "play notes",
              "expect trophies 3"});
    }
};

TEST_F(DiySongs, APickedSongWithAnOddNameIsDrivenAndKept) {
    // Written as a Mac writes it, shown composed, and kept under the name it always had.
    const std::string name = "50% #1 | 夜のドライブ 🚗 Ze\u0301phyr مرحبا.v2";
    const std::string listed = "50% #1 | 夜のドライブ 🚗 Z\u00E9phyr مرحبا.v2";
    // The folder is not part of the shown name, as no other file shares it. Only `.wav` is cut
    // off: the `.v2` belongs to the name, and `%` and `#` are signs with a meaning of their own in
    // a URL, which is how the path of a song is stored.
    Put("my albums/" + name + ".wav", Beats(40));
    game.Launch();
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
    Choose(listed);
    Play({"shot diy-loading.png"});
    PlayAgainFromCardAfterRelaunch(listed);
    EXPECT_THAT(DIYSoundDataManager::Instance().GetSavedDIYSong(), ElementsAre(name));
}

TEST_F(DiySongs, TrackOneOfThreeAlbumsIsThreeSongsEachOnItsBeatsWithItsOwnCrowns) {
    // A click every 600 ms, in the forms that phones and music shops hand over.
    const std::string clicks = TestSound::Clicks(100, 40).Encode();
    Put("Rock/Track 01.m4a", Transcode(clicks, "-c:a aac", ".m4a"));
    Put("Jazz/Track 01.mp3", Transcode(clicks, "-c:a libmp3lame", ".mp3"));
    Put("Pop/Track 01.m4a", Transcode(clicks, "-c:a alac", ".m4a"));
    const std::vector<std::string> songs{"Track 01 (Rock)", "Track 01 (Jazz)", "Track 01 (Pop)"};
    game.Launch();
    for (const std::string& song : songs) {
        SCOPED_TRACE(song);
        Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
        // All three are in the list at once, told apart by their folders.
        EXPECT_EQ(Listed(songs), songs);
        Choose(song);
        Play({"until board gameplay"});
        const BasicController& chart = LevelWnd::Instance()->GetDIYController();
        // 40 s with a click every 600 ms hold about 66. The assertion also keeps the loop below
        // from passing on an empty chart.
        ASSERT_GT(chart.timePointConfigList.size(), 30u);
        // One and the same remainder for every note puts them all on the grid of the clicks.
        // Silence that a codec adds ahead of the sound would shift it and show up here.
        for (const NoteData& row : chart.timePointConfigList)
            EXPECT_EQ(row.StartTime % 600, 33 - AnalysisLatencyMs);  // the first frame after its click
        // Only the first song is played, so crowns that leaked to another Track 01 would be seen
        // on the cards below.
        if (song == songs.front()) {
            Play({"start", "play", "expect crowns 3", "relaunch"});
        } else {
            LevelManager::Instance().BackToHomeScene();
            Play({"until board level"});
        }
    }

    Play({"tap Favourite", "wait 1"});
    for (const std::string& song : songs) {
        // The title has to match in full, folder included, and the search stops at the first card
        // that does.
        Object* card = Scenes::FindWhere([&](Object& each) {
            const auto* shown = each.Get<UISongSavedDIY>();
            return shown && shown->songName->GetText() == song;
        });
        ASSERT_TRUE(card) << song;
        const auto& crowns = card->Get<UISongSavedDIY>()->cupList->crownObjects;
        EXPECT_EQ(std::ranges::count_if(crowns, [](auto& crown) { return crown->Active(); }),
                  song == songs.front() ? 3 : 0)
            << song;
    }
    EXPECT_THAT(DIYSoundDataManager::Instance().GetSavedDIYSong(), testing::UnorderedElementsAreArray(songs));
}

/// The share of `times` that lie within `slack` of one of `others`.
double ShareNear(const std::vector<int>& times, const std::vector<int>& others, int slack) {
    // Looks from `times` to `others` only, so a caller who cares about extra notes on both sides
    // asks twice. With a slack of 20, the times 100 and 500 against 110 and 900 give 0.5. No times
    // at all give 0 and not a division by zero, so an empty chart cannot pass as a good match.
    const auto near = [&](int time) {
        return std::ranges::any_of(others, [&](int other) { return std::abs(other - time) <= slack; });
    };
    return times.empty() ? 0 : static_cast<double>(std::ranges::count_if(times, near)) / std::ssize(times);
}

// One piece of music in many containers and codecs. The chart of the plain WAV is the measure for
// the files that play, and the others must be refused with the notice given.
TEST_F(DiySongs, EveryShapeOfFileIsListedAndChartedOnItsTimesOrRefusedWithItsReason) {
    const std::string shipped =
        platform::ReadFile(platform::AssetFolder() / "resources/Songs/1001.mp3").value();
    const std::string wav = Transcode(shipped, "-t 40", ".wav"), longer = Transcode(shipped, "-t 75", ".wav");
    // An attached picture is a second stream in the file, and the sound still has to be the one
    // that is found.
    const std::string cover =
        " -f lavfi -i color=c=orange:s=800x800:d=0.1 -map 0:a -map 1:v -frames:v 1 -c:v mjpeg "
        "-disposition:v attached_pic ";
    // `+faststart` moves the index of an M4A ahead of the sound, while without it the index is
    // written last. Cutting the end off therefore leaves the first file playable up to the cut,
    // and leaves the second without its index.
    const std::string indexFirst = Transcode(wav, "-c:a aac -movflags +faststart", ".m4a");
    const std::string indexLast = Transcode(wav, "-c:a aac", ".m4a");
    // Made from 75 s so that three fifths of its bytes still hold about 45 s. The header goes on
    // claiming 75, and the length expected is that of the sound that is really there.
    const std::string flac = Transcode(longer, "-c:a flac", ".flac");
    const std::string picture =
        Transcode(wav, "-f lavfi -i color=c=blue:s=64x64:d=0.1 -map 1:v -frames:v 1", ".png");
    // How many of a chart's notes must fall within a frame of the analysis of the WAV's notes, and the other
    // way round. Every rate is analysed at the same rate, but a lossy codec blurs the song, a low rate takes
    // its highs away, and a cut file has its doors and cups elsewhere.
    constexpr double Same = 1, Resampled = 0.8, Lossy = 0.5, Cut = 0.6;
    // A shape without a `refusal` must play. `length` is in seconds and follows the cut: four
    // fifths of 40 s are 32 s. The WAV has to stay first, because the others are compared with its
    // chart.
    const struct {
        std::string file, bytes;
        double agreement = 0;
        const char* refusal = nullptr;
        double length = 40;
    } shapes[] = {
        {"01 as WAV.wav", wav, Same},
        {"02 as MP3.mp3", Transcode(wav, "-c:a libmp3lame", ".mp3"), Lossy},
        {"03 AAC in M4A.m4a", indexLast, Lossy},
        {"04 ALAC in M4A.m4a", Transcode(wav, "-c:a alac", ".m4a"), Same},
        {"05 raw AAC.aac", Transcode(wav, "-c:a aac", ".aac"), Lossy},
        {"06 phone recording.3gp", Transcode(wav, "-c:a aac -ac 1 -ar 16000", ".3gp"), Lossy},
        {"07 WMA.wma", Transcode(wav, "-c:a wmav2", ".wma"), Lossy},
        {"08 WebM.webm", Transcode(wav, "-c:a libopus", ".webm"), Lossy},
        {"09 Ogg Vorbis.ogg", Transcode(wav, "-c:a libvorbis", ".ogg"), Lossy},
        {"10 Opus.opus", Transcode(wav, "-c:a libopus", ".opus"), Lossy},
        {"11 FLAC at 96 kHz.flac", Transcode(wav, "-c:a flac -ar 96000", ".flac"), Resampled},
        {"12 AIFF.aiff", Transcode(wav, "", ".aiff"), Same},
        {"13 mono at 8 kHz.wav", Transcode(wav, "-ac 1 -ar 8000", ".wav"), Resampled},
        {"14 cover ahead.mp3", Transcode(wav, cover + "-c:a libmp3lame -id3v2_version 3", ".mp3"), Lossy},
        {"15 cover ahead.m4a", Transcode(wav, cover + "-c:a aac", ".m4a"), Lossy},
        {"16 an M4A named MP3.mp3", indexFirst, Lossy},
        {"17 🎵 Cafe\u0301 noir.m4a", indexFirst, Lossy},
        {"A/18 twice.m4a", indexFirst, Lossy},
        {"B/18 twice.flac", Transcode(wav, "-c:a flac", ".flac"), Same},
        {"19 cut after its index.m4a", indexFirst.substr(0, indexFirst.size() * 4 / 5), Cut, nullptr, 32},
        {"20 header says more.flac", flac.substr(0, flac.size() * 3 / 5), Cut, nullptr, 45},
        {"21 cut before its index.m4a", indexLast.substr(0, indexLast.size() * 4 / 5), 0, "diy_delete"},
        {"22 empty.m4a", "", 0, "diy_delete"},
        {"23 a picture.mp3", picture, 0, "diy_delete"},
        {"24 no sound.mp4", Transcode(wav, "-f lavfi -i color=c=red:s=64x64:d=40 -map 1:v", ".mp4"), 0,
         "diy_delete"},
        {"25 too short.m4a", Transcode(wav, "-t 20 -c:a aac", ".m4a"), 0, "over_30_seconds_1"}};
    for (const auto& shape : shapes) Put("Shapes/" + shape.file, shape.bytes);
    game.Launch();

    std::vector<int> reference;
    for (const auto& [file, bytes, agreement, refusal, length] : shapes) {
        SCOPED_TRACE(file);
        // Only the files whose names repeat are in folders of their own, which tell them apart.
        const std::filesystem::path path(file);
        const std::string folder = path.parent_path().string();
        const std::string shown =
            Utf8::Composed(path.stem().string()) + (folder.empty() ? "" : " (" + folder + ")");
        // The two digits at the start of a name are its filter: `^07` leaves one row, and `^18`
        // the two files that share a name.
        Play({"tap freePlayBtn", "until board diyMusic", "wait 1", "tap inputField",
              "type ^" + path.stem().string().substr(0, 2), "wait 0.2"});
        ASSERT_TRUE(Probe::PointOn(shown)) << "not listed";
        Choose(shown);
        if (refusal) {
            ExpectRefusal(refusal, "diyMusic");
            // A refusal leaves the picker open, so it is closed here for the next round to start
            // from the song list.
            Play({"tap closeBtn", "until board level"});
            continue;
        }
        Play({"until board gameplay"});
        const AudioClip& clip = *DIYSoundAsset::Instance().LoadDIY();
        // The slack takes in the padding of codecs, and cuts that are made by bytes and so hit the
        // length only roughly.
        EXPECT_NEAR(clip.Length(), length, 1.5);
        std::vector<int> times;
        for (const NoteData& row : LevelWnd::Instance()->GetDIYController().timePointConfigList)
            times.push_back(row.StartTime);
        ASSERT_FALSE(times.empty());
        // No note may lie past the end of the sound.
        EXPECT_LT(times.back(), length * 1000);
        // Filled once, by the first shape.
        if (reference.empty()) reference = times;
        // Files that keep the samples unchanged must give the very same notes, not just close
        // ones.
        if (agreement == Same) {
            EXPECT_EQ(times, reference);
        }
        // The spacing of the analysis frames in whole milliseconds. The division drops the rest,
        // so 1 is added to keep a note one frame away within reach.
        constexpr int frame = 1000 * frameSpacing / AnalysisRate + 1;  // ms
        // A cut file has no notes after its end, so the reference counts only up to the last note
        // of this chart. With a reference of 500, 1000 and 1500 and a last note at 1000, 500 and
        // 1000 remain. The search relies on the times being in ascending order.
        const std::vector<int> heard(reference.begin(), std::ranges::upper_bound(reference, times.back()));
        // Asked both ways: the first check finds notes that the reference does not have, the
        // second finds notes of the reference that are missing here.
        EXPECT_GE(ShareNear(times, reference, frame), agreement);
        EXPECT_GE(ShareNear(heard, times, frame), agreement);
        LevelManager::Instance().BackToHomeScene();
        Play({"until board level"});
    }
}

/// `text` as a pattern that finds it alone.
std::string Exactly(const std::string& text) {
    // `a.b (1)` becomes `^a\.b \(1\)$`. Going byte by byte does not harm UTF-8, since every byte
    // of a longer character is above 0x7F and matches none of these signs.
    std::string pattern = "^";
    for (const char byte : text)
        pattern += (std::string_view("()[]{}.*+?|^$\\").find(byte) != std::string_view::npos ? "\\" : "") +
                   std::string(1, byte);
    return pattern + "$";
}

std::string Times(std::string_view text, int count) {
    std::string repeated;
    for (int each = 0; each < count; ++each) repeated += text;
    return repeated;
}

TEST_F(DiySongs, EveryFileOfAMusicFolderIsARowOfItsOwnThatPlaysAndKeepsItsCrowns) {
    // Close to the 255 bytes that common file systems allow for a name: with `.wav` they come to
    // 253 and 249 bytes, and the 250 letters further down to 254.
    const std::string cjk = Times("夜", 83), emoji = Times("🚗", 61) + "!";  // 249 bytes; 245
    // A shown name grows only as far as it must. `x` stands alone, `Solo` takes its folder, `01
    // Intro` takes two because the nearer folder is the same, `Tune` takes its extension as both
    // lie in one folder, and the two spellings of the café get numbers. The `Tune` and café pairs
    // need a file system that keeps them as two files.
    const struct {
        std::string file, shown, filter;  // by default the whole name; the filter takes 200 characters
    } files[] = {
        {"Artist One/Greatest Hits/01 Intro.wav", "01 Intro (Artist One / Greatest Hits)"},
        {"Artist Two/Greatest Hits/01 Intro.wav", "01 Intro (Artist Two / Greatest Hits)"},
        {"Artist Two/Disc 1/Solo.wav", "Solo (Disc 1)"},
        {"Artist Two/Disc 2/Solo.wav", "Solo (Disc 2)"},
        {"Tune.wav", "Tune (wav)"},
        {"Tune.WAV", "Tune (WAV)"},
        {"Singles/Cafe\u0301 del Mar.wav", "Caf\u00E9 del Mar (1)"},
        {"Singles/Caf\u00E9 del Mar.wav", "Caf\u00E9 del Mar (2)"},
        {"Album A/" + cjk + ".wav", cjk + " (Album A)", "夜 \\(Album A\\)$"},
        {"Album B/" + cjk + ".wav", cjk + " (Album B)", "夜 \\(Album B\\)$"},
        {"Album B/" + emoji + ".wav", emoji, "🚗!$"},
        {"x.wav", "x"},
        {"Latin/" + std::string(250, 'a') + ".wav", std::string(250, 'a'), "^a{250}$"},
        // What a player reads, and can type to find them.
        {"Odd/   .wav", "Untitled"},
        {"Odd/Line one\nLine two.wav", "Line one Line two"},
        {"Odd/Unit\x1fSep.wav", "Unit Sep"},
    };
    for (const auto& [file, shown, filter] : files) Put(file, Beats(31, LowRate));
    game.Launch();

    for (const auto& [file, shown, filter] : files) {
        SCOPED_TRACE(file);
        // The field starts without the last round's text, because the picker is closed and opened
        // between rounds. An empty `filter` means that the shown name, with its signs escaped, is
        // typed in full.
        Play({"tap freePlayBtn", "until board diyMusic", "wait 1", "tap inputField",
              "type " + (filter.empty() ? Exactly(shown) : filter), "wait 0.2"});
        // Exactly one: none would be a file that is not listed, and two would be rows the player
        // cannot tell apart.
        EXPECT_EQ(std::ranges::count(Probe::VisibleTexts(), shown), 1)
            << testing::PrintToString(Probe::VisibleTexts());
        // The path of the music folder must not turn up in anything the player reads here.
        EXPECT_THAT(Probe::VisibleTexts(),
                    testing::Not(Contains(testing::HasSubstr(game.options.music.string()))));
        Choose(shown);
        Play({"until board gameplay", "expect toast \"\""});
        // The loop binds by reference, so `file` is the member of the array itself and its address
        // tells the first round from the others.
        if (&file == &files[0].file) {
            Play({"start", "play", "expect crowns 3", "wait 2", "tap homeBtn", "until board level"});
        } else {
            LevelManager::Instance().BackToHomeScene();
            Play({"until board level"});
        }
    }

    // Each a card of its own after a relaunch, and only the one played to the end with crowns.
    Play({"relaunch", "tap Favourite", "wait 1"});
    const std::map<std::string, int> crownsByCard = Cards();  // those in view
    std::vector<std::string> saved = DIYSoundDataManager::Instance().GetSavedDIYSong();
    // The cards map holds only what is in view and merges equal titles, so the number of songs is
    // checked on the saved names instead.
    EXPECT_EQ(std::set(saved.begin(), saved.end()).size(), std::size(files));
    EXPECT_EQ(crownsByCard.at("01 Intro (Artist One / Greatest Hits)"), 3);
    EXPECT_EQ(crownsByCard.at("01 Intro (Artist Two / Greatest Hits)"), 0);
}

TEST_F(DiySongs, FilesThatWouldLookAlikeAreDrawnApartOnThePickerTheCardsAndThePrepareScreen) {
    const std::string hebrew = "שיר ארוך מאוד על הדרך הביתה בלילה עם הרבה מילים בשם";  // 52 characters
    // Each group would look alike for a reason of its own: long titles that differ only in their
    // folders, right-to-left text, a blank at the end or a zero-width character (U+200B), and a
    // no-break space (U+00A0) that is drawn like a plain one.
    const std::vector<std::vector<std::string>> groups{
        {"Queen - A Night at the Opera/Bohemian Rhapsody (Remastered 2011).wav",
         "Queen - Greatest Hits/Bohemian Rhapsody (Remastered 2011).wav"},
        {"A/" + hebrew + ".wav", "B/" + hebrew + ".wav"},
        {"Intro.wav", "Intro .wav", "Intro\u200B.wav"},
        {"Song X.wav", "Song\u00A0X.wav"}};
    game.Launch();
    for (const std::vector<std::string>& group : groups) {
        SCOPED_TRACE(group.front());
        // A group's files are there for its own round only, so the picker must show exactly as
        // many rows as the group has files.
        for (const std::string& file : group) Put(file, Beats(31, LowRate));
        // The place of the group in the list, which numbers its screenshots. It works because
        // `group` is a reference into `groups`.
        const std::size_t shot = static_cast<std::size_t>(&group - groups.data());
        Play({"tap freePlayBtn", "until board diyMusic", "wait 1",
              fmt::format("shot diy-alike-picker-{}.png", shot)});
        const std::vector<const Text*> rows = LabelsOf(&UISelectDIYItem::title);
        ASSERT_EQ(rows.size(), group.size());
        EXPECT_EQ(DrawnAlike(rows), 0) << "on the picker";

        // Counts the different looks of the song name over the group. Two files drawn alike would
        // fall on one key and leave the map smaller than the group.
        std::map<Drawn, int> prepared;
        Play({"tap closeBtn", "until board level"});
        for (std::size_t row = 0; row < group.size(); ++row) {
            Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
            Choose(std::to_string(row));  // the list's cell, by its place
            Play({"until board gameplay", "wait 0.5"});
            ++prepared[DrawnOf(*GameplayWnd::Instance()->waitForInputSongName)];
            LevelManager::Instance().BackToHomeScene();
            Play({"until board level"});
        }
        EXPECT_EQ(prepared.size(), group.size()) << "on the prepare screen";

        Play({"tap Favourite", "wait 1", fmt::format("shot diy-alike-cards-{}.png", shot)});
        const std::vector<const Text*> cards = LabelsOf(&UISongSavedDIY::songName);
        // Cards left from an earlier group would make this too many, so the end of each round has
        // to get rid of them.
        ASSERT_EQ(cards.size(), group.size());
        EXPECT_EQ(DrawnAlike(cards), 0) << "on the cards";
        for (const std::string& file : group) std::filesystem::remove(game.options.music / file);
        // Going through the tabs once the files are gone lets their cards go too, which the count
        // in the next round relies on.
        Play({"tap All", "tap Favourite", "wait 0.5", "tap All"});
    }
}

TEST_F(DiySongs, ANameThatIsNotUtf8AndHoldsAControlCharacterGetsItsCard) {
    // 0xFF never occurs in valid UTF-8 and is shown as U+FFFD, and the control character 0x1F as a
    // blank. The escape `\x1f` takes in every hex digit that follows, so the next letter must not
    // be one; `T` is not.
    Put("Mix\xff\x1fTape.wav", Beats(31, LowRate));
    game.Launch();
    PlayToThreeCrowns("Mix\uFFFD Tape");
    Play({"relaunch", "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Mix\uFFFD Tape", 3}}));
}

TEST_F(DiySongs, ACardStaysWhileItsFolderCannotBeReadAndTellsWhyWhenTapped) {
    const WithoutPermissionOverride asAPlayer;
    // Where locking a folder does not bind this process, the test could prove nothing, so it is
    // skipped with the reason.
    if (!asAPlayer.Holds()) GTEST_SKIP() << asAPlayer.Why();
    const auto song = Put("Sub/Song.wav", Beats(31, LowRate));
    const FolderLocked locked(song.parent_path());
    game.Launch();
    PlayToThreeCrowns("Song");

    locked.Lock();
    // Makes sure that the lock holds before anything is concluded from it.
    ASSERT_FALSE(platform::ReadFile(song)) << "the folder is still open to the game";
    // The game starts with the folder locked, so the card and its crowns can only come from what
    // was stored.
    Play({"relaunch", "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Song", 3}}));
    Play({"tap playBtn"});
    // The refusal leaves the player on the song list, where the card was tapped.
    ExpectRefusal("diy_no_permission", "level");

    locked.Unlock();
    Play({"relaunch", "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Song", 3}}));
    // The same card plays again after the lock is gone, so the refusal did not damage what was
    // saved.
    Play({"tap playBtn", "until board gameplay", "expect toast \"\""});
    LevelManager::Instance().BackToHomeScene();

    // Only a file that is known to be gone takes its card with it.
    std::filesystem::remove(song);
    Play({"until board level", "relaunch", "tap Favourite", "wait 1"});
    EXPECT_TRUE(Cards().empty());
}

// The prepare screen of a replay shows the crowns that the run before it has just won.
TEST_F(DiySongs, AReplayShowsTheCrownsTheSongHasNow) {
    Put("Night drive.wav", Beats(40));
    game.Launch();
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
    Choose("Night drive");
    // Asks for crowns that are active in the scene and not just in themselves, so a plate that is
    // hidden would count as none.
    const auto crownsOnThePlate = [] {
        const auto& crowns = Ref(Scenes::Find<SongPlate>())->crowns->crownObjects;
        return std::ranges::count_if(crowns, [](auto& crown) { return crown->ActiveInScene(); });
    };
    // The first run is left from its pause menu with one crown and the second is played out for
    // three. A plate that kept the crowns it was first shown with would fail in one of the rounds.
    const std::pair<const char*, int> runs[]{{"play crowns\n tap PauseBtn\n tap returnButton", 1},
                                             {"play", 3}};
    for (const auto& [run, crowns] : runs) {
        SCOPED_TRACE(run);
        // Begins and ends on the prepare screen: the replay button leads back there, and the
        // second round goes on from where the first stopped.
        PlayScript(
            fmt::format("until controls startGameplayButtonObject\n start\n {}\n until board gameOver\n"
                        " expect crowns {}\n wait 2\n tap replayBtn\n"
                        " until controls startGameplayButtonObject\n wait 0.5",
                        run, crowns));
        EXPECT_EQ(crownsOnThePlate(), crowns);
    }
    Play({"shot diy-replay-crowns.png"});
}

TEST_F(DiySongs, CrownsStayWithTheirFileWhenAnotherOfItsNameComesAndGoes) {
    Put("Album A/Track 02.wav", Beats(31, LowRate));
    game.Launch();
    PlayToThreeCrowns("Track 02");

    // A second file of the same name, put there while the first one already has its card and
    // crowns.
    const auto second = Put("Album E/Track 02.wav", Beats(31, LowRate));
    Play({"relaunch", "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Track 02", 3}}));  // nothing looked at the folder yet
    // Opening the picker is what makes the game read the folder, and the change of tabs shows the
    // cards afresh. The name then grows by its folder, and the three crowns must come along.
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1", "tap closeBtn", "until board level", "tap All",
          "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Track 02 (Album A)", 3}}));
    Play({"tap playBtn", "until board gameplay"});  // and the prepare screen shows them
    const auto& crowns = Ref(Scenes::Find<SongPlate>())->crowns->crownObjects;
    EXPECT_EQ(std::ranges::count_if(crowns, [](auto& crown) { return crown->Active(); }), 3);
    LevelManager::Instance().BackToHomeScene();
    Play({"until board level"});

    // The newcomer starts with none, and once it is gone the first has its own name back.
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
    // Choosing the newcomer gives it a record of its own, which must neither take the crowns nor
    // stay behind once its file is gone.
    Choose("Track 02 (Album E)");
    Play({"until board gameplay"});
    LevelManager::Instance().BackToHomeScene();
    Play({"until board level"});
    std::filesystem::remove(second);
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1", "tap closeBtn", "until board level", "tap All",
          "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Track 02", 3}}));
}

// Two records that point to one file are joined into one card. It has the title of the one stored
// later and the higher of the two crown counts, 3 out of 3 and 1.
TEST_F(DiySongs, ASongSavedTwiceForOneFileBeforeIsOneCardWithTheBetterCrowns) {
    const auto file = Put("Album A/Track 02.wav", Beats(31, LowRate));
    game.Launch();
    // As an earlier release stored them, when the file's name grew.
    for (const auto& [name, cup] : {std::pair("Track 02", 3), std::pair("Track 02 (Album A)", 1)}) {
        // The keys end in a number made from the name, so the two names give two full records
        // although the path in them is the same.
        const int id = GlobalFunc::GetDIYSongId(name);
        Store::Write(fmt::format("DIYaudioPath{}", id), platform::FileUrl(file));
        Store::Write(fmt::format("DIYnoteName{}", id), std::string_view(name));
        Store::Write(fmt::format("DIYsceneId{}", id), 2002);
        Store::Write(fmt::format("DIYtype{}", id), 1);
        Store::Write(fmt::format("DIYCup{}", id), cup);
        DIYSoundDataManager::Instance().SaveDIYSong(name);
    }
    Play({"relaunch", "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Track 02 (Album A)", 3}}));
    // A second relaunch must find the same card, so the joining neither repeats with another
    // result nor loses the crowns.
    Play({"relaunch", "tap Favourite", "wait 1"});
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Track 02 (Album A)", 3}}));
}

// On iOS a confirmation takes the place of the list: `playBtn` starts the file that was handed
// over, and closing leads back to the song list.
TEST_F(DiySongs, OnIosThePickedSongIsConfirmedFirst) {
    Put("A short one.wav", Beats(3));
    Put("Night drive.wav", Beats(40));
    // Has to be set before the launch.
    game.options.os = platform::Os::Ios;
    game.Launch();
    Play({"tap freePlayBtn", "tap playBtn"});
    // The file of 3 s is the one handed over first, and its refusal leads to the song list, as
    // there is no picker to return to.
    ExpectRefusal("over_30_seconds_1", "level");
    Play({"tap freePlayBtn", "wait 1", "shot diy-confirm.png", "tap closeBtn", "expect board level"});
    // With the short file gone, only the longer one is left to be handed over.
    std::filesystem::remove(game.options.music / "A short one.wav");
    Play({"tap freePlayBtn", "until texts \"Night drive\"", "tap playBtn"});
    PlayAgainFromCardAfterRelaunch("Night drive");
}

TEST_F(DiySongs, OnIosTwoFilesOfOneNameShareTheirCard) {
    // The system's picker hands over one file, and nothing of where it came from.
    const auto first = Put("A/Song.wav", Beats(31, LowRate));
    game.options.os = platform::Os::Ios;
    game.Launch();
    Play({"tap freePlayBtn", "until texts \"Song\"", "tap playBtn", "until board gameplay", "start", "play",
          "expect crowns 3", "wait 2", "tap homeBtn", "until board level"});
    // The first file goes before the second is written, so what is confirmed next can only be the
    // one from `B`.
    std::filesystem::remove(first);
    Put("B/Song.wav", Beats(31, LowRate));
    Play({"tap freePlayBtn", "until texts \"Song\"", "tap playBtn", "until board gameplay"});
    LevelManager::Instance().BackToHomeScene();
    Play({"until board level", "tap Favourite", "wait 1"});
    // One card, still with the three crowns won on the first file: with nothing but the name to go
    // by, both count as the same song.
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Song", 3}}));
}

// One file for each way to fail, all in the same picker session, so every refusal must leave the
// picker fit for the next choice.
TEST_F(DiySongs, EachRefusedFileSaysWhyAndLeadsBackToThePicker) {
    // Exactly 30 s is still too short, while the 30.1 s of `good` are enough; 300 s are too long
    // and get the same notice.
    Put("thirty.wav", Beats(30, LowRate));
    Put("three hundred.wav", Beats(300, LowRate));
    Put("silent.wav", TestSound::Silence(40, LowRate).Encode(SmallWav, 1));
    Put("sparse.wav", TestSound::Clicks(25, 40, LowRate).Encode(SmallWav, 1));  // six notes are no song
    Put("letter.mp3", "Dear diary");
    Put("good.wav", Beats(30.1));
    // It is there when the list is made and removed afterwards, so its row leads to a file that is
    // gone. At 1 s it would also be too short, and the notice shows that its absence comes first.
    const auto deleted = Put("deleted.wav", Beats(1));
    game.Launch();
    Play(
        {"tap freePlayBtn", "until board diyMusic", "wait 1", "tap good", "wait 0.5", "shot diy-picker.png"});
    std::filesystem::remove(deleted);
    const std::filesystem::path charts = NoteDataManager::Instance().DIYNotePath;
    // A folder that is not empty, in the place where the chart of `good` is to be written, makes
    // the saving fail.
    std::filesystem::create_directories(charts / "good.txt" / "in the way");

    const std::pair<const char*, const char*> refusals[]{
        {"thirty", "over_30_seconds_1"}, {"three hundred", "over_30_seconds_1"},
        {"deleted", "diy_delete"},       {"letter", "diy_delete"},
        {"silent", "diy_no_beat"},       {"sparse", "diy_no_beat"},
        {"good", "diy_not_saved"}};
    for (const auto& [name, toast] : refusals) {
        SCOPED_TRACE(name);
        Choose(name);
        ExpectRefusal(toast, "diyMusic");
    }

    // With the way clear the same file plays, so the failed attempt left nothing behind that would
    // block it.
    std::filesystem::remove_all(charts / "good.txt");
    Choose("good");
    Play({"until board gameplay"});
}

TEST_F(DiySongs, AFileOfAnHourOrOfGigabytesIsRefusedForItsLengthWithoutBeingRead) {
    MakeSparseWave(game.options.music / "four gigabytes.wav", std::uintmax_t{4} << 30);
    // An hour of stereo at 16 bits: 3600 × 44,100 frames of 4 bytes and 44 bytes of header,
    // 635,040,044 in all.
    MakeSparseWave(game.options.music / "an hour.wav", 3600ull * 44100 * 4 + 44);
    // An hour of silence packs into little space, so here the size does not give the length away.
    // The short beats are only the first input that the helper needs; `-map 1:a` takes the
    // silence.
    Put("an hour.flac", Transcode(Beats(1, LowRate),
                                  "-f lavfi -t 3600 -i anullsrc=r=8000:cl=mono -map 1:a -c:a flac", ".flac"));
    Put("an hour.mp3",
        Transcode(Beats(1, LowRate),
                  "-f lavfi -t 3600 -i anullsrc=r=8000:cl=mono -map 1:a -c:a libmp3lame -b:a 8k", ".mp3"));
    game.Launch();
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
    // Three files share the name `an hour` in one folder, so they are listed with their
    // extensions.
    for (const char* song : {"four gigabytes", "an hour (wav)", "an hour (flac)", "an hour (mp3)"}) {
        SCOPED_TRACE(song);
        Choose(song);
        ExpectRefusal("over_30_seconds_1", "diyMusic");
    }
}

TEST_F(DiySongs, AChartLostBeforeTheRoadIsBuiltIsToldAsSuchAndNotAsTheNetwork) {
    Put("song.wav", Beats(31, LowRate));
    game.Launch();
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
    Choose("song");
    const std::filesystem::path chart =
        NoteDataManager::Instance().DIYNotePath / NoteDataManager::DIYChartFile("song");
    // Goes frame by frame, for at most 600, to catch the chart as soon as it is written and before
    // the road is built from it.
    for (int frame = 0; frame < 600 && !std::filesystem::exists(chart); ++frame) game.Step(1);
    // Also fails when the chart never appeared, since removing a file that is not there returns
    // false.
    ASSERT_TRUE(std::filesystem::remove(chart));
    Play({fmt::format("until toast \"{}\" 5", Notices::Instance().Text("diy_not_saved")),
          "until board level 2"});
}

TEST_F(DiySongs, ALoadThatThePlayerLeavesStartsNoRun) {
    const auto song = Put("song.wav", Beats(31));
    game.Launch();
    // Leaves after 0, 2, 4, 6, 8 and 10 frames, so that the way out meets the load at different
    // points.
    for (int frames = 0; frames < 12; frames += 2) {
        Play({"until controls freePlayBtn"});
        // Starts the load directly and not through the picker, so that the frames are counted from
        // its very beginning.
        PlayDiySong(platform::FileUrl(song), "song", WndName::level);
        game.Step(frames);
        LevelManager::Instance().BackToHomeScene();
        // The second of waiting gives a load that is still going the time to open a run or raise a
        // toast, and neither may happen.
        Play({"wait 1", "expect board level", "expect toast \"\""});
    }
}

TEST_F(DiySongs, TheFilterIsAPatternInAnyCaseOverTheFilesThatRemain) {
    const std::vector<std::string> all{"Éclair", "Moon river", "Blue moon", "Gone", "Caf\u00E9 noir"};
    // Empty files will do, because the list takes them in by name.
    for (const std::string& name : all) Put(name + ".ogg", "");
    // The name is now in its decomposed form on the disk, and has to be shown and found in the
    // composed one.
    std::filesystem::rename(game.options.music / "Caf\u00E9 noir.ogg",
                            game.options.music / "Cafe\u0301 noir.ogg");
    game.Launch();
    Play({"tap freePlayBtn", "wait 1"});
    EXPECT_EQ(Listed(all), all);
    // Deleted while the picker is open. The row for `gon` below checks that a filter does not
    // bring it back.
    std::filesystem::remove(game.options.music / "Gone.ogg");

    // Case does not matter, beyond plain letters too: `éc` finds `Éclair`. Accents do, so `cafe`
    // does not find `Café noir`. An unfinished pattern such as `[` finds nothing and raises no
    // fault.
    const std::pair<std::string, std::vector<std::string>> filters[]{{"MOON", {"Moon river", "Blue moon"}},
                                                                     {"^moon", {"Moon river"}},
                                                                     {"éc", {"Éclair"}},
                                                                     {"CAFÉ", {"Caf\u00E9 noir"}},
                                                                     {"cafe", {}},
                                                                     {"gon", {}},
                                                                     {"[", {}}};
    for (const auto& [pattern, names] : filters) {
        Play({"tap inputField", "type " + pattern});
        EXPECT_EQ(Listed(all), names) << pattern;
        // The word is on the screen exactly when at least one file is listed.
        EXPECT_EQ(std::ranges::count(Probe::VisibleTexts(), "PLAY") > 0, !names.empty()) << pattern;
        Play({"tap clearInput"});
    }
    EXPECT_THAT(Listed(all), ElementsAre("Éclair", "Moon river", "Blue moon", "Caf\u00E9 noir"));

    // The chosen file is not played while the filter hides it.
    Play({"tap \"Blue moon\"", "expect controls geneRateBtn", "tap inputField", "type river", "wait 0.1",
          "expect controls != geneRateBtn"});
    // Five backspaces take away `river`. Once the filter lets `Blue moon` through, its button is
    // back without another tap, so the choice was only hidden and not dropped.
    Play({"key backspace", "key backspace", "key backspace", "key backspace", "key backspace", "type moon",
          "wait 0.1", "expect controls geneRateBtn"});
    Play({"tap closeBtn", "expect board level"});
}

TEST_F(DiySongs, TheRowIsMarkedAsNewUntilTheOfferBehindTheAdHasBeenTaken) {
    // Waits for the song list to be up before it looks for the row, as it is also called right
    // after a launch or a relaunch.
    const auto marked = [this] {
        Play({"until controls freePlayBtn"});
        return Ref(Scenes::Find<UISongDIY>())->flag->Active();
    };
    game.Launch();
    EXPECT_TRUE(marked());
    // Opening the picker and closing it again leaves the mark in place.
    Play({"tap freePlayBtn", "tap closeBtn"});
    EXPECT_TRUE(marked());
    // Puts the offer behind the ad, which is then taken by `addPlayBtn` instead of `freePlayBtn`.
    DIYSoundDataManager::Instance().SetCanPlayDIY(false);
    Play({"tap addPlayBtn", "until board diyMusic", "tap closeBtn", "relaunch"});
    // Checked after a relaunch, so the change was stored.
    EXPECT_FALSE(marked());
}

TEST_F(DiySongs, TheRowIsNewNoMoreOnceThePlayerHasPlayedASongOfTheirOwn) {
    Put("song.wav", Beats(31));
    const auto marked = [this] {
        Play({"until controls freePlayBtn"});
        return Ref(Scenes::Find<UISongDIY>())->flag->Active();
    };
    game.Launch();
    // A look into the picker is not enough; the mark goes once a song has been chosen and has
    // reached the gameplay board.
    Play({"tap freePlayBtn", "until board diyMusic", "tap closeBtn"});
    EXPECT_TRUE(marked());
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
    Choose("song");
    Play({"until board gameplay"});
    LevelManager::Instance().BackToHomeScene();
    // Looked at before and after the relaunch, since the row has to follow at once and also
    // remember.
    EXPECT_FALSE(marked());
    Play({"relaunch"});
    EXPECT_FALSE(marked());
}

TEST_F(DiySongs, TheOfferBehindAnAdOpensThePickerToo) {
    game.Launch();
    Play({"until controls freePlayBtn"});
    DIYSoundDataManager::Instance().SetCanPlayDIY(false);
    // Back on the song list the free button must return within a second, so the ad opened the way
    // for good and not just for that one visit to the picker.
    Play({"tap addPlayBtn", "until board diyMusic", "tap closeBtn", "until controls freePlayBtn 1"});
}

TEST_F(DiySongs, WithNoFilesOrNoPermissionThePlayerIsTold) {
    // A permission of -1 is met with a notice on the song list, while 0 opens the picker.
    game.options.settingsJson = R"({"device": {"permission": -1}})";
    game.Launch();
    Play({"tap freePlayBtn"});
    ExpectRefusal("diy_no_permission", "level");

    // Changed between two starts of the game, so it takes effect with the relaunch.
    game.options.settingsJson = R"({"device": {"permission": 0}})";
    Play({"relaunch", "tap freePlayBtn", "until board diyMusic", "wait 1", "shot diy-no-files.png"});
    // With no files to list, the picker shows the path of the music folder.
    EXPECT_THAT(Probe::VisibleTexts(), Contains(game.options.music.string()));
}

}  // namespace
}  // namespace fivelane
