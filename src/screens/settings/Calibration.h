#pragma once

// The board on which the player sets the timing offset, and the two panels that can fill it. Both loop a
// test clip while a line falls towards a target. Times are seconds.

#include "engine/canvas/Controls.h"
#include "engine/sound/AudioSource.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// What the two panels share. The line and the target hang from the top of `viewport`, whose height stands
/// for the length of the clip.
class CalibrationPanel : public Component {
public:
    Ref<Text> delayText;
    /// `content` holds the target. `preLine` marks the player's tap.
    Ref<CanvasRect> viewport, line, content, preLine;

    /// Starts the loop, with the saved offset.
    void WndStart();
    void Stop();
    /// Returns to the settings.
    virtual void Close();

    /// Sets the offset that puts the reference beat at this time of the clip.
    void UpdateDelay(float nowClipTime) { UpdateDelayByValue(defaultTime - nowClipTime); }
    void AddDelay(float seconds) { UpdateDelayByValue(delay + seconds); }
    virtual void UpdateDelayByValue(float seconds);
    void UpdateClickLine(float nowClipTime);
    /// Plays the clip from its start, after a rest.
    void StartMusic();

protected:
    explicit CalibrationPanel(float defaultTime) : defaultTime(defaultTime) {}

    void OnCreate() override;
    /// Every frame of the loop.
    virtual void OnLineMoved() = 0;
    /// How far down the viewport the target is, from 0 to 1.
    virtual float TargetDepth() const = 0;

    /// The time of the clip that the offset is measured from.
    const float defaultTime;
    /// The offset being edited.
    float delay = 0;
    float clipLen = 0;
    /// What is being heard of the clip; 0 during the rest.
    float timeCount = 0;

private:
    void OnFrame() override;
    void Hang(CanvasRect& part, float depth) const;

    Ref<AudioSource> audioSource;
    bool playing = false;
};

/// The slider panel's target, which bursts when the line reaches it.
class MusicAdjustmentBlock : public Component {
public:
    Ref<Image> m_img;
    Event<> onHit;

    void Reshow();
    /// Only the first hit after a `Reshow` counts.
    void Hit();

private:
    void OnCreate() override;

    bool m_hited = true;
};

/// The player slides until the block bursts on the beat. Only `OnSave` and `OnSetDefault` store anything.
class PlovexMusicAdjustmentPanel final : public CalibrationPanel {
public:
    PlovexMusicAdjustmentPanel();

    /// From 0 to 1.
    Ref<Slider> delaySlider;
    Ref<MusicAdjustmentBlock> m_MusicAdjustmentBlock;

    void UpdateDelayByValue(float seconds) override;
    void OnSave();
    void OnSetDefault();
    void OnCancel() { Close(); }

private:
    void OnCreate() override;
    void OnLineMoved() override;
    float TargetDepth() const override;
    void OnSlider(float value);
};

/// The player taps on the beat, and steps the target to the mark that the tap leaves. Closing it stores the
/// offset.
class AdjustMusicCom final : public CalibrationPanel {
public:
    AdjustMusicCom();

    void Close() override;

private:
    void OnLineMoved() override;
    float TargetDepth() const override;
};

class AdjusctMusicWnd : public Window<AdjusctMusicWnd> {
public:
    Ref<CalibrationPanel> panel;

    WndName Name() const override { return WndName::adjustMusic; }

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace fivelane
