/*
 * Checks how the window manager switches boards: the order of hooks, the stack behind the back
 * button, dialogs over pages, delays, and the panels' slides. Boards is a fixture that registers
 * small boards whose hooks write to a journal kept per launch. Each has one panel named after it,
 * so tests can find it by name and see whether it is shown or can be tapped. Slides take time, so
 * tests wait before they look at the final state.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Probe.h"
#include "support/BakedContent.h"
#include "support/LaunchTest.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/UiSeams.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

using enum WndName;
using testing::ElementsAre;

using Journal = std::vector<std::string>;

/// Notes each hook, with the current board and whether its own panel is shown at that moment.
template <WndName Id>
class NotingBoard : public Window<NotingBoard<Id>> {
public:
    Ref<GuiRectAnim> panel;

    WndName Name() const override { return Id; }

private:
    // Reads the panel, so it has to be assigned before the first hook runs.
    void Note(std::string_view hook) const {
        PerLaunch<Journal>().push_back(fmt::format("{}.{} at {}{}", NameOf(Id), hook,
                                                   NameOf(GameStatus::Instance().CurrentBoard()),
                                                   panel->Shown() ? ", shown" : ""));
    }
    void OnHide() override { Note("hide"); }
    void OnLeave(WndName to) override { Note(fmt::format("leave({})", NameOf(to))); }
    void OnPrepare() override { Note("prepare"); }
    void OnArrive() override { Note("arrive"); }
    void OnShow() override { Note("show"); }
};

class Boards : public LaunchTest {
protected:
    Boards() {
        onLaunch = [this] {
            LoadBakedContent();
            InstallUiSeams();
            // Holds the boards back until their panels are assigned at the end of Add.
            const BuildScope whole;
            manager = BuildUiRoot(NewObject());
            Add<level>(), Add<settings>(), Add<languages>(), Add<gameplay>();
            Add<continuePanel>(UiLayer::Dialogs), Add<gameRevive>(UiLayer::Dialogs);
        };
    }

    template <WndName Id>
    static void Add(UiLayer layer = UiLayer::Pages) {
        auto& board = AddBoard<NotingBoard<Id>>(layer);
        Object& panel = CanvasRect::AddChild(board.GetObject(), std::string(NameOf(Id))).GetObject();
        // The button makes the panel a control, which the tests on taps look for.
        panel.Add<Button>();
        board.panel = AddPanel(board, panel, Slide::FromBottom);
    }

    // Relies on the board having at least one registered panel; Add gives it exactly one.
    Object& PanelOf(WndName board) const { return manager->Board(board)->guiRectAnims.front()->GetObject(); }

    // Returns the visible boards in the fixed order of the list below, not in the order they were
    // opened. The languages board is not looked at.
    std::vector<WndName> VisibleAfterSwitchTo(WndName board) {
        manager->SwitchBoard(board);
        // Long enough for a leaving panel to finish its slide and become inactive.
        Wait(0.5);
        std::vector<WndName> visible{level, continuePanel, gameplay, gameRevive, settings};
        std::erase_if(visible, [this](WndName each) { return !PanelOf(each).Active(); });
        return visible;
    }

    Ref<WindowManager> manager;
};

TEST_F(Boards, ASwitchRunsTheHooksInOrder) {
    manager->SwitchBoard(settings);
    PerLaunch<Journal>().clear();
    // Switching to the board that is already current must run no hooks, so the journal starts with
    // the switch to level.
    manager->SwitchBoard(settings);
    NotingBoard<level>::Instance()->Show();
    EXPECT_THAT(
        PerLaunch<Journal>(),
        ElementsAre("settings.hide at settings, shown", "settings.leave(level) at settings, shown",
                    "level.prepare at level", "level.arrive at level, shown", "level.show at level, shown"));
    EXPECT_EQ(manager->eventPageId, "main");
}

TEST_F(Boards, TheStackLeadsBackAndRestartsAtABoardItHolds) {
    manager->SwitchBoard(settings);
    manager->BackBoard();
    EXPECT_EQ(manager->currentBoard, settings) << "the song list was never switched to";
    // With nothing to go back to, BackOrHome opens level, which lands on the stack above settings.
    manager->BackOrHome();
    manager->SwitchBoard(languages);
    manager->SwitchBoard(continuePanel);
    manager->BackBoard();
    EXPECT_THAT(manager->OpenBoards(), ElementsAre(settings, level, languages));
    // The stack already holds level, so it is cut down to level alone, and settings below it goes
    // too.
    manager->SwitchBoard(level);
    EXPECT_THAT(manager->OpenBoards(), ElementsAre(level));

    expectedFaults = 1;
    // No such board was added: the switch is refused with a fault and the current board stays.
    manager->SwitchBoard(about);
    EXPECT_EQ(manager->currentBoard, level);
}

TEST_F(Boards, ADialogLeavesThePageButNotAnotherDialog) {
    EXPECT_THAT(VisibleAfterSwitchTo(level), ElementsAre(level));
    EXPECT_THAT(VisibleAfterSwitchTo(continuePanel), ElementsAre(level, continuePanel));
    // The second dialog replaces the first, while the page beneath both remains.
    EXPECT_THAT(VisibleAfterSwitchTo(gameRevive), ElementsAre(level, gameRevive));
    EXPECT_THAT(VisibleAfterSwitchTo(settings), ElementsAre(settings));
    EXPECT_THAT(VisibleAfterSwitchTo(gameplay), ElementsAre()) << "it shows its own panels";
}

TEST_F(Boards, DelayedSwitches) {
    manager->SwitchBoard(settings, 1);
    // An immediate switch does not cancel the delayed one, which later replaces the dialog on the
    // stack.
    manager->SwitchBoard(continuePanel);
    Wait(1.1);
    EXPECT_THAT(manager->OpenBoards(), ElementsAre(settings));

    const auto board = NotingBoard<languages>::Instance();
    board->Show(1);
    Wait(0.8);
    // Asking again restarts the delay: 1.6 seconds after the first call only 0.8 have passed since
    // the second, so nothing has changed yet.
    board->Show(1);
    Wait(0.8);
    EXPECT_EQ(manager->currentBoard, settings);
    Wait(0.3);
    EXPECT_EQ(manager->currentBoard, languages);
}

TEST_F(Boards, PanelsSlideInRealTimeAndTakeNoTapsWhileLeaving) {
    Time::SetScale(0);
    const CanvasRect& rect = CanvasRect::Of(PanelOf(settings));
    manager->SwitchBoard(settings);
    // The panel starts more than a full reference height below its resting place, off the screen.
    EXPECT_LT(rect.Position().y, -Canvas::ReferenceSize.y);
    EXPECT_FALSE(Probe::PointOn("level"));
    Step(5);
    EXPECT_THAT(rect.Position().y, testing::AllOf(testing::Gt(-Canvas::ReferenceSize.y), testing::Lt(0)));

    manager->SwitchBoard(level);
    Step(2);
    // Returns in the middle of the slide out. The interrupted departure must not hide the panel
    // afterwards.
    manager->SwitchBoard(settings);
    Wait(0.5);
    EXPECT_EQ(rect.Position(), Vec2(0));
    EXPECT_TRUE(Probe::PointOn("settings"));
}

TEST_F(Boards, AShowWaitsForItsDelay) {
    auto& panel = PanelOf(settings).Require<GuiRectAnim>();
    panel.delayTime = 1;
    panel.Show();
    // Show has been called but its delay has not run out, so this is still the hidden position.
    const Vec2 hidden = CanvasRect::Of(panel.GetObject()).Position();
    Wait(0.9);
    EXPECT_EQ(CanvasRect::Of(panel.GetObject()).Position(), hidden);
    Wait(0.6);
    EXPECT_EQ(CanvasRect::Of(panel.GetObject()).Position(), Vec2(0));
}

TEST_F(Boards, ControlsAreFoundInAnyCase) {
    const auto board = NotingBoard<settings>::Instance();
    EXPECT_EQ(board->Control("SETTINGS").Get(), &PanelOf(settings));
    // Settings was never opened, so its panel is hidden: the default search finds it, and the
    // search with false does not.
    EXPECT_FALSE(board->Control("settings", false));
    EXPECT_FALSE(NotingBoard<about>::Instance());
}

}  // namespace
}  // namespace fivelane
