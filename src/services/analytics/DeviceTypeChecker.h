#pragma once

#include "core/framework/NamedEnum.h"

namespace fivelane {

FIVELANE_NAMED_ENUM(ENUM_Device_Type, Pad, Phone)

namespace DeviceTypeChecker {

/// The sides are in pixels.
float DeviceDiagonalSizeInInches(int width, int height, float dpi);
ENUM_Device_Type GetDeviceType(int width, int height, float dpi);

}  // namespace DeviceTypeChecker
}  // namespace fivelane
