#pragma once

#include <string>
#include <vector>

#include "ui/localization/LanguageItems.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// Lists the languages by their own names. Choosing one returns to the settings.
class LanguageWnd : public Window<LanguageWnd> {
public:
    /// One for each of `Languages`, in that order.
    std::vector<Ref<UILanguageItem>> languageItems;

    WndName Name() const override { return WndName::languages; }
    void ButtonsChangeLanguage(std::string_view nativeName);

private:
    bool OnInit() override;
    void OnShow() override { UpdateBoard(); }

    void HandleLanguageChanged(const std::string& newLangName);
    void UpdateBoard();
};

}  // namespace fivelane
