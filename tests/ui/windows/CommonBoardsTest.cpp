/*
 * Checks the boards and overlays shared by the whole interface: toasts, simple shells, the waiting
 * spinner, hints and popups. The fixture builds the real UI root at launch, and tests reach the
 * windows through their Instance functions. A relaunch builds them anew, so an instance must be
 * fetched again afterwards.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Probe.h"
#include "support/BakedContent.h"
#include "support/LaunchTest.h"
#include "ui/kit/Kit.h"
#include "ui/windows/CommonBoards.h"
#include "ui/windows/Popup.h"
#include "ui/windows/ToastWnd.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/UiSeams.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the level board an empty body, so that the shells have a home to return to.
class EmptyHome : public ShellWnd<EmptyHome, WndName::level> {};

class CommonBoards : public LaunchTest {
protected:
    CommonBoards() {
        onLaunch = [] {
            // Content and seams come before the root is built. The scope then stays open until the
            // home board has been added too.
            LoadBakedContent();
            InstallUiSeams();
            const BuildScope whole;
            BuildUiRoot(NewObject());
            AddBoard<EmptyHome>();
        };
    }
};

TEST_F(CommonBoards, AToastReplacesTheLastAndFadesEvenWhilePaused) {
    Time::SetScale(0);
    const auto toast = ToastWnd::Instance();
    Notices::Instance().Toast("yes", 2, false);
    EXPECT_EQ(toast->VisibleText(), "Yes") << "the first of a launch shows too";
    Wait(1);
    // The fade is linear: half of its 2 seconds leaves half of the opacity.
    EXPECT_NEAR(toast->toastBg->alpha, 0.5, 0.02);
    Notices::Instance().Toast("no", 2, false);
    // By now the first toast's 2 seconds have passed. Its end must not take away the second, which
    // has 0.5 seconds left.
    Wait(1.5);
    EXPECT_THAT(Probe::VisibleTexts(), ElementsAre("No"));
    Wait(0.6);
    EXPECT_EQ(toast->VisibleText(), "");

    Relaunch();
    Notices::Instance().Toast("no", 2, true);
    EXPECT_EQ(ToastWnd::Instance()->VisibleText(), "No");
}

TEST_F(CommonBoards, EveryShellHasAWayBack) {
    const std::pair<WndName, std::string_view> cases[] = {{WndName::shop, "Arabic"},
                                                          {WndName::rateUs, "Thai"},
                                                          {WndName::share, "Hindi"},
                                                          {WndName::gift, "Japanese"}};
    for (const auto& [board, language] : cases) {
        LanguageManager::UseLanguage(language);
        WindowManager::Instance()->SwitchBoard(board);
        Wait(0.5);
        // The toast lies over the shell while the tap is made and must not block the way back.
        Notices::Instance().Toast("over_30_seconds_1", 2, true);
        Screenshot(fmt::format("shell-{}", NameOf(board)));
        // Throws when nothing can be reached, so a shell without a control fails the test.
        Tap(Probe::ReachableControls().at(0).point);
        EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::level);
    }
}

TEST_F(CommonBoards, TheSpinnerCoversTheCurrentBoardForAWhile) {
    const auto waiting = WaitingWnd::Instance();
    int calls = 0;
    waiting->Show(1, [&] { ++calls; });
    Wait(0.9);
    EXPECT_TRUE(waiting->loadObjects->Shown());
    // The spinner is an overlay and does not become the current board.
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::level);
    Wait(0.2);
    EXPECT_FALSE(waiting->loadObjects->Shown());

    // A duration of 0 means no end: the spinner stays and this second callback does not run.
    waiting->Show(0, [&] { ++calls; });
    Wait(1);
    EXPECT_TRUE(waiting->loadObjects->Shown());
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonBoards, OfABurstOfHintsTwoRiseAndFade) {
    const auto hints = HintBoxWnd::Instance();
    // Sent within one frame, five hints leave just 2 and 3 in view, 50 units apart.
    for (const char* message : {"1", "2", "3", "4", "5"}) hints->ShowMessage(message);
    Wait(0.7);
    EXPECT_THAT(Probe::VisibleTexts(), ElementsAre("2", "3"));
    EXPECT_NEAR(CanvasRect::Of(hints->mContainer->Child(0)).Position().y, 100, 0.1);
    EXPECT_NEAR(CanvasRect::Of(hints->mContainer->Child(1)).Position().y, 50, 0.1);
    Wait(1.5);
    // Faded hints are removed from the container, not merely made invisible.
    EXPECT_THAT(hints->mContainer->Children(), IsEmpty());
}

TEST_F(CommonBoards, APopupTakesItsBackgroundWithIt) {
    struct Offer : Popup<Offer> {};
    Object& layer = LayerOf(UiLayer::Popups);
    kit::Stack().With<Offer>().BuildUnder(layer);
    Offer::Instance()->Show();
    // The background is inserted as the first child, in front of the popup in child order.
    EXPECT_EQ(layer.Child(0).name, "PopupBackground");
    Offer::Instance()->Hide();
    Wait(0.6);
    // After the closing animation both the popup and its background have left the layer.
    EXPECT_THAT(layer.Children(), IsEmpty());
}

}  // namespace
}  // namespace fivelane
