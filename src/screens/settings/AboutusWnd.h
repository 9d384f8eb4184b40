#pragma once

#include <string>

#include "engine/canvas/Controls.h"
#include "ui/windows/CommonBoards.h"

namespace fivelane {

/// "Version 1.0", in the current language.
std::string VersionText();

/// The version, the credits, the terms and the privacy policy.
class AboutusWnd : public Window<AboutusWnd> {
public:
    /// The terms of service.
    Ref<Button> FuWuTiaoKuanBtn, closeTeam;
    Ref<GuiRectAnim> team;
    /// The privacy policy.
    Ref<Button> YinSiZhengCeBtn, closeTiaoyue;
    Ref<GuiRectAnim> tiaoYue;
    /// Shown only where the ad service must ask for consent.
    Ref<Button> ResetConsentBtn;
    Ref<Object> loading;
    Ref<Text> Version;

    WndName Name() const override { return WndName::aboutus; }
    void RefreshVersion();
    void FuWuTiaoKuanFuc() { team->Show(); }
    void YinSiZhengCeFuc() { tiaoYue->Show(); }
    /// Asks for consent again, with a spinner until that is over or has taken too long.
    void ResetConsent();

private:
    bool OnInit() override;
    void OnPrepare() override;

    Routine WaitForConsent();
};

class AboutWnd : public ShellWnd<AboutWnd, WndName::about> {};

}  // namespace fivelane
