#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {

class MeshRenderer;
class WorldText;

/// Keeps the `Text` or `WorldText` on its object showing a key in the current language. A canvas text wraps
/// and shrinks to its rectangle by its own style.
class LocalizationText : public Component {
public:
    explicit LocalizationText(std::string key = {}, TextFormatting textFormatting = TextFormatting::None)
        : key(std::move(key)), textFormatting(textFormatting) {}

    /// While it is empty the label keeps the text it has.
    std::string key;
    TextFormatting textFormatting;
    /// Takes the place of `key` on iOS.
    std::string ios_key;
    /// Each value replaces the placeholder at its position; those left over are appended.
    std::vector<std::string> textToInsert, textToReplace;
    /// Canvas labels with one tag all take the size of the one that has to shrink most. Empty for no group.
    std::string tag;
    /// The box that a `WorldText` shrinks to, in its object's units; 0 for no limit.
    float width = 0, height = 0;
    /// When set, the box is this renderer's extent instead.
    Ref<MeshRenderer> boundingRendererForTextMesh;
    /// The share of that box kept free on each side.
    float margin = 0;
    bool wrapsWorldText = false;

    /// Takes effect at once, on an inactive object too.
    void Refresh();
    void Refresh(std::vector<std::string> values);
    void SetKey(std::string newKey, std::vector<std::string> values = {},
                std::vector<std::string> placeholders = {});

    /// A refreshed label does this for its group at the end of the frame, when the layout has settled.
    static void RefreshSizeForGroup(std::string_view tag);

private:
    void OnCreate() override;
    void OnEnable() override { groupSizeOwed = true; }
    void OnLateFrame() override;

    bool Init();
    void Display(std::string text);
    Vec2 WorldBox() const;
    void Fit(WorldText& sign) const;

    float baseSize = 0;  ///< the font size before any shrinking
    bool initiated = false;
    bool groupSizeOwed = false;
};

/// Measures the `Text` on its object.
class TextGetSize : public Component {
public:
    /// The width it would like, and its height up to that of its rectangle. Zero without a text.
    Vec2 GetSize() const;
};

namespace UILocalization {
/// The pattern of a countdown label. No language has any, so such a label stays empty.
inline std::string Name(std::string_view /*key*/) { return {}; }
}  // namespace UILocalization

namespace GlobalFunc {
/// Gives the label on `object` another key. Only logs when there is no such label.
void SetLanguageKeyByGo(std::string key, Ref<Object> object);
}  // namespace GlobalFunc

}  // namespace fivelane
