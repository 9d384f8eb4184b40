#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace fivelane {

/// The look of the home screen's tab bar. Where a tab leads is bound to its button separately.
class Bottom : public Component {
public:
    /// Each tab has the children "Select" and "UnSelect"; the second holds its button.
    std::vector<Ref<Object>> itemContent;

    /// Marks `tab` as the selected one, silently.
    void Select(const Object& tab);

private:
    void OnStart() override;
    void OnTabTapped(const Object& tab);
};

}  // namespace fivelane
