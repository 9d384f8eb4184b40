#pragma once

#include "engine/scene/Object.h"
#include "platform/outside/AdService.h"

namespace fivelane {

class Button;
class Text;

/// The plain page that stands in for the screens of an ad service that has none of its own. It follows the
/// service frame by frame, so it also works while the ad has stopped game time.
class AdPlaceholder : public Component {
public:
    Ref<Object> page;
    /// What the page holds; one of them shows.
    Ref<Button> AdBody;
    Ref<Text> debugText;
    Ref<Object> consentBody;
    Ref<Button> AdCloseBtn;

private:
    void OnCreate() override;
    void OnFrame() override;

    platform::AdService::Page shown = platform::AdService::Page::None;
};

/// Adds it to the UI root.
void AddAdPlaceholder();

}  // namespace fivelane
