#include "ui/localization/LocalizationText.h"

#include <algorithm>

#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"
#include "engine/canvas/Text.h"
#include "engine/render/WorldText.h"
#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

struct GroupedLabels {
    std::vector<Ref<LocalizationText>> all;
};

/// The factor that brings `length` down to `limit`; 1 when it fits or there is no limit.
float GetTargetScale(float length, float limit) { return limit > 0 && length > limit ? limit / length : 1; }

}  // namespace

void LocalizationText::OnCreate() {
    if (!initiated) Refresh();
}

bool LocalizationText::Init() {
    if (initiated) return true;
    const auto* text = GetObject().Get<Text>();
    const auto* worldText = GetObject().Get<WorldText>();
    if (!text && !worldText) {
        Log::Error("1{}", GetObject().name);
        return false;
    }
    initiated = true;
    baseSize = text ? text->FontSize() : worldText->size;
    if (CurrentPlatform().device.IsIos() && !ios_key.empty()) key = ios_key;
    LanguageManager::LanguageChanged().Subscribe(*this, [this](const std::string&) { Refresh(); });
    return true;
}

void LocalizationText::Refresh() {
    if (!Init() || key.empty()) return;
    std::string text = LanguageManager::GetString(key, textToReplace, textToInsert, textFormatting);
    if (text.empty()) return Log::Warning("[LocalizationText] Missing translation key: {}", key);
    // The order stays logical: lines must be broken before each is reordered, and the layout does both.
    if (LanguageManager::rightToLeft()) text.insert(0, Utf8::Encode({&Bidi::RightToLeftMark, 1}));
    Display(std::move(text));
}

void LocalizationText::Refresh(std::vector<std::string> values) {
    textToInsert = std::move(values);
    Refresh();
}

void LocalizationText::SetKey(std::string newKey, std::vector<std::string> values,
                              std::vector<std::string> placeholders) {
    Init();
    key = std::move(newKey);
    textToReplace = std::move(placeholders);
    Refresh(std::move(values));
}

void LocalizationText::Display(std::string text) {
    if (auto* label = GetObject().Get<Text>()) {
        label->SetText(std::move(text));
        groupSizeOwed = true;
        return;
    }
    auto& sign = GetObject().Require<WorldText>();
    const Vec2 size = MeasureText(text, {.font = sign.font, .size = baseSize});
    const Vec2 box = Vec2{width, height} * (1 - 2 * margin);
    sign.size = baseSize * std::min(GetTargetScale(size.x, box.x), GetTargetScale(size.y, box.y));
    sign.text = std::move(text);
}

void LocalizationText::OnLateFrame() {
    if (!std::exchange(groupSizeOwed, false) || tag.empty() || !GetObject().Get<Text>()) return;
    auto& labels = PerLaunch<GroupedLabels>().all;
    std::erase_if(labels,
                  [this](const Ref<LocalizationText>& label) { return !label || label.Get() == this; });
    labels.emplace_back(this);
    RefreshSizeForGroup(tag);
}

void LocalizationText::RefreshSizeForGroup(std::string_view tag) {
    std::vector<Text*> group;
    for (const Ref<LocalizationText>& label : PerLaunch<GroupedLabels>().all) {
        if (!label || label->tag != tag) continue;
        group.push_back(&label->GetObject().Require<Text>());
        group.back()->SetFontSize(label->baseSize);
    }
    float cap = Unbounded;
    for (const Text* text : group) {
        if (text->GetObject().ActiveInScene()) cap = std::min(cap, text->Fitted().fontSize);
    }
    for (Text* text : group) text->SetFontSize(std::min(text->FontSize(), cap));
}

Vec2 TextGetSize::GetSize() const {
    const auto* text = GetObject().Get<Text>();
    if (!text) return {0, 0};
    const Vec2 box = CanvasRect::Of(GetObject()).Size();
    return {text->ContentWidth(), std::min(text->ContentHeight(box.x), box.y)};
}

void GlobalFunc::SetLanguageKeyByGo(std::string key, Ref<Object> object) {
    if (!object) return Log::Error("gameobject is null");
    auto* label = object->Get<LocalizationText>();
    if (!label) return Log::Error("{}gameobject LocalzationText is null", object->name);
    label->SetKey(std::move(key), label->textToInsert, label->textToReplace);
}

}  // namespace fivelane
