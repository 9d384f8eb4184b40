/*
 * Plays a test clip in a loop and turns its playback time into the height of a falling line, so
 * that the player can line up what is seen with what is heard. `AdjusctMusicWnd` starts and stops
 * the panel, and `CalibrationPanel::OnFrame` reads the clock, places the line and the target, then
 * hands over to the panel's own `OnLineMoved`. The edited offset lives in `delay` and reaches
 * storage only through `TimingOffset::Save`.
 */
#include "screens/settings/Calibration.h"

#include "audio/playback/SoundManager.h"
#include "core/util/Vibration.h"
#include "engine/Input.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/sound/BuiltInClips.h"
#include "run/level/MenuMusic.h"
#include "screens/settings/TimingOffset.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr std::string_view TestClip = "Audio/calibration";
/// Where the clip has its big beat; see content/sounds.txt.
constexpr float BeatTime = 2;
constexpr float RestSeconds = 1;
/// The slider panel's block stands this long after its `defaultTime`.
constexpr float BlockLead = 1.333f;
constexpr int HitBuzzMs = 45;

}  // namespace

void CalibrationPanel::OnCreate() {
    audioSource = GetObject().Add<AudioSource>(BuiltInClip(TestClip));
    clipLen = audioSource->Clip()->Length();
}

// The call to `UpdateDelayByValue` is virtual, so the slider panel also moves its slider to the
// saved offset. The tap mark of an earlier visit is hidden.
void CalibrationPanel::WndStart() {
    UpdateDelayByValue(TimingOffset::Saved());
    preLine->GetObject().SetActive(false);
    StartMusic();
}

void CalibrationPanel::StartMusic() {
    audioSource->PlayDelayed(RestSeconds);
    playing = true;
}

// Clearing `playing` matters as much as stopping the source: otherwise `OnFrame` would find it
// silent and start the loop again.
void CalibrationPanel::Stop() {
    audioSource->Stop();
    playing = false;
}

void CalibrationPanel::Close() { WindowManager::Instance()->SwitchBoard(WndName::settings); }

void CalibrationPanel::UpdateDelayByValue(float seconds) {
    delay = TimingOffset::Rounded(seconds);
    delayText->SetText(TimingOffset::Text(delay));
}

void CalibrationPanel::UpdateClickLine(float nowClipTime) {
    preLine->GetObject().SetActive(true);
    // Rounds the tap like an offset, so the mark sits exactly where a step can bring the target.
    // With `defaultTime` 2, a tap at 1.9 gives the offset 0.1 and a mark at 1.9, where the target
    // stands once `delay` is 0.1.
    Hang(*preLine, (defaultTime - TimingOffset::Rounded(defaultTime - nowClipTime)) / clipLen);
}

void CalibrationPanel::OnFrame() {
    if (!playing) return;
    if (!audioSource->IsPlaying()) StartMusic();
    // The clock that a run follows. Counting frames would put the mixer's latency into the offset.
    timeCount = audioSource->Time();
    Hang(*line, timeCount / clipLen);
    Hang(*content, TargetDepth());
    OnLineMoved();
}

void CalibrationPanel::Hang(CanvasRect& part, float depth) const {
    part.SetPosition({0, -depth * viewport->Size().y});
}

void MusicAdjustmentBlock::OnCreate() { m_img->SetEnabled(false); }

void MusicAdjustmentBlock::Reshow() {
    m_img->SetEnabled(true);
    m_hited = false;
}

// `m_hited` starts out true, so nothing bursts before the first `Reshow`; after that, the exchange
// lets one call through.
void MusicAdjustmentBlock::Hit() {
    if (std::exchange(m_hited, true)) return;
    m_img->SetEnabled(false);
    if (SoundManager::Instance()->vibrate_on) Vibration::Vibrate(HitBuzzMs);
    onHit.Raise();
}

PlovexMusicAdjustmentPanel::PlovexMusicAdjustmentPanel() : CalibrationPanel(BeatTime - BlockLead) {}

void PlovexMusicAdjustmentPanel::OnCreate() {
    CalibrationPanel::OnCreate();
    delaySlider->onValueChanged.Subscribe(*this, &PlovexMusicAdjustmentPanel::OnSlider);
}

void PlovexMusicAdjustmentPanel::OnSlider(float value) { UpdateDelayByValue(value + TimingOffset::Least); }

void PlovexMusicAdjustmentPanel::UpdateDelayByValue(float seconds) {
    CalibrationPanel::UpdateDelayByValue(std::clamp(seconds, TimingOffset::Least, TimingOffset::Greatest));
    // Read back from the rounded `delay`, so the handle snaps to the stored steps. `Notify::No`
    // keeps this from calling `OnSlider` again.
    delaySlider->SetValue(delay - TimingOffset::Least, Notify::No);
}

float PlovexMusicAdjustmentPanel::TargetDepth() const { return (defaultTime - delay + BlockLead) / clipLen; }

void PlovexMusicAdjustmentPanel::OnLineMoved() {
    if (timeCount <= 0) m_MusicAdjustmentBlock->Reshow();
    if (timeCount / clipLen >= TargetDepth()) m_MusicAdjustmentBlock->Hit();
}

void PlovexMusicAdjustmentPanel::OnSave() {
    TimingOffset::Save(delay);
    Close();
}

void PlovexMusicAdjustmentPanel::OnSetDefault() {
    TimingOffset::Save(0);
    Close();
}

AdjustMusicCom::AdjustMusicCom() : CalibrationPanel(BeatTime) {}

float AdjustMusicCom::TargetDepth() const {
    constexpr float highest = 0.17f, lowest = 0.84f;
    // Limits only where the ring is drawn; `delay` itself may go on past the point where the ring
    // stops moving.
    return std::clamp((defaultTime - delay) / clipLen, highest, lowest);
}

void AdjustMusicCom::OnLineMoved() {
    // A tap leaves a mark but does not change the offset; only the step buttons do.
    if (Input::PointerPressed() && !Pointer::Selected()) UpdateClickLine(timeCount);
}

void AdjustMusicCom::Close() {
    TimingOffset::Save(delay);
    CalibrationPanel::Close();
}

void AdjusctMusicWnd::OnShow() {
    GlobalFunc::StopBackMusic();
    panel->WndStart();
}

void AdjusctMusicWnd::OnHide() {
    panel->Stop();
    GlobalFunc::PlayBackMusic();
}

}  // namespace fivelane
