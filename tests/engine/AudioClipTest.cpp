#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "support/Sounds.h"

namespace fivelane {
namespace {

TEST(AudioClip, EveryFormatReadsAsStereoFromAnyPlace) {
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
        const TestSound tone = TestSound::Tone(441, seconds, rate);
        const AudioClipPtr clip = AudioClip::FromBytes("tone", tone.Encode(format, channels));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Frequency(), rate);
        EXPECT_FLOAT_EQ(clip->Length(), seconds);

        const int first = rate / 2 + 13;
        std::vector<float> stereo(400);
        ASSERT_EQ(clip->OpenReader(first)->Read(stereo), stereo.size());
        const float gain = channels > 2 ? 1.5f : 1;
        for (size_t i = 0; i < stereo.size(); ++i)
            ASSERT_NEAR(stereo[i], gain * tone.samples[first + i / 2], 0.04);
        EXPECT_EQ(clip->OpenReader(clip->Samples() - 3)->Read(stereo), 6u);
    }
}

TEST(AudioClip, AnMp3HasItsTrueLengthWhateverItsHeaderSaysAndPrintsNothing) {
    // Its silent start takes far fewer bytes a second than the rest, which misleads any guess.
    TestSound sound = TestSound::Silence(2);
    std::ranges::copy(TestSound::Clicks(600, 8).samples, std::back_inserter(sound.samples));
    const std::string whole = sound.Encode(TestSound::Mp3);
    const size_t afterLengthFrame = whole.find(whole.substr(0, 2), whole.find("LAME"));
    const std::string paddedTag = std::string("ID3\3\0\0\0\0\1\0", 10) + std::string(200, '\0');

    testing::internal::CaptureStderr();
    for (const std::string& bytes : {whole.substr(afterLengthFrame), paddedTag + whole}) {
        const AudioClipPtr clip = AudioClip::FromBytes("song", bytes);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), 10, 0.1);
        std::vector<float> ending(clip->Frequency());
        clip->OpenReader(clip->Samples() - clip->Frequency() / 2)->Read(ending);
        EXPECT_GT(std::ranges::max(ending), 0.1);
    }
    const AudioClipPtr cut = AudioClip::FromBytes("cut", whole.substr(0, whole.size() / 2));
    EXPECT_LT(cut->Length(), 7);
    cut->ReadAll();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(AudioClip, WhatIsNotAudioGivesNoClip) {
    EXPECT_FALSE(AudioClip::FromBytes("empty", ""));
    EXPECT_FALSE(AudioClip::FromBytes("page", "<html>" + std::string(5000, 'x')));
    EXPECT_FALSE(AudioClip::FromBytes("header", TestSound::Tone(440, 1).Encode().substr(0, 20)));
    EXPECT_FALSE(AudioClip::FromFile("no such file.mp3"));
    EXPECT_FALSE(AudioClip::FromFile("tests"));
}

TEST(AudioClip, DamageReadsAsSilence) {
    TestSound wild = TestSound::Silence(0.1);
    wild.samples[0] = std::numeric_limits<float>::quiet_NaN();
    wild.samples[1] = std::numeric_limits<float>::infinity();
    wild.samples[2] = std::numeric_limits<float>::max();
    EXPECT_THAT(wild.Clip()->ReadAll(), testing::Each(testing::FloatNear(0, 8)));

    const std::string whole = TestSound::Tone(440, 8).Encode(SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    const AudioClipPtr cut = AudioClip::FromBytes("cut", whole.substr(0, whole.size() / 2));
    ASSERT_TRUE(cut);
    std::vector<float> stereo(100, 1);
    EXPECT_EQ(cut->OpenReader(cut->Samples() - 1000)->Read(stereo), stereo.size());
    EXPECT_THAT(stereo, testing::Each(0));
}

}  // namespace
}  // namespace fivelane
