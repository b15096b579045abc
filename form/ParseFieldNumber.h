#pragma once

#include <optional>
#include <string_view>

// The number a calculator field's text stands for, or nothing when the field
// refuses the text. The text is code page 936 bytes; it is looked at whole.
// An accepted value is finite or an infinity, never a NaN or a subnormal.
std::optional<double> ParseFieldNumber(std::string_view text);
