// A frame of a page of song cards: drawn while it scrolls, and standing still undrawn.

#include <benchmark/benchmark.h>

#include "engine/PerLaunch.h"
#include "engine/canvas/Painter.h"
#include "engine/gpu/State.h"
#include "session/Session.h"
#include "session/TempFolder.h"
#include "ui/kit/Kit.h"

namespace fivelane::kit {
namespace {

// The list lives under the persistent scene, so the reference outlives this function. The session
// must have launched before the call.
RecyclingList& BuildSongPage() {
    const Node about = Column({}, Literal("", theme::Heading).AlignLeft().Ellipsis(),
                              Literal("Composer", theme::Caption).AlignLeft(), Row({}, Crowns()));
    const Node card = Card(Artwork(176, "rays"), Node(about).FillWidth(), IconButton("heart"),
                           ButtonOf(theme::Action, {Literal("PLAY")}));
    Ref<RecyclingList> list;
    Object& canvas = Scenes::Persistent().AddChild("Canvas").Add<Canvas>().GetObject();
    Page(Row({}, Counter("diamond"), Counter("crown")), List({}, {card}).Bind(list)).BuildUnder(canvas);
    // Each title follows from the index alone: row 7 reads "Song 7".
    list->fill = [](Object& cell, int index) {
        cell.GetInTree<Text>()->SetText("Song " + std::to_string(index));
    };
    list->Show(10'000);
    return *list;
}

void CanvasFrame(benchmark::State& state, bool scrolling) {
    const TempFolder folder;
    Session session;
    session.options.data = folder.Path();
    session.drawing = scrolling ? App::Drawing::On : App::Drawing::Off;
    session.Launch();
    ScrollView& scroll = BuildSongPage().Scroll();
    // Five frames pass before timing starts, so that building the page is not charged to the first
    // iteration.
    session.Step(5);
    for ([[maybe_unused]] const auto iteration : state) {
        // Moved before the step, so that this frame already shows the new position.
        if (scrolling) scroll.SetOffset(scroll.Offset() + 37);
        session.Step();
        // Without this wait, drawing still queued on the GPU could escape the iteration's time.
        if (scrolling) gpu::Finish();
    }
    state.counters["draws"] = PerLaunch<Painter>().DrawCount();
}

// Real time sets the iteration count, as waiting for the GPU may use little CPU time.
BENCHMARK_CAPTURE(CanvasFrame, Scrolling, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(CanvasFrame, StillUndrawn, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fivelane::kit
