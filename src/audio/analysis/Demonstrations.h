#pragma once

// Small examples of listening to an analysis. No scene of the game holds them.

#include "audio/analysis/AnalysisEventProvider.h"
#include "audio/analysis/SongAnalyzer.h"
#include "engine/render/Renderer.h"

namespace fivelane {

/// Analyses a clip, plays it, and graphs what is coming in the low band.
class DataController : public Component {
public:
    explicit DataController(AudioClipPtr clip) : clip(std::move(clip)) {}

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    AudioClipPtr clip;
    Ref<SongAnalyzer> analyzer;
    Ref<MeshRenderer> graph;
};

/// Plays each new song of the analyser on its object, and pulses two objects in time with it.
class EventsController : public Component {
public:
    EventsController(Object& beatMarker, Object& halfBeatMarker)
        : beatMarker(beatMarker), halfBeatMarker(halfBeatMarker) {}

protected:
    void OnCreate() override;

private:
    Ref<Object> beatMarker;
    Ref<Object> halfBeatMarker;
};

/// An upright marker. Its object must have a `MeshRenderer`.
class Line : public Component {
public:
    /// `opacity` is a percentage.
    void Init(Color color, float opacity);
};

}  // namespace fivelane
