#pragma once

#include "platform/Types.h"

// Where TextOut's point lies on the text: one of left, right or centre, and
// one of top or bottom.
PLATFORM_SYSTEM_CONSTANT(UINT, TA_LEFT, 0);
PLATFORM_SYSTEM_CONSTANT(UINT, TA_RIGHT, 2);
PLATFORM_SYSTEM_CONSTANT(UINT, TA_CENTER, 6);
PLATFORM_SYSTEM_CONSTANT(UINT, TA_TOP, 0);
PLATFORM_SYSTEM_CONSTANT(UINT, TA_BOTTOM, 8);
inline constexpr UINT TA_HORIZONTAL_MASK = 6;  // the bits of left, right and centre
