/*
 * Tells phones from pads by shape first and by diagonal second.
 */
#include "services/analytics/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>

namespace fivelane::DeviceTypeChecker {

float DeviceDiagonalSizeInInches(int width, int height, float dpi) {
    return std::hypot(static_cast<float>(width) / dpi, static_cast<float>(height) / dpi);
}

ENUM_Device_Type GetDeviceType(int width, int height, float dpi) {
    constexpr float LargestPhone = 6.5f;  // inches
    // 2400 x 1080 is a phone at any dpi, since 2400 >= 2160. 2048 x 1536 is not tall, and at 264
    // dpi its diagonal is about 9.7 inches: a pad.
    const bool tall = std::max(width, height) >= 2 * std::min(width, height);
    const bool phone = tall || DeviceDiagonalSizeInInches(width, height, dpi) <= LargestPhone;
    return phone ? ENUM_Device_Type::Phone : ENUM_Device_Type::Pad;
}

}  // namespace fivelane::DeviceTypeChecker
