/*
 * Checks the number format for resources, the diamond counter, the red badge, the bottom tabs and
 * the lookup of sprites and covers. The widget tests assign a component's references by hand and
 * then Step, so that it starts with them in place. Wallet, saved badge state and sprite groups
 * live outside the widgets, which have to follow them.
 */
#include <gmock/gmock.h>

#include "core/save/DiamondsManager.h"
#include "engine/Messages.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "support/BakedContent.h"
#include "ui/widgets/Bottom.h"
#include "ui/widgets/ResourceItems.h"
#include "ui/widgets/SpriteManager.h"

namespace fivelane {
namespace {

using Widgets = ContentTest;

// Needs neither content nor a launch, as ResourceText depends on its argument alone.
TEST(ResourceText, GroupsDigitsThenSwitchesToLargeUnits) {
    // One million still shows its digits; anything above counts in 万, ten thousands, and above one
    // billion in 亿, hundred millions. Decimals are cut, not rounded: 1,234,567 is 123.4567万 and
    // shows 123.4. A zero decimal is dropped.
    const std::pair<int, std::string_view> cases[] = {
        {0, "0"},
        {-1200, "-1,200"},
        {1'000'000, "1,000,000"},
        {1'000'001, "100万"},
        {1'234'567, "123.4万"},
        {1'000'000'000, "100000万"},
        {1'230'000'000, "12.3亿"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(ResourceText(amount), text);
}

TEST_F(Widgets, TheDiamondCounterFollowsTheWalletAndReportsAllButItsFirstValue) {
    // Sets a known balance before the counter exists, because it reads the wallet.
    DiamondsManager::Instance().SetDiamonds(0);
    Object& object = NewObject();
    auto& counter = object.Add<UIResourceItem>();
    counter.value = object.Add<Text>();
    int reports = 0;
    UIResourceItem::AddValueChangeListener(object, [&](const Message&) { ++reports; });
    Step();
    EXPECT_EQ(counter.value->GetText(), "0");

    DiamondsManager::Instance().SetDiamonds(50);
    // Leaving the initial 0 brings no report. The step from 50 to 1280 brings one, and setting
    // 1280 again brings none.
    EXPECT_EQ(reports, 0);
    DiamondsManager::Instance().SetDiamonds(1280);
    DiamondsManager::Instance().SetDiamonds(1280);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(counter.value->GetText(), "1,280");
    UIResourceItem::RemoveValueChangeListener(object);
    DiamondsManager::Instance().SetDiamonds(7);
    EXPECT_EQ(reports, 1);
}

TEST_F(Widgets, ARedPointIsGoneForGoodAfterItsFirstClick) {
    // The badge and button are assigned before the Step, so the component finds them when it
    // starts.
    const auto addPoint = [this]() -> RedPoint& {
        auto& point = NewObject().Add<RedPoint>();
        point.RedPointGo = point.GetObject().AddChild("Badge");
        point.btn = point.GetObject().Add<Button>();
        Step();
        return point;
    };
    const RedPoint& first = addPoint();
    EXPECT_TRUE(first.RedPointGo->Active());
    first.btn->onClick.Raise();
    EXPECT_FALSE(first.RedPointGo->Active());
    Relaunch();
    // This is a new object in a new launch, so the click must have been saved outside the first
    // one. The reference to the first point is not used after the relaunch.
    EXPECT_FALSE(addPoint().RedPointGo->Active());
}

TEST_F(Widgets, TheBottomBarSelectsOneTab) {
    auto& bar = NewObject().Add<Bottom>();
    for (const char* name : {"Car", "Songs"}) {
        // The bar receives just the tab object, so the two states and the button have to be found
        // among its children.
        Object& tab = *bar.itemContent.emplace_back(bar.GetObject().AddChild(name));
        tab.AddChild("Select");
        tab.AddChild("UnSelect").Add<Button>();
    }
    Step();
    const auto shows = [&](std::string_view path) { return bar.GetObject().Find(path)->Active(); };
    bar.GetObject().Find("Car/UnSelect")->Require<Button>().onClick.Raise();
    EXPECT_TRUE(shows("Car/Select") && shows("Songs/UnSelect"));
    EXPECT_FALSE(shows("Car/UnSelect") || shows("Songs/Select"));
}

TEST_F(Widgets, SpritesComeFromTheArtThenFromGroupsThenFromTheDefault) {
    const auto named = [](std::string name) {
        return std::make_shared<const Sprite>(Sprite{std::move(name)});
    };
    const SpritePtr first = named("Portrait");
    // The group holds an empty entry, which must be skipped, and a second portrait that differs
    // only in case: the earlier one wins.
    SpriteManager::AddGroup({first, nullptr, named("portrait"), named("crown")});
    EXPECT_EQ(SpriteManager::GetSprite("PORTRAIT"), first);
    // The art has a crown of its own, which takes precedence over the one in the group.
    EXPECT_EQ(SpriteManager::GetSprite("crown"), Sprites::Get("icons/crown"));
    EXPECT_EQ(SpriteManager::GetSprite(""), SpriteManager::GetDefaultSprite());
    // For a picture of a person, an unknown name gives the user icon and not the general default.
    EXPECT_EQ(ImageUtil::SetImage("nobody", NewObject().Add<Image>()).sprite, Sprites::Get("user"));

    expectedFaults = 1;
    EXPECT_EQ(SpriteManager::GetSprite("nothing"), SpriteManager::GetDefaultSprite());
}

TEST_F(Widgets, ACellThatHasMovedOnKeepsItsNewCover) {
    auto& image = NewObject().Add<Image>();
    SpriteManager::SetCoverSprite(image, "1001");
    // The placeholder is set at once and the cover arrives later.
    EXPECT_EQ(image.sprite, Sprites::Get("0"));
    // An assertion, because the comparison at the end means nothing if first is still the
    // placeholder.
    ASSERT_TRUE(WaitUntil([&] { return image.sprite != Sprites::Get("0"); }));
    const SpritePtr first = image.sprite;

    SpriteManager::SetCoverSprite(image, "1002");
    // Asking for another cover and then the first again leaves a request for 1002 under way; its
    // late result must not replace 1001.
    SpriteManager::SetCoverSprite(image, "1001");
    Wait(1);
    EXPECT_EQ(image.sprite, first);
}

}  // namespace
}  // namespace fivelane
