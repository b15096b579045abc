#pragma once

#include "platform/Types.h"

// Where TextOut's point lies on the text: one of left, right or centre, and
// one of top or bottom.
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_HORIZONTAL_MASK = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
