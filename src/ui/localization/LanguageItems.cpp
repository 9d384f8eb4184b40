/*
 * Two components for picking a language by hand. A row keeps the name it shows and passes it to
 * its callback when tapped, while the debug button steps through `Languages` and applies each
 * choice through `LanguageManager`.
 */
#include "ui/localization/LanguageItems.h"

#include "core/util/GameLog.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "platform/Log.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {

void UILanguageItem::OnCreate() {
    if (auto* button = GetObject().Get<Button>())
        button->onClick.Subscribe(*this, &UILanguageItem::OnClickItem);
}

void UILanguageItem::SetData(std::string nativeName) {
    data = std::move(nativeName);
    languageText->SetText(data);
}

void UILanguageItem::SetSelected(bool selected) {
    if (!selectedTag) return GameLog::Error("[LanguageItem] SelectedTag  Null");
    selectedTag->SetActive(selected);
}

void UILanguageItem::OnClickItem() {
    if (OnClickAction) OnClickAction(data);
}

void DebugLanguage::OnCreate() {
    switchObject->GetOrAdd<Button>().onClick.Subscribe(*this, &DebugLanguage::OnClickSwitch);
}

void DebugLanguage::OnEnable() {
    FreshData();
    // "Chinese" can be in use without being an entry of `Languages`, which gives -1. The old index
    // then stays, so that it remains a valid place.
    if (const int index = LanguageManager::GetLangIndex(LanguageManager::usedLanguage()); index >= 0)
        useIndex = index;
}

void DebugLanguage::FreshData() { showText->SetText(LanguageManager::usedLanguage()); }

void DebugLanguage::OnClickSwitch() {
    // Wraps round: of 17 languages, index 16 is followed by 0.
    useIndex = (useIndex + 1) % Languages.size();
    Log::Info("Debug Use Language Is {}", Languages[useIndex].name);
    LanguageManager::UseLanguage(Languages[useIndex].name);
    FreshData();
}

void DebugLanguage::OnDrag(const PointerEvent& event) {
    GetTransform().SetPosition({Canvas::Of(GetObject()).FromScreen(event.position), 0});
}

}  // namespace fivelane
