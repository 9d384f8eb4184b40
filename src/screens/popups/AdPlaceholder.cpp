/*
 * Mirrors the ad service's current page by polling it each frame. The buttons only report taps to
 * the service, and the view changes once the service names another page.
 */
#include "screens/popups/AdPlaceholder.h"

#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "platform/outside/Outside.h"
#include "services/Services.h"

namespace fivelane {

void AdPlaceholder::OnCreate() {
    AdBody->onClick.Subscribe(*this, [] { OutsideServices().ads->ClickPage(); });
    AdCloseBtn->onClick.Subscribe(*this, [] { OutsideServices().ads->ClosePage(); });
}

void AdPlaceholder::OnFrame() {
    using enum platform::AdService::Page;
    const platform::AdService& ads = *OutsideServices().ads;
    // The work below runs only on a change of page, so the debug text is a snapshot from when its
    // page opened.
    if (shown == ads.ShownPage()) return;
    shown = ads.ShownPage();
    GetObject().SetSiblingIndex(GetObject().Parent()->ChildCount());  // over every other overlay
    page->SetActive(shown != None);
    AdBody->GetObject().SetActive(shown == Ad);
    consentBody->SetActive(shown == ConsentFlow);
    debugText->SetText(shown == DebugView ? ads.Describe() : "");
}

}  // namespace fivelane
