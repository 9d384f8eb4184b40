/*
 * Checks which language is in use, and the texts looked up in it, across system defaults, player
 * choices, relaunches and change events. UseLanguage sets the state that later lookups depend on,
 * and that choice carries over a relaunch. The tests read the baked content, except the fallback
 * test, which installs its own small table first.
 */
#include <gmock/gmock.h>

#include "core/framework/Seams.h"
#include "support/BakedContent.h"
#include "support/LaunchTest.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

using namespace LanguageManager;
using testing::ElementsAre;

// The two hello rows differ so that a lookup shows which one wins, and the empty French cell of
// bye forces a fallback to English.
class SmallTable : public TableSource {
    std::optional<std::string> Text(std::string_view) const override {
        return "titles\nKey\tEnglish\tFrench\n"
               "hello\thello {0}\tsalut {0}\n"
               "bye\tgood BYE\t\n"
               "hello\tagain\tencore\n";
    }
};

using Language = ContentTest;

TEST_F(Language, FollowsTheSystemUntilThePlayerChooses) {
    CurrentPlatform().device.language = "Arabic";
    EXPECT_EQ(usedLanguage(), "Arabic");
    EXPECT_TRUE(rightToLeft());

    // The choice must survive the relaunch and outrank the system language.
    UseLanguage("German");
    Relaunch();
    EXPECT_EQ(GetString("settings"), "Einstellungen");
    EXPECT_EQ(GetValidatedString("red"), "\u200ERot");
}

TEST_F(Language, ALookupBeforeTheTableHasLoadedKeepsThePlayersChoice) {
    UseLanguage("German");
    // With no launch step the relaunch loads no table, so the lookup returns its own key.
    onLaunch = {};
    Relaunch();
    EXPECT_EQ(GetString("red"), "red");

    LoadBakedContent();
    EXPECT_EQ(GetString("red"), "Rot");
}

TEST_F(Language, IsChosenByNameOrCode) {
    // Codes match in any case and an unknown one gives English. Key heads the table's first column
    // and must not pass for a language.
    const std::array<std::string_view, 3> cases[] = {
        {"pt-br", "Portuguese", "Vermelho"}, {"ZH-HK", "ChineseSimplified", "红色"},
        {"Chinese", "Chinese", "红色"},      {"he", "English", "Red"},
        {"Key", "English", "Red"},           {"Hindi", "Hindi", "लाल"},
    };
    for (const auto& [asked, used, red] : cases) {
        UseLanguage(asked);
        EXPECT_EQ(usedLanguage(), used);
        EXPECT_EQ(GetString("red"), red);
        EXPECT_FALSE(rightToLeft());
    }
    UseLanguage("tr");
    // Turkish i becomes a dotted İ, which a plain ASCII conversion would miss.
    EXPECT_EQ(GetString("green", TextFormatting::ForceUpperCase), "YEŞİL");
}

TEST_F(Language, ListenersAlreadySeeTheNewTexts) {
    Init();
    std::vector<std::string> heard;
    const Tracked listener;
    // Subscribed in the reverse of the firing order, so the result cannot come from the order of
    // subscription.
    LanguageChanged().Subscribe(listener, [&](const std::string& name) { heard.push_back(name); });
    LanguageWillChange().Subscribe(listener, [&](const std::string&) { heard.push_back(GetString("red")); });
    UseLanguage("FR");
    EXPECT_THAT(heard, ElementsAre("Rouge", "French"));
}

TEST_F(Language, FallsBackToEnglishAndThenToTheKey) {
    TableSource::Install<SmallTable>();
    UseLanguage("French");
    // The first hello row wins. Ann fills {0}, and the value left over is appended after a space.
    EXPECT_EQ(GetString("hello", {"{0}"}, {"Ann", "!"}), "salut Ann !");
    EXPECT_EQ(GetString("bye", TextFormatting::ForceTileCase), "Good Bye");
    EXPECT_EQ(GetString(""), "");

    expectedFaults = 1;
    // A missing key comes back unchanged under ForceUpperCase but as empty text under
    // ForceTileCase.
    EXPECT_EQ(GetString("nothing", TextFormatting::ForceUpperCase), "nothing");
    EXPECT_EQ(GetString("nothing", TextFormatting::ForceTileCase), "");
}

}  // namespace
}  // namespace fivelane
