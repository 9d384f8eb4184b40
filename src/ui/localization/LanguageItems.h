#pragma once

#include <functional>
#include <string>

#include "engine/canvas/Pointer.h"

namespace fivelane {

class Text;

/// One row of the language board. A `Button` on its object reports taps to it.
class UILanguageItem : public Component {
public:
    Ref<Text> languageText;
    Ref<Object> selectedTag;
    /// Hears the row's `Data`.
    std::function<void(const std::string&)> OnClickAction;

    /// The language's native name.
    const std::string& Data() const { return data; }
    void SetData(std::string nativeName);
    void SetSelected(bool selected);
    void OnClickItem();

private:
    void OnCreate() override;

    std::string data;
};

/// A developer's button that steps through the languages, and can be dragged out of the way.
class DebugLanguage : public Component, public DragHandler {
public:
    /// Holds the `Button` that switches.
    Ref<Object> switchObject;
    Ref<Text> showText;

    void OnClickSwitch();
    void FreshData();
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    std::size_t useIndex = 0;
};

}  // namespace fivelane
