/*
 * Runs the waiting spinner, the rising hint messages and the shop's scroll easing. Hints wait in a
 * queue that OnFrame empties one at a time, pushing older lines up before it spawns the next. Each
 * line's tween ends by destroying its object, so dead entries are swept from the list before it is
 * used.
 */
#include "ui/windows/CommonBoards.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"

namespace fivelane {
namespace {

constexpr std::size_t MaxMessages = 2;
constexpr float SecondsBetweenLines = 0.3f;
constexpr float LineStep = 50;
constexpr float RiseSeconds = 0.15f, HoldSeconds = 1, FadeSeconds = 0.5f, PushOutSeconds = 0.3f;

/// Adds to the line's height, so that rises which overlap add up.
Tween Rise(Object& line) {
    return tween::Progress(line, RiseSeconds, [&line, done = 0.0f](float share) mutable {
        CanvasRect& rect = CanvasRect::Of(line);
        // Only the share gained since the last step is added: shares of 0.4 and then 1 add 20 and
        // then 30, making one LineStep of 50.
        rect.SetPosition(rect.Position() + Vec2{0, LineStep * (share - std::exchange(done, share))});
    });
}

Tween FadeTo(Object& line, float alpha, float seconds) {
    auto& group = line.GetOrAdd<CanvasGroup>();
    return tween::To(
        line, alpha, seconds, [&group] { return group.alpha; }, [&group](float to) { group.alpha = to; });
}

}  // namespace

void WaitingWnd::Show(float waitingTime, std::function<void()> callback) {
    Show();
    if (waitingTime <= 0) return;
    After(waitingTime, [this, callback = std::move(callback)] {
        // The callback runs while the spinner is still up, and hiding follows even when there is
        // no callback.
        if (callback) callback();
        Hide();
    });
}

void WaitingWnd::Hide() {
    if (loadObjects) loadObjects->Hide();
}

void HintBoxWnd::ShowMessage(std::string message) {
    // The queue can reach three before this refuses more, and OnFrame then drops the oldest. Of
    // five messages sent in one frame, the second and third are shown.
    if (waiting.size() > MaxMessages) return;
    std::erase_if(lines, [](const Line& line) { return !line.object; });
    // With no line on screen there is nothing to keep a distance from, so the next message need
    // not wait.
    if (lines.empty()) secondsToNextLine = 0;
    waiting.push_back(std::move(message));
}

void HintBoxWnd::OnFrame() {
    if (waiting.empty()) return;
    while (waiting.size() > MaxMessages) waiting.pop_front();
    if (secondsToNextLine > 0) {
        secondsToNextLine -= Time::Delta();
        return;
    }
    secondsToNextLine = SecondsBetweenLines;
    PushLinesUp();
    SpawnLine(std::move(waiting.front()));
    waiting.pop_front();
}

void HintBoxWnd::PushLinesUp() {
    std::erase_if(lines, [](const Line& line) { return !line.object; });
    for (std::size_t age = 0; age < lines.size(); ++age) {
        Object& line = *lines[age].object;
        Rise(line);
        if (age < MaxMessages) continue;
        // The line's own sequence also drives its alpha and destroys it, so it must stop before
        // the quicker fade takes over.
        lines[age].life.Stop();
        lines[age].life = FadeTo(line, 0, PushOutSeconds).OnComplete([&line] { line.Destroy(); });
    }
}

void HintBoxWnd::SpawnLine(std::string message) {
    Object& line = mMessagePrefab(*mContainer);
    Control("Content", line)->Require<Text>().SetText(std::move(message));
    line.GetOrAdd<CanvasGroup>().alpha = 0;
    const Tween life = tween::Sequence(line)
                           .Then(FadeTo(line, 1, RiseSeconds))
                           .With(Rise(line))
                           .Hold(HoldSeconds)
                           .Then(FadeTo(line, 0, FadeSeconds))
                           .ThenCall([&line] { line.Destroy(); });
    // Goes in at the front because PushLinesUp uses the index as the line's age.
    lines.insert(lines.begin(), {line, life});
}

Routine ShopWnd::LerpPosition(Vec3 target) {
    constexpr float Rate = 4, Arrived = 1;
    while (!Input::PointerPressed()) {
        Transform& scroller = scrollerTrans->transform;
        // Each step covers only a fraction of the remaining gap, 8% in a frame of 0.02 seconds, so
        // snapping within one unit is what ends the loop.
        const bool arrived = glm::distance(scroller.LocalPosition(), target) <= Arrived;
        scroller.SetLocalPosition(arrived ? target
                                          : Lerp(scroller.LocalPosition(), target, Time::Delta() * Rate));
        if (arrived) break;
        co_await NextFrame();
    }
}

}  // namespace fivelane
