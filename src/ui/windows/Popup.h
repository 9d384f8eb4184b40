#pragma once

// Self-contained popups. The game's own go through the popup scheduler of the screens instead.

#include <any>
#include <vector>

#include "core/framework/MonoSingleton.h"
#include "core/framework/Vocabulary.h"
#include "engine/Color.h"
#include "ui/windows/Window.h"

namespace fivelane {

class Image;

class PopupBase : public Component {
public:
    Color backgroundColor = Color::Bytes(10, 10, 10).WithAlpha(0.6f);

    /// Darkens the popup's parent, just behind the popup.
    virtual void Show();
    /// Lifts the darkness, then destroys the popup.
    virtual void Hide();

private:
    void FadeBackground(float alpha, float seconds);

    Ref<Image> background;
};

/// A popup that is used once.
template <class T>
class Popup : public PopupBase {
public:
    static Ref<T> Instance() { return SceneInstance<T>(); }
};

/// One page of `PopNewWndByOrvane`.
class PopUnitModel : public Component {
public:
    bool showBanner = true;
    /// Its first child, unless set.
    Ref<Object> panel;

    void ShowPanel(const std::any& fromObj);
    void HidePanel();

protected:
    void OnStart() override;
    virtual void OnShow(const std::any& /*fromObj*/) {}
};

/// A short countdown before an interstitial. It is shown with the `AdType` to ask for, or else repeats the
/// last.
class Pop_AdiPage : public PopUnitModel {
public:
    Ref<Image> Img_Progress;
    float showTime = 0.5f;

private:
    void OnStart() override;
    void OnShow(const std::any& fromObj) override;
    Routine CountDown();

    AdType type{};
};

enum class PopWndStatByOrvane { Empty = -1, Pop_AdiPage = 0, Pop_Reward = 9999 };

/// Holds popup pages by `PopWndStatByOrvane`. Asking for one that it lacks does nothing.
class PopNewWndByOrvane : public MonoSingleton<PopNewWndByOrvane> {
public:
    std::vector<Ref<PopUnitModel>> popWnds;

    void ShowPopWnd(const std::any& fromObj, PopWndStatByOrvane stat);
    void HidePopWnd(PopWndStatByOrvane stat);
    void ShowPopWnd_AdiPage(AdType type) { ShowPopWnd(type, PopWndStatByOrvane::Pop_AdiPage); }

private:
    Ref<PopUnitModel> Page(PopWndStatByOrvane stat) const;
};

}  // namespace fivelane
