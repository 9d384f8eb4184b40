#pragma once

// The whole widget kit, for layout files. docs/widgets.md is its guide.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/InputField.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Displays.h"
#include "ui/kit/Inputs.h"
#include "ui/kit/Lists.h"
#include "ui/kit/Motion.h"
#include "ui/kit/Pages.h"
#include "ui/localization/LocalizationText.h"
#include "ui/widgets/Visibility.h"
