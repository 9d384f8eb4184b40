/*
 * Puts sound files of unusual size, rate, depth and channel count into the music folder, takes
 * them from the picker to the gameplay board, and reads the decoded clip and its chart there. A
 * second test halves a file between its opening and its decoding, and expects the notice for a
 * file that cannot be read.
 */
#include "GameTest.h"
#include "audio/diy/BasicController.h"
#include "audio/diy/DIYSoundAsset.h"
#include "core/framework/Seams.h"
#include "engine/CurrentPlatform.h"
#include "platform/Files.h"
#include "run/level/LevelManager.h"
#include "screens/songlist/LevelWnd.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

/// The sound of a WAV file, as its data chunk holds it.
std::string SoundOf(const std::string& wav) { return wav.substr(wav.find("data") + 8); }

class DiySongFiles : public GameTest {};

// What each costs to hold is in the benchmarks (SongFile); here, that each is played as any other song. The
// gigabytes are holes in the files, which take no room on the disk.
TEST_F(DiySongFiles, FilesOfGigabytesBeyondTheirSoundAndOfAnyRateDepthOrChannelsReachTheRoad) {
    // The samples without their header, since rate, channels and length are given to the sparse
    // file apart.
    const std::string lowRate =
        SoundOf(TestSound::Clicks(120, 40, 8000).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1));
    const SparseWave beats{.rate = 8000, .channels = 1, .seconds = 40, .sound = lowRate};
    SparseWave junk = beats, wrapped = beats;
    // 4 << 30 is 2^32, which a 32-bit int cannot hold, hence the wider type before the shift.
    junk.junk = std::uintmax_t{4} << 30;
    wrapped.beyond = std::uintmax_t{64} << 30;
    const std::filesystem::path music = game.options.music;
    std::filesystem::create_directories(music);
    junk.Make(music / "4 GB after the sound.wav");
    wrapped.Make(music / "64 GiB past its size.wav");
    const std::string clicks = TestSound::Clicks(120, 31).Encode();
    platform::ReplaceFile(music / "192 kHz at 24 bits.wav",
                          TestSound::Clicks(120, 31, 192000).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_24));
    platform::ReplaceFile(music / "8 channels of float.wav",
                          TestSound::Clicks(120, 31, 16000).Encode(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8));
    platform::ReplaceFile(music / "a phone's video.mp4",
                          Transcode(clicks,
                                    "-f lavfi -i testsrc=s=320x240:r=30:d=31 -map 1:v -map 0:a -c:v mpeg4 "
                                    "-c:a aac -shortest",
                                    ".mp4"));
    game.Launch();

    for (const auto& [name, length] :
         {std::pair("4 GB after the sound", 40.0), std::pair("64 GiB past its size", 40.0),
          std::pair("192 kHz at 24 bits", 31.0), std::pair("8 channels of float", 31.0),
          std::pair("a phone's video", 31.0)}) {
        SCOPED_TRACE(name);
        // The empty toast shows that no refusal came up on the way.
        Play({"tap freePlayBtn", "until board diyMusic", "wait 1", fmt::format("tap \"{}\"", name),
              "tap geneRateBtn", "until board gameplay", "expect toast \"\""});
        EXPECT_NEAR(DIYSoundAsset::Instance().LoadDIY()->Length(), length, 0.1);
        // 31 s at 120 clicks a minute hold about 62, so 20 is a loose floor that still rules out
        // an empty chart.
        EXPECT_GT(LevelWnd::Instance()->GetDIYController().timePointConfigList.size(), 20u);
        LevelManager::Instance().BackToHomeScene();
        Play({"until board level"});
    }
}

TEST_F(DiySongFiles, AFileCutShortOnceItHasBeenOpenedIsRefusedAsOneThatCannotBeRead) {
    // The half that is left still holds about 40 s, so the refusal cannot be for a song that is
    // too short.
    const std::string wav = TestSound::Clicks(120, 80, 8000).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1);
    const std::filesystem::path file = game.options.music / "synced.wav";
    platform::ReplaceFile(file, wav);
    game.Launch();
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1", "tap synced", "tap geneRateBtn"});
    // The wait fixes the moment of the cut. Any earlier, the file would be measured at its short
    // length; any later, the whole sound could be in memory already.
    CurrentPlatform().jobs.WaitForAll();                 // measured and opened, and not yet decoded
    std::filesystem::resize_file(file, wav.size() / 2);  // as a sync client rewrites it in place
    Play({fmt::format("until toast \"{}\" 5", Notices::Instance().Text("diy_delete")),
          "expect board diyMusic"});
    // No clip is kept from the half that could still be read.
    EXPECT_FALSE(DIYSoundAsset::Instance().LoadDIY());
}

}  // namespace
}  // namespace fivelane
