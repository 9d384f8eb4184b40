#pragma once

#include <vector>

#include "ui/windows/Window.h"

namespace fivelane {

class Button;
class Image;
class Slider;
class Text;

/// A loading board at its plainest: a plane that fades, and the progress.
class LoadingWnd2 : public IWindow {
public:
    /// Turns with the progress, `rotateSpeed` times as fast, up to `rotationAt100Percent` degrees.
    struct RotatingPart {
        Ref<Object> object;
        float rotateSpeed = 1, rotationAt100Percent = 0;
    };

    Ref<Image> whitePlaneImage;
    /// The group that holds `loadingFillImage`.
    Ref<Object> loadingObject;
    Ref<Image> loadingFillImage;
    Ref<Text> loadingProgressTxt;
    std::vector<RotatingPart> rotateTrans;

    WndName Name() const override { return WndName::loading; }

    using IWindow::Hide;
    using IWindow::Show;
    /// Fades the plane in to `alpha`. Both take the fade's speed in whole fades a second.
    void Show(float fadeSpeed, float alpha);
    void Hide(float fadeSpeed);
    void ShowImmediately();

    virtual void ShowProgress(float from0To1);
    void HideProgress();

protected:
    bool OnInit() override;
    void OnFrame() override;
    void DrawProgress(float from0To1);

    bool show = false;

private:
    float enabledAlpha = 1, speed = 2;
    float factor = 0;  ///< 0 hidden, 1 shown
};

/// The way out of a song that is slow to arrive.
class LoadingBack : public Component {
public:
    Ref<Button> BackBtn;

    /// Hides the button, and shows it after a while if the song is still loading then.
    void Restart();
    void HideBackBtn();

private:
    void OnCreate() override;
};

/// Covers the screen while a run is prepared, and tells which song it will be.
class LoadingWnd : public LoadingWnd2 {
public:
    static Ref<LoadingWnd> Instance() { return SceneInstance<LoadingWnd>(); }

    Ref<Slider> loadingSlider;
    Ref<Image> SongCover;
    Ref<Text> SongName, SongAuthor;
    Ref<Object> diyHead, coinLoadHead;
    Ref<LoadingBack> back;

    using IWindow::Hide;
    void Hide(float fadeSpeed);
    /// For a DIY song, right after the switch to this board.
    void SetDIYLoading();
    void ShowProgress(float from0To1) override;

private:
    bool OnInit() override;
    void OnShow() override;
    void OnHide() override;

    /// Shows that head alone; none for an empty one.
    void ShowHead(Ref<Object> head);
    void ShowSongHead();
};

/// "89 %", rounded up.
std::string ProgressText(float from0To1);

void AddLoadingBoard();

}  // namespace fivelane
