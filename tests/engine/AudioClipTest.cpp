/*
 * Decodes generated, converted and deliberately damaged sound through AudioClip, and compares
 * length, timing and samples with what was put in. A clip is made from bytes or from a file, and
 * is then read whole with ReadAll or from a chosen frame with OpenReader. Both give interleaved
 * stereo floats, so a position in frames is half the index in the buffer. Clicks serve to measure
 * timing, tones to compare samples, and silence or noise to mislead a decoder. Input that holds no
 * sound must give no clip, while a damaged file must still give what can be read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <thread>

#include "engine/Random.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "session/TempFolder.h"
#include "support/Process.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

TEST(AudioClip, EveryFormatReadsAsStereoAtTheGamesRateFromAnyPlace) {
    const struct {
        int format, channels, rate;
        double seconds;
    } cases[] = {{TestSound::Wav, 1, 8000, 1},
                 {TestSound::Wav, 6, 192000, 2},
                 {TestSound::Mp3, 2, 44100, 7},
                 {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 48000, 7},
                 {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 7},
                 {SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, 48000, 1}};
    for (const auto& [format, channels, rate, seconds] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        const AudioClipPtr clip =
            AudioClip::FromBytes("tone", TestSound::Tone(441, seconds, rate).Encode(format, channels));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Frequency(), ClipRate);
        EXPECT_FLOAT_EQ(clip->Length(), seconds);

        const TestSound tone = TestSound::Tone(441, seconds, ClipRate);
        // Half a second and 13 frames in, away from any round position, so a reader that can only
        // start at the edge of a coded block would be caught.
        const int first = ClipRate / 2 + 13;
        std::vector<float> stereo(400);
        ASSERT_EQ(clip->OpenReader(first)->Read(stereo), stereo.size());
        // More than two channels are mixed down to stereo, and the same tone in several of them
        // adds up to 1.5 times its level.
        const float gain = channels > 2 ? 1.5f : 1;
        // Each frame fills two floats, left and right, so i / 2 is the frame: floats 0 and 1 are
        // both compared with sample `first`. The tolerance leaves room for the lossy formats.
        for (size_t i = 0; i < stereo.size(); ++i)
            ASSERT_NEAR(stereo[i], gain * tone.samples[first + i / 2], 0.04);
        // Three frames remain, which is six floats. The count tells how many were really read, not
        // how many were asked for.
        EXPECT_EQ(clip->OpenReader(clip->Samples() - 3)->Read(stereo), 6u);
    }
}

TEST(AudioClip, ThePhonesFormatsReadOnTime) {
    const TestSound clicks = TestSound::Clicks(120, 8);
    const std::string wav = clicks.Encode();
    // The WAV's own first click is the baseline, so each lateness below is in seconds relative to
    // it and not to the start of the file.
    const double onset = FirstSoundIn(*AudioClip::FromBytes("wav", wav));
    // Raw AAC keeps no record of its encoder's delay, so it is late in any player. Opus spreads a click a
    // little ahead of itself, and WMA by a whole block of 46 ms, so only the length of that is measured.
    const struct {
        const char *extension, *options;
        std::optional<double> lateness;
    } cases[] = {{".m4a", "-c:a aac", 0},
                 {".m4a", "-c:a alac", 0},
                 {".3gp", "-c:a aac -ar 16000 -ac 1", 0},
                 {".aac", "-c:a aac", 0.022},
                 {".wma", "-c:a wmav2", std::nullopt},
                 {".webm", "-c:a libopus", -0.0025},
                 {".aiff", "-c:a pcm_s16be", 0},
                 {".mka", "-c:a flac -ar 96000", 0}};
    for (const auto& [extension, options, lateness] : cases) {
        SCOPED_TRACE(testing::Message() << extension << " " << options);
        const AudioClipPtr clip = AudioClip::FromBytes("clicks", Transcode(wav, options, extension));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Frequency(), ClipRate);
        // Encoders fill up their last block, so the length may be off by a few hundredths of a
        // second.
        EXPECT_NEAR(clip->Length(), 8, 0.035);
        const std::vector<float> all = clip->ReadAll();
        std::vector<float> sought(2000);
        // About 3.3 s in, and again off any round position. What is read from there must match the
        // same stretch of a straight read, at index from * 2 because of the two channels.
        const std::int64_t from = ClipRate * 33 / 10 + 7;
        ASSERT_EQ(clip->OpenReader(from)->Read(sought), sought.size());
        EXPECT_THAT(sought,
                    testing::Pointwise(testing::FloatNear(0.001f), std::span(all).subspan(from * 2, 2000)));
        if (!lateness) continue;
        EXPECT_NEAR(FirstSoundIn(*clip), onset + *lateness, 0.002);
        // At 120 a minute the clicks are half a second apart, and the first one after 7.4 s must
        // be 14 beats behind the first of all, which is 7 s. A wrong rate or a seek that lands off
        // its place would show here even if the start were right.
        EXPECT_NEAR(FirstSoundIn(*clip, 7.4), onset + 7 + *lateness, 0.002);
    }
}

TEST(AudioClip, AnAmrVoiceRecordingReads) {
    // No encoder is at hand, so its frames hold noise: a header byte of the slowest mode and 12 bytes each.
    std::string amr = "#!AMR\n";
    RandomSource random;
    // An AMR frame lasts 20 ms, so 250 of them make the 5 s expected below.
    for (int frame = 0; frame < 250; ++frame) {
        amr += '\x04';
        for (int byte = 0; byte < 12; ++byte) amr += static_cast<char>(random.Range(0, 256));
    }
    // The same frames are read bare and inside a 3GP container. The copy option moves them over
    // without encoding them again.
    for (const std::string& bytes : {amr, Transcode(amr, "-c:a copy", ".3gp")}) {
        const AudioClipPtr clip = AudioClip::FromBytes("memo", bytes);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Frequency(), ClipRate);
        EXPECT_NEAR(clip->Length(), 5, 0.03);
        // Decoded noise has no known samples to compare with, so the check is that none is far out
        // of range. NaN fails both comparisons too.
        EXPECT_THAT(clip->ReadAll(), testing::Each(testing::AllOf(testing::Ge(-1.01f), testing::Le(1.01f))));
    }
}

TEST(AudioClip, AnMp3HasItsTrueLengthWhateverItsHeaderSaysAndPrintsNothing) {
    // Its silent start takes far fewer bytes a second than the rest, which misleads any guess.
    TestSound sound = TestSound::Silence(2);
    // Two seconds of silence and eight of clicks make 10 s. Ten clicks a second make sure that the
    // last half second holds one.
    std::ranges::copy(TestSound::Clicks(600, 8).samples, std::back_inserter(sound.samples));
    const std::string whole = sound.Encode(TestSound::Mp3);
    // The encoder's first frame carries the length and the LAME mark. The first two bytes of the
    // file begin a frame, so their next appearance after the mark is taken as the start of the
    // second frame, and cutting there removes the recorded length.
    const size_t afterLengthFrame = whole.find(whole.substr(0, 2), whole.find("LAME"));
    // The size in an ID3 header has seven bits to a byte, so \1\0 means 128. With 200 zeros behind
    // it, 72 lie beyond the end of the tag and must be passed over. The explicit 10 is needed
    // because the literal contains null characters.
    const std::string paddedTag = std::string("ID3\3\0\0\0\0\1\0", 10) + std::string(200, '\0');

    // Capturing starts before the first decode, so a warning from any of the three clips fails the
    // last check.
    testing::internal::CaptureStderr();
    for (const std::string& bytes : {whole.substr(afterLengthFrame), paddedTag + whole}) {
        const AudioClipPtr clip = AudioClip::FromBytes("song", bytes);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), 10, 0.1);
        std::vector<float> ending(clip->Frequency());
        // The buffer holds as many floats as there are frames in a second, which is half a second
        // of stereo, and that is exactly what is left from this position.
        clip->OpenReader(clip->Samples() - clip->Frequency() / 2)->Read(ending);
        EXPECT_GT(std::ranges::max(ending), 0.1);
    }
    // The silence takes few bytes, so half of the file holds the 2 s of it and roughly half of the
    // clicks, about 6 s. The header is still there and speaks of 10.
    const AudioClipPtr cut = AudioClip::FromBytes("cut", whole.substr(0, whole.size() / 2));
    EXPECT_LT(cut->Length(), 7);
    cut->ReadAll();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(AudioClip, AFileIsKnownByWhatItHoldsAndACutOnePlaysWhatIsLeft) {
    const TestSound clicks = TestSound::Clicks(120, 8);
    const std::string mp3 = clicks.Encode(TestSound::Mp3), wav = clicks.Encode(), junk(3000, 'j');
    // \x64 is 100, the length of the body of T's. The 0x10 flag announces a footer of ten more
    // bytes which that size does not count: the sound starts after 10 + 100 + 10 bytes, and a
    // reader that stops at 110 lands on the footer.
    const std::string tagHeader("ID3\3\0\0\0\0\0\x64", 10), footedHeader("ID3\4\0\x10\0\0\0\x64", 10);
    const std::string tag = tagHeader + std::string(100, 'T');
    const std::string footedTag = footedHeader + std::string(100, 'T') + "3DI" + footedHeader.substr(3);
    // Noisy enough to fill pages evenly.
    TestSound noisy = TestSound::Clicks(120, 8, 48000);
    RandomSource random;
    for (float& sample : noisy.samples) sample += random.Range(-0.05f, 0.05f);
    const std::string vorbis = noisy.Encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const std::string opus = noisy.Encode(SF_FORMAT_OGG | SF_FORMAT_OPUS);
    const struct {
        const char* shape;
        std::string bytes;
        double length;
        // False where the start of the sound is itself cut, or where the first click is not
        // measured; length and ending are still checked.
        bool onTime;
    } cases[] = {{"a rip that starts inside a frame", mp3.substr(1001), 8, false},
                 {"junk ahead of the first frame", junk + mp3, 8, true},
                 {"junk after the tag", tag + junk + mp3, 8, true},
                 {"a tag with a footer", footedTag + mp3, 8, true},
                 {"a cut WAV", wav.substr(0, wav.size() / 2), 4, true},
                 {"a cut Ogg Vorbis", vorbis.substr(0, vorbis.size() / 2), 4, false},
                 {"a cut Ogg Opus", opus.substr(0, opus.size() / 2), 4, false}};
    const double onset = FirstSoundIn(*clicks.Clip());
    for (const auto& [shape, bytes, length, onTime] : cases) {
        SCOPED_TRACE(shape);
        const AudioClipPtr clip = AudioClip::FromBytes("clicks", bytes);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), length, 1.5);
        const std::vector<float> all = clip->ReadAll();
        // The last quarter must hold a click, so a clip cannot reach its length by adding silence.
        EXPECT_GT(std::ranges::max(std::span(all).last(all.size() / 4)), 0.3);
        if (onTime) {
            EXPECT_NEAR(FirstSoundIn(*clip), onset, 0.002);
        }
    }
}

TEST(AudioClipDeathTest, OnlyAFileThatIsNeitherMp3NorPlainWavLoadsTheGeneralMediaLibraries) {
    // This style starts the test program afresh for the child process. A plain fork would inherit
    // libraries that earlier tests had already loaded, and the check would mean nothing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto mediaLoaded = [] { return IsLibraryLoaded("libavformat"); };
    // Runs in the child, where a failed expectation would not reach the parent. The verdict goes
    // back as the exit code, and the name of a file that failed goes to stderr.
    const auto opensWithoutThem = [&] {
        // Every song and sound that the game ships.
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(platform::AssetFolder()))
            if (file.path().extension() == ".mp3" || file.path().extension() == ".wav")
                files.emplace_back(file.path().filename(), platform::ReadFile(file.path()).value());
        // Versions 1, 2 and 2.5 of MPEG audio, in mono and stereo, and after a tag; WAV of each width.
        const std::string tag = std::string("ID3\3\0\0\0\0\1\0", 10) + std::string(128, '\0');
        for (const auto& [rate, channels] : {std::pair{44100, 2}, {22050, 1}, {11025, 2}, {48000, 1}}) {
            const std::string mp3 = TestSound::Tone(440, 2, rate).Encode(TestSound::Mp3, channels);
            files.emplace_back(fmt::format("{} Hz", rate), mp3);
            files.emplace_back(fmt::format("{} Hz after a tag", rate), tag + mp3);
        }
        for (const int width : {SF_FORMAT_PCM_U8, SF_FORMAT_PCM_24, SF_FORMAT_FLOAT})
            files.emplace_back("wav", TestSound::Tone(440, 1).Encode(SF_FORMAT_WAV | width, 1));
        // Eight MP3s and three WAVs are made above, so more than 50 means at least 40 came from
        // the asset folder. An empty folder cannot pass unnoticed.
        bool alone = files.size() > 50;
        for (const auto& [name, bytes] : files) {
            const AudioClipPtr clip = AudioClip::FromBytes(name, bytes);
            std::vector<float> start(200);
            if (!clip || clip->OpenReader(0)->Read(start) != start.size() || mediaLoaded()) {
                std::fprintf(stderr, "%s loaded the libraries or did not read\n", name.c_str());
                alone = false;
            }
        }
        // The counter-check: Opus must load the libraries. Without it, a misspelt library name
        // would make mediaLoaded false for good and let the test pass. The clip has to be made
        // before the question is asked, so the order of the operands matters.
        const std::string opus = TestSound::Tone(440, 1, 48000).Encode(SF_FORMAT_OGG | SF_FORMAT_OPUS);
        return alone && AudioClip::FromBytes("opus", opus) && mediaLoaded();
    };
    EXPECT_EXIT(std::exit(opensWithoutThem() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(AudioClip, AFileIsMeasuredBeforeItIsReadToItsTrueLengthOrPastTheLimit) {
    const TempFolder folder;
    const std::string wav = TestSound::Clicks(120, 6).Encode();
    for (const auto& [extension, options] :
         {std::pair(".wav", ""), std::pair(".mp3", "-c:a libmp3lame"), std::pair(".m4a", "-c:a aac"),
          std::pair(".flac", "-c:a flac"), std::pair(".ogg", "-c:a libvorbis")}) {
        SCOPED_TRACE(extension);
        const std::filesystem::path file = folder / (std::string("song") + extension);
        platform::ReplaceFile(file, Transcode(wav, options, extension));
        // The clip's own length is the reference, since a lossy format may not last exactly the 6
        // s that went in.
        const double length = AudioClip::FromFile(file)->Length();
        // Just above its length it is measured whole, as the clip is; well below, past the limit.
        EXPECT_NEAR(AudioClip::MeasureFile(file, length + 0.01).value(), length, 1e-4);
        EXPECT_NEAR(AudioClip::MeasureFile(file, 1000).value(), length, 1e-4);
        // With a limit of 2 s the answer only has to lie beyond the limit. Measuring may stop
        // there, so the value need not be the length.
        EXPECT_GT(AudioClip::MeasureFile(file, 2).value(), 2);
    }
    EXPECT_FALSE(AudioClip::MeasureFile(folder / "missing.mp3", 300));
    EXPECT_FALSE(AudioClip::MeasureFile(folder.Path(), 300));
    // The name promises an MP3, but the content decides.
    platform::ReplaceFile(folder / "letter.mp3", "Dear diary");
    EXPECT_FALSE(AudioClip::MeasureFile(folder / "letter.mp3", 300));
}

TEST(AudioClip, AFileIsReadAsItPlaysAndOnceItHasLostPartOfItselfItIsSilenceThatTheClipOwnsTo) {
    const TempFolder folder;
    const std::string wav = TestSound::Clicks(120, 12).Encode();
    for (const auto& [extension, options] :
         {std::pair(".wav", ""), std::pair(".mp3", "-c:a libmp3lame"), std::pair(".m4a", "-c:a aac"),
          std::pair(".flac", "-c:a flac -ar 96000")}) {
        SCOPED_TRACE(extension);
        const std::filesystem::path file = folder / (std::string("song") + extension);
        const std::string bytes = *extension == 'w' ? wav : Transcode(wav, options, extension);
        platform::ReplaceFile(file, bytes);
        // Made from the file and not from bytes, so the clip depends on the file for as long as it
        // is read.
        const AudioClipPtr clip = AudioClip::FromFile(file);
        ASSERT_TRUE(clip);
        const std::vector<float> whole = clip->ReadAll();
        EXPECT_FALSE(clip->ReadFailed());
        // Shows that there is sound near the end before the cut, so the silence found there
        // afterwards comes from the cut.
        EXPECT_GT(std::ranges::max(std::span(whole).last(whole.size() / 4)), 0.3);

        // As a sync client does, between one run and the next.
        std::filesystem::resize_file(file, bytes.size() / 3);
        const std::vector<float> cut = clip->ReadAll();
        EXPECT_TRUE(clip->ReadFailed());
        // The clip keeps its length after the loss, so whoever planned by it still gets as many
        // samples, and ReadFailed is what reports the damage.
        ASSERT_EQ(cut.size(), whole.size());
        // A third of the bytes is about 4 s of 12, so the second half lies well past what is left.
        EXPECT_THAT(std::span(cut).last(cut.size() / 2), testing::Each(0));
    }
}

TEST(AudioClip, AFileRewrittenWhileItIsMeasuredAndReadIsMeasuredOrRefusedAndNeverEndsTheGame) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "song.mp3";
    const std::string mp3 = TestSound::Clicks(120, 40).Encode(TestSound::Mp3);
    platform::ReplaceFile(file, mp3);
    // As `cp` rewrites a file in place, cut to nothing first, over and over.
    const std::jthread writer([&](const std::stop_token& stop) {
        constexpr size_t Piece = 1 << 14;
        while (!stop.stop_requested()) {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            // Small flushed pieces let the reader meet the file at many lengths between nothing
            // and whole.
            for (size_t at = 0; at < mp3.size(); at += Piece)
                out.write(mp3.data() + at, static_cast<std::streamsize>(std::min(Piece, mp3.size() - at)))
                    .flush();
        }
    });
    // No result at all is allowed in either step, because the file may be empty at that moment.
    // What does come back must be no longer than the 40 s original and hold finite samples.
    for (int round = 0; round < 200; ++round) {
        if (const std::optional<double> length = AudioClip::MeasureFile(file, 300)) {
            EXPECT_LT(*length, 40.1);
        }
        if (const AudioClipPtr clip = AudioClip::FromFile(file)) {
            const std::vector<float> all = clip->ReadAll();
            EXPECT_TRUE(std::ranges::all_of(all, [](float value) { return std::isfinite(value); }));
        }
    }
}

TEST(AudioClip, WhatIsNotAudioGivesNoClip) {
    EXPECT_FALSE(AudioClip::FromBytes("empty", ""));
    // A well-formed WAV header with no samples behind it counts as no audio.
    EXPECT_FALSE(AudioClip::FromBytes("no samples", TestSound::Silence(0).Encode()));
    EXPECT_FALSE(AudioClip::FromBytes("page", "<html>" + std::string(5000, 'x')));
    // Twenty bytes end inside the WAV header, which takes at least 44.
    EXPECT_FALSE(AudioClip::FromBytes("header", TestSound::Tone(440, 1).Encode().substr(0, 20)));
    EXPECT_FALSE(AudioClip::FromFile("no such file.mp3"));
    EXPECT_FALSE(AudioClip::FromFile("tests"));
}

TEST(AudioClip, DamageReadsAsSilence) {
    TestSound wild = TestSound::Silence(0.1);
    wild.samples[0] = std::numeric_limits<float>::quiet_NaN();
    wild.samples[1] = std::numeric_limits<float>::infinity();
    wild.samples[2] = std::numeric_limits<float>::max();
    // The wide tolerance allows for some ringing around the bad samples, but NaN, infinity and the
    // largest float all fail it.
    EXPECT_THAT(wild.Clip()->ReadAll(), testing::Each(testing::FloatNear(0, 8)));

    // A cut file lasts as long as what is left of it, and a hole in one reads as silence.
    const std::string whole = TestSound::Tone(440, 8).Encode(SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    const AudioClipPtr cut = AudioClip::FromBytes("cut", whole.substr(0, whole.size() / 2));
    ASSERT_TRUE(cut);
    EXPECT_NEAR(cut->Length(), 4, 0.2);
    // Filled with ones, which would pass the loudness check by themselves. The count below proves
    // that each was overwritten, so the maximum comes from decoded sound.
    std::vector<float> stereo(1000, 1);
    EXPECT_EQ(cut->OpenReader(cut->Samples() - cut->Frequency() / 2)->Read(stereo), stereo.size());
    EXPECT_GT(std::ranges::max(stereo), 0.3);

    // Its end trimmed to before its last packet, which the packets' lengths make into days of sound.
    const std::string tiny = TestSound::Tone(441, 0.25, 8000).Encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1);
    EXPECT_NEAR(AudioClip::FromBytes("tiny", tiny)->Length(), 0.25, 0.01);

    std::string holed = whole;
    // The hole runs from 1/2 to 5/8 of the file. A steady tone takes about the same bytes all
    // along, so the same share of the time is missing, and 9/16 below is its middle.
    std::fill_n(holed.begin() + std::ssize(holed) / 2, holed.size() / 8, '\0');
    const AudioClipPtr damaged = AudioClip::FromBytes("holed", holed);
    ASSERT_TRUE(damaged);
    EXPECT_NEAR(damaged->Length(), 8, 0.2);
    const std::vector<float> all = damaged->ReadAll();
    EXPECT_THAT(std::span(all).subspan(all.size() * 9 / 16, 100), testing::Each(0));
    // The edges of the hole must not burst out louder than the tone itself.
    EXPECT_THAT(all, testing::Each(testing::Le(TestSound::ToneLevel + 0.01f)));
}

}  // namespace
}  // namespace fivelane
