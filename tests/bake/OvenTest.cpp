/*
 * Bakes tiny recipes into a temporary folder and checks which outputs are made, kept or removed.
 */
#include <gmock/gmock.h>

#include "bake/Oven.h"
#include "session/TempFolder.h"

namespace fivelane::bake {
namespace {

class OvenTest : public testing::Test {
protected:
    /// A whole bake; returns how many outputs it made.
    int Bake(const std::vector<Recipe>& recipes) {
        // A new Oven each time, so what it knows of earlier bakes has to come from the stamps and
        // assets on disk.
        Oven oven(assets, folder / "stamps");
        oven.Bake(recipes);
        oven.RemoveLeftovers();
        return oven.MadeCount();
    }

    TempFolder folder;
    Path assets = folder / "assets";
};

TEST_F(OvenTest, MakesOnlyWhatChangedOrWentMissingAndRemovesWhatHasNoSource) {
    const Recipe kept = Verbatim("kept", "same");
    EXPECT_EQ(Bake({kept, Verbatim("deep/er/file", "one")}), 2);
    EXPECT_EQ(Bake({kept, Verbatim("deep/er/file", "one")}), 0);
    EXPECT_EQ(Bake({kept, Verbatim("deep/er/file", "two")}), 1);
    EXPECT_EQ(ReadFile(assets / "deep/er/file"), "two");

    remove(assets / "kept");
    EXPECT_EQ(Bake({kept}), 1);
    // With its recipe gone the file is removed, and the emptied folders with it.
    EXPECT_FALSE(exists(assets / "deep"));
}

TEST_F(OvenTest, AFailureNamesItsOutputSparesTheOthersAndIsTriedAgain) {
    Bake({Verbatim("song", "good")});
    const Recipe broken{"song", "other inputs", []() -> std::string { throw BakeError("out of tune"); }};
    // The second round shows that a failure is not stamped as done: the unchanged recipe runs and
    // throws again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(
            [&] {
                Bake({broken, Verbatim("cover", "art")});
            },
            testing::ThrowsMessage<BakeError>(testing::HasSubstr("song: out of tune")));
    }
    EXPECT_EQ(ReadFile(assets / "song"), "good");
    EXPECT_EQ(ReadFile(assets / "cover"), "art");
}

}  // namespace
}  // namespace fivelane::bake
