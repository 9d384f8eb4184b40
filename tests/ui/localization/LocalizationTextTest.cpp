/*
 * Checks the component that keeps a label's text in step with the current language, on canvas text
 * and on world text. A label gets a Text first and a LocalizationText beside it, which writes the
 * translation and, where room is short, leads to a smaller size. Changes of key or language reach
 * the text at once, while fitted sizes are read after a Step.
 */
#include <gmock/gmock.h>

#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/render/WorldText.h"
#include "support/BakedContent.h"
#include "support/LaunchTest.h"
#include "ui/localization/LanguageItems.h"
#include "ui/localization/LocalizationText.h"

namespace fivelane {
namespace {

class Labels : public LaunchTest {
protected:
    Labels() {
        // The canvas is made inside the launch step, so a relaunch would replace it along with the
        // content.
        onLaunch = [this] {
            LoadBakedContent();
            canvas = NewObject().Add<Canvas>().GetObject();
        };
    }

    Text& AddLabel(std::string key, std::string tag = {}) {
        Object& object =
            CanvasRect::AddChild(*canvas, key).PinTo(anchor::Middle).SetSizeDelta({200, 100}).GetObject();
        // Size 60 in a box of 200 by 100 leaves room for short words but not for long ones, which
        // the group test relies on.
        auto& text = object.Add<Text>("", TextStyle{.size = 60});
        object.Add<LocalizationText>(key).tag = std::move(tag);
        return text;
    }

    Ref<Object> canvas;
};

TEST_F(Labels, FollowTheLanguageAndTheirKeyEvenWhileHidden) {
    const Text& text = AddLabel("red");
    EXPECT_EQ(text.GetText(), "Red");
    text.GetObject().SetActive(false);
    // Both the new key and the language change arrive while the object is inactive, and the text
    // must still follow.
    text.GetObject().Require<LocalizationText>().SetKey("best", {"12"});
    LanguageManager::UseLanguage("German");
    EXPECT_EQ(text.GetText(), "Rekord 12");
    // Only the key is replaced here. The value 12 from the earlier SetKey stays and is appended to
    // the new word.
    GlobalFunc::SetLanguageKeyByGo("red", text.GetObject());
    LanguageManager::UseLanguage("Arabic");
    EXPECT_EQ(text.GetText(), "\u200Fأحمر 12");
}

TEST_F(Labels, AGroupTakesItsSmallestSizeAndGrowsBack) {
    const Text &red = AddLabel("red", "tabs"), &settings = AddLabel("settings", "tabs"),
               &alone = AddLabel("red");
    LanguageManager::UseLanguage("German");
    Step();
    // "Einstellungen" has to shrink, and red shares the tag "tabs", so it takes the same size. The
    // untagged label stays at 60.
    EXPECT_LT(settings.Fitted().fontSize, 40);
    EXPECT_EQ(red.Fitted().fontSize, settings.Fitted().fontSize);
    EXPECT_EQ(alone.Fitted().fontSize, 60);

    settings.GetObject().Require<LocalizationText>().SetKey("yes");
    Step();
    EXPECT_EQ(red.Fitted().fontSize, 60);
}

TEST_F(Labels, WorldTextShrinksLessWhenItMayWrap) {
    auto& sign = NewObject().Add<WorldText>("", 2);
    auto& label = sign.GetObject().Add<LocalizationText>("net_connection_failed");
    EXPECT_EQ(sign.size, 2);

    label.width = 10;
    label.margin = 0.1f;
    label.Refresh();
    // A margin of 0.1 on both sides of a width of 10 leaves 10 - 2 * 1 = 8 units, which the single
    // line nearly fills.
    EXPECT_NEAR(MeasureText(sign.text, {.size = sign.size}).x, 7.85, 0.15);

    // Zeroing the size shows that Refresh does not scale from whatever size it finds.
    const float oneLine = std::exchange(sign.size, 0);
    label.wrapsWorldText = true;
    label.Refresh();
    EXPECT_GT(sign.size, 2 * oneLine);
    // wrapEms is measured in multiples of the font size, so the product is the wrapping width in
    // world units.
    EXPECT_NEAR(sign.wrapEms * sign.size, 8, 0.01);
}

TEST_F(Labels, TheDebugButtonStepsThroughEveryLanguage) {
    Text& text = AddLabel("");
    Ref<DebugLanguage> button;
    {
        const BuildScope whole;
        button = text.GetObject().Add<DebugLanguage>();
        button->switchObject = text.GetObject();
        button->showText = text;
    }
    Tap(Screen::Size() / 2.0f);
    EXPECT_EQ(text.GetText(), "French");
    // One tap has already led to French; thirteen more calls make fourteen steps.
    for (int tap = 2; tap <= 14; ++tap) button->OnClickSwitch();
    EXPECT_EQ(LanguageManager::usedLanguage(), "Arabic");
}

}  // namespace
}  // namespace fivelane
