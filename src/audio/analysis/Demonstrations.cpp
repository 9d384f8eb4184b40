/*
 * Shows two ways to use an analysis: polling the analyser each frame to draw a graph, and
 * subscribing to a provider's events to pulse markers.
 */
#include "audio/analysis/Demonstrations.h"

#include "audio/analysis/DebugLines.h"
#include "engine/Random.h"

namespace fivelane {
namespace {

constexpr int GraphFrames = 100;

void Pulse(Object& marker) { marker.transform.SetLocalScale(Random::Value()); }

}  // namespace

void DataController::OnStart() {
    graph = AddMesh(GetObject(), "Graph", nullptr, materials::Translucent());
    analyzer = GetObject().GetOrAdd<SongAnalyzer>();
    // Subscribed before the clip is handed over, so that a signal raised during that call is not
    // missed.
    analyzer->OnReadyToPlay.Subscribe(*this, [this] { analyzer->Play(); });
    analyzer->NewSong(clip);
}

void DataController::OnFrame() {
    if (!analyzer->songLoaded()) return;
    // Starting at the current frame makes the graph scroll: what plays now is at the left edge,
    // and 100 frames show about 3.3 seconds.
    DebugLines lines(analyzer->currentFrame, GraphFrames);
    lines.DrawCurve(analyzer->low().magnitude, colors::White).DrawOnsets(analyzer->low());
    graph->mesh =
        lines.DrawDebugLines(analyzer->beatTracker()).DrawDebugLines(analyzer->segmenter()).ToMesh();
}

void EventsController::OnCreate() {
    auto& events = GetObject().GetOrAdd<AnalysisEventProvider>();
    events.onNewSong.Subscribe(
        *this, [this](const std::string&, int) { GetObject().Require<SongAnalyzer>().Play(); });
    events.onBeat.Subscribe(*this, [this](Beat) { Pulse(*beatMarker); });
    events.onSubBeat.Subscribe(*this, [this](Beat, int quarter) {
        if (quarter % 2 == 0) Pulse(*halfBeatMarker);
    });
}

void Line::Init(Color color, float opacity) {
    // The colour fades to black as the alpha goes to 1: at 50 percent, an alpha of 0 becomes 0.5.
    const float share = opacity / 100;
    GetObject().Require<MeshRenderer>().tint = {color.r * share, color.g * share, color.b * share,
                                                1 - (1 - color.a) * share};
    GetTransform().SetLocalScale({0.5f, 10, 0.5f});
}

}  // namespace fivelane
