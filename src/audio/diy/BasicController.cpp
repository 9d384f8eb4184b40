#include "audio/diy/BasicController.h"

#include "audio/analysis/SongAnalyzer.h"
#include "audio/diy/DIYChartSettings.h"
#include "audio/diy/DIYNotesWriter.h"
#include "audio/diy/DIYSoundAsset.h"
#include "core/framework/Seams.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr float ShortestSongSeconds = 30;
constexpr float ToastSeconds = 2;
// A chart with fewer notes and cups than one in this many seconds has found no beat to play to.
constexpr float MostSecondsPerNote = 5;
constexpr char GenerateRoutine[] = "Generate";

}  // namespace

bool BasicController::HasPlayableLength(const AudioClip& clip) {
    return clip.Length() > ShortestSongSeconds && clip.Length() < LongestSongSeconds;
}

void BasicController::OnCreate() {
    songAnalyzer = GetObject().GetOrAdd<SongAnalyzer>();
    songAnalyzer->OnReadyToPlay.Subscribe(*this, &BasicController::OnReadyToPlay);
}

// The work cannot go on without frames, and whoever waits for it must not be left waiting.
void BasicController::OnDisable() {
    if (!IsWorking()) return;
    StopRoutine(GenerateRoutine);
    songAnalyzer->NewSong(nullptr);
    Finish(ChartOutcome::NotWritten);
}

void BasicController::SetAudioClip(AudioClipPtr clip) {
    StopRoutine(GenerateRoutine);
    DIYNotesWriter::State().isWriting = true;
    outcome = ChartOutcome::None;
    audioClip = std::move(clip);
    if (!Live()) return Finish(ChartOutcome::NotWritten);
    songAnalyzer->NewSong(audioClip);
    if (!audioClip) Finish(ChartOutcome::NotWritten);
}

void BasicController::OnReadyToPlay() {
    if (IsWorking()) RestartRoutine(GenerateRoutine, Generate());
}

Routine BasicController::Generate() {
    const ChartRules::ClipSize size{AnalysisSamples(*audioClip), audioClip->Length()};
    ChartRows& rows = timePointConfigList;
    rows.clear();
    cupTime.clear();
    noteCount = 0;
    Log::Info("Charting {}: {} s, {} samples", audioClip->name, size.seconds, size.samples);
    // What the analysis heard of a file that failed part-way is partly silence, which is no chart of it.
    if (audioClip->ReadFailed()) co_return Finish(ChartOutcome::Unreadable);
    if (size.seconds < ShortestSongSeconds) {
        Notices::Instance().Toast("over_30_seconds_1", ToastSeconds, false);
        co_return Finish(ChartOutcome::TooShort);
    }

    const int noteRank = DIYChartSettings::Instance().diyNoteRank;
    rows = ChartRules::PlaceNotes(songAnalyzer->all(), size, noteRank, Random::Source());
    if (rows.empty()) co_return Finish(ChartOutcome::NoNotes);
    co_await NextFrame();

    ChartRules::PlaceDoors(rows, size.seconds, Random::Source());
    co_await NextFrame();

    cupTime = ChartRules::PlaceCups(rows, size.seconds);
    noteCount = static_cast<int>(rows.size() - cupTime.size());
    Log::Info("Charted {} notes and {} cups", noteCount, cupTime.size());
    const auto takes = std::ranges::count_if(rows, [](const noteStruct& row) { return !row.IsDoor(); });
    if (static_cast<float>(takes) < size.seconds / MostSecondsPerNote) {
        co_return Finish(ChartOutcome::NoNotes);
    }
    // Each row goes where its sound is heard, not where the analysis noticed it.
    for (noteStruct& row : rows) row.StartTime -= AnalysisLatencyMs;
    for (int& cup : cupTime) cup -= AnalysisLatencyMs;
    co_await NextFrame();

    if (!DIYNotesWriter::write(audioClip->name, rows, NoteDataManager::Instance().DIYNotePath)) {
        co_return Finish(ChartOutcome::NotWritten);
    }
    DIYSoundAsset::Instance().SetDIYAudioClip(audioClip);
    Finish(ChartOutcome::Written);
}

void BasicController::Finish(ChartOutcome result) {
    outcome = result;
    audioClip = nullptr;
    if (result != ChartOutcome::Written) OnFailed.Raise(result);
}

}  // namespace fivelane
