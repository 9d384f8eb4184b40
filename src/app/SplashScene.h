#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace fivelane {

class CanvasGroup;
class Slider;
class Text;

/// Brings the game up behind the splash picture, loads the home scene, and sends a new player, or one who
/// comes back on a later day, straight into a song.
class SplashScene : public Component {
public:
    static constexpr char SceneName[] = "Splash";

    Ref<CanvasGroup> splashRoot;
    Ref<Slider> loadingSlider;
    Ref<Text> loadingText;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Start()); }
    void OnDestroy() override { PrintRecordStartupTime("LoadingFinish"); }

    Routine Start();
    /// Advances the bar until `resourcesReported`, and clears that; or, with a `patience` in seconds of the
    /// game's real time, until then at the latest.
    Routine WaitForResources(double patience = std::numeric_limits<double>::infinity());
    Routine LoadMenuScene();
    Routine EnterGuideSong();
    Routine WaitOpenAd();

    void AdvanceBar(float amount);
    void FadeOut(float delay);
    void PrintRecordStartupTime(std::string_view step);

    bool resourcesReported = false;
    int waitnum = 0;  ///< waiting frames that have advanced the bar
    double lastRecordStartupTime = 0;
};

void RegisterSplashScene();

}  // namespace fivelane
