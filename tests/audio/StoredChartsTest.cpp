// The charts that the shipped songs and a few fixed recordings give, against the ones stored in
// tests/data/charts.txt. Speeding up the analysis must leave every row as it was. To take them again after
// a change that is meant to move them, run this test with FIVELANE_TAKE_CHARTS=1 and say why in the commit.

#include <fmt/ranges.h>

#include <cstdlib>
#include <fstream>

#include "audio/analysis/Frames.h"
#include "audio/diy/BasicController.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "support/LaunchTest.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

const std::filesystem::path StoredCharts = "tests/data/charts.txt";

/// FNV-1a, which is the same everywhere.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

/// The songs by name: the shipped ones, a groove of drums and the noisy clicks that the benchmark charts.
std::vector<std::pair<std::string, AudioClipPtr>> Songs() {
    std::vector<std::pair<std::string, AudioClipPtr>> songs;
    const auto folder = platform::AssetFolder() / "resources/Songs";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().stem() != "coin") files.push_back(entry.path());  // too short to chart
    }
    std::ranges::sort(files);
    for (const auto& file : files) songs.emplace_back(file.filename().string(), AudioClip::FromFile(file));

    songs.emplace_back("drums", TestSound::Drums(123, 75).Clip());
    TestSound clicks = TestSound::Clicks(97, 80);
    RandomSource random;
    for (float& sample : clicks.samples) sample += random.Range(-0.05f, 0.05f);
    songs.emplace_back("noisy clicks", AudioClip::FromBytes("noisy", clicks.Encode(TestSound::Mp3)));
    return songs;
}

class StoredChartsTest : public LaunchTest {
protected:
    /// One line: the name, the rows and a hash of their text.
    std::string Summary(const std::string& name, AudioClipPtr clip) {
        auto& control = NewObject("DIYTools").Add<BasicController>();
        Random::Source() = RandomSource(5);
        control.SetAudioClip(std::move(clip));
        EXPECT_TRUE(WaitUntil([&] { return !control.IsWorking(); }));
        std::string text;
        for (const noteStruct& row : control.timePointConfigList) {
            // Every row moved by the same latency, and by nothing else.
            text += fmt::format("{} {} {} {}\n", row.StartTime + AnalysisLatencyMs,
                                fmt::join(row.Lines(), " "), row.Left, row.Right);
        }
        control.GetObject().Destroy();
        return fmt::format("{}\t{}\t{:016x}\n", name, control.timePointConfigList.size(), Hash(text));
    }
};

TEST_F(StoredChartsTest, EverySongChartsAsItDidBefore) {
    std::string taken;
    for (auto& [name, clip] : Songs()) {
        ASSERT_TRUE(clip) << name;
        taken += Summary(name, std::move(clip));
    }
    if (std::getenv("FIVELANE_TAKE_CHARTS")) {
        std::ofstream(StoredCharts) << taken;
        GTEST_SKIP() << "Took the charts again";
    }
    EXPECT_EQ(taken, platform::ReadFile(StoredCharts).value_or(""));
}

}  // namespace
}  // namespace fivelane
