#pragma once

// The small boards that belong to no screen.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// A spinner that comes in over whatever board is current, without becoming current itself.
class WaitingWnd : public Window<WaitingWnd> {
public:
    Ref<GuiRectAnim> loadObjects;

    WndName Name() const override { return WndName::waiting; }
    void Show() override { loadObjects->Show(); }
    /// After `waitingTime` seconds, calls back and hides. With no time it stays, and never calls.
    void Show(float waitingTime, std::function<void()> callback);
    void Hide() override;
};

/// A short stack of messages that rise and fade.
class HintBoxWnd : public Window<HintBoxWnd> {
public:
    /// Builds one line under its argument: an object with a `Text` named "Content".
    std::function<Object&(Object& container)> mMessagePrefab;
    Ref<Object> mContainer;

    WndName Name() const override { return WndName::hintBox; }
    /// Of a burst of messages, only two are shown.
    void ShowMessage(std::string message);

private:
    struct Line {
        Ref<Object> object;
        Tween life;
    };

    void OnFrame() override;
    void PushLinesUp();
    void SpawnLine(std::string message);

    std::deque<std::string> waiting;
    std::vector<Line> lines;  ///< newest first
    float secondsToNextLine = 0;
};

template <class T, WndName Id>
class ShellWnd : public Window<T> {
public:
    WndName Name() const override { return Id; }
};

class GiftWnd : public ShellWnd<GiftWnd, WndName::gift> {};
class RateUsWnd : public ShellWnd<RateUsWnd, WndName::rateUs> {};
class ShareWnd : public ShellWnd<ShareWnd, WndName::share> {};

class ShopWnd : public ShellWnd<ShopWnd, WndName::shop> {
public:
    Ref<Object> scrollerTrans;

    /// Eases `scrollerTrans` to a local position, until the player touches the screen.
    Routine LerpPosition(Vec3 target);
};

}  // namespace fivelane
