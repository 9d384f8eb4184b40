/*
 * Keeps labels worded in the current language and sized to their space. `Refresh` fetches the text
 * for the key and hands it to `Display`, and it runs again at each language change once `Init` has
 * subscribed. A `WorldText` is fitted to its box at once. A canvas label only notes that its
 * group's size is owed, and `OnLateFrame` settles that for all labels with the same tag, found
 * through a list they share.
 */
#include "ui/localization/LocalizationText.h"

#include <algorithm>

#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"
#include "engine/canvas/Text.h"
#include "engine/render/WorldText.h"
#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"
#include "ui/localization/FontManager.h"

namespace fivelane {
namespace {

// The tagged canvas labels that have taken part in sizing. An entry may outlive its label, so
// users check each one before using it.
struct GroupedLabels {
    std::vector<Ref<LocalizationText>> all;
};

/// The width and height of the least box that holds the renderer's mesh and the origin of `space`.
Vec2 LocalExtent(const MeshRenderer& renderer, const Transform& space) {
    // Both corners start at the origin, which is why it is always inside: vertices from x = 2 to x
    // = 6 give a width of 6, not 4.
    Vec2 min{}, max{};
    if (!renderer.mesh) return {};
    for (const MeshVertex& vertex : renderer.mesh->Vertices()) {
        const Vec2 point = space.ToLocal(renderer.GetTransform().ToWorld(vertex.position));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return max - min;
}

}  // namespace

void LocalizationText::OnCreate() {
    // A `SetKey` or `Refresh` that came before creation has already done this.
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
    // Read once, before anything here resizes the text. Read later, it would take a shrunken size
    // for the full one.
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
    // Comes first because `Init` may put `ios_key` in place of `key`. Run later, from `Refresh`,
    // it would overwrite the key given here.
    Init();
    key = std::move(newKey);
    textToReplace = std::move(placeholders);
    Refresh(std::move(values));
}

void LocalizationText::Display(std::string text) {
    if (auto* label = GetObject().Get<Text>()) {
        if (const auto forced = FontManager::Instance().ForceFont) {
            TextStyle style = label->Style();
            style.font = *forced;
            // Counted from `baseSize`, not from the present size, so repeated refreshes do not
            // multiply the scale: 40 at a scale of 0.9 gives 36 each time.
            style.size = baseSize * FontManager::Instance().GetFontSpecificScale(*forced);
            label->SetStyle(style);
        }
        label->SetText(std::move(text));
        groupSizeOwed = true;
        return;
    }
    auto& sign = GetObject().Require<WorldText>();
    sign.text = std::move(text);
    Fit(sign);
}

Vec2 LocalizationText::WorldBox() const {
    const auto& renderer = boundingRendererForTextMesh;
    // The margin comes off both sides: a width of 10 with a margin of 0.1 leaves 8. A side that
    // ends at 0 or less counts as unlimited, so a margin of 0.5 or more lifts the limit.
    const Vec2 box =
        (renderer ? LocalExtent(*renderer, GetTransform()) : Vec2{width, height}) * (1 - 2 * margin);
    return {box.x > 0 ? box.x : Unbounded, box.y > 0 ? box.y : Unbounded};
}

void LocalizationText::Fit(WorldText& sign) const {
    // Fitting goes by whole sizes, so it is done in hundredths of the full size.
    constexpr float Full = 100;
    // The box grows by the same factor as the text. With a base size of 4 and a box 8 wide,
    // fitting happens at size 100 in a width of 200.
    const Vec2 box = WorldBox() * (Full / baseSize);
    const TextFormat format{.font = sign.font, .size = Full, .maxWidth = wrapsWorldText ? box.x : Unbounded};
    const float fitted = FittingFontSize(sign.text, format, box);
    sign.size = baseSize * fitted / Full;
    // The wrapping width in units of the font size. In that example a fitted size of 50 gives a
    // sign size of 2 and a wrap of 200 / 50 = 4, and 4 times 2 is the box's 8 again.
    sign.wrapEms = format.maxWidth / fitted;
}

void LocalizationText::OnLateFrame() {
    // The exchange clears the debt even when the label has no tag, so a tag set afterwards counts
    // only from the next refresh or enabling.
    if (!std::exchange(groupSizeOwed, false) || tag.empty() || !GetObject().Get<Text>()) return;
    auto& labels = PerLaunch<GroupedLabels>().all;
    // Drops dead entries and this label's own, so that the append below leaves it in the list
    // once.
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
        // Back to full size before measuring. Measured from an earlier cap, a group could shrink
        // but never grow again when its texts get shorter.
        group.back()->SetFontSize(label->baseSize);
    }
    float cap = Unbounded;
    for (const Text* text : group) {
        // Hidden labels do not hold the others down, but the last loop gives them the cap too. If
        // two labels of size 40 fit at 40 and 30, both get 30, while one with a base size of 24
        // keeps it.
        if (text->GetObject().ActiveInScene()) cap = std::min(cap, text->Fitted().fontSize);
    }
    for (Text* text : group) text->SetFontSize(std::min(text->FontSize(), cap));
}

Vec2 TextGetSize::GetSize() const {
    const auto* text = GetObject().Get<Text>();
    if (!text) return {0, 0};
    const Vec2 box = CanvasRect::Of(GetObject()).Size();
    // The height depends on where lines wrap, so it is measured at the width of the rectangle.
    return {text->ContentWidth(), std::min(text->ContentHeight(box.x), box.y)};
}

void GlobalFunc::SetLanguageKeyByGo(std::string key, Ref<Object> object) {
    if (!object) return Log::Error("gameobject is null");
    auto* label = object->Get<LocalizationText>();
    if (!label) return Log::Error("{}gameobject LocalzationText is null", object->name);
    // Hands the label its own values and placeholders back, since the defaults of `SetKey` would
    // clear them.
    label->SetKey(std::move(key), label->textToInsert, label->textToReplace);
}

}  // namespace fivelane
