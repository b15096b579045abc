#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 character at the start of `text` by its
// lead and continuation bytes, or 1 when the bytes there form none, so a
// refused character is stepped over whole. Overlong forms and surrogates pass
// here; the converters refuse them.
std::size_t Utf8SequenceLength(std::string_view text);

// Whether `text` is the start of a character cut off by the end of the text.
bool IsCutUtf8Sequence(std::string_view text);
