#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A message's pattern with its values put in: each "%s" takes the next value,
// "%2$s" the second (so a translation may order them as its language does),
// "%%" is a percent sign. The patterns are the catalogue's, checked by msgfmt
// as C formats; a placeholder without a value is left out.
std::string FilledText(std::string_view pattern, std::initializer_list<std::string_view> values);

// The same, appended to `text`: no string of its own for a message worded
// once for every refused record.
void AppendFilledText(std::string& text, std::string_view pattern, std::initializer_list<std::string_view> values);

// A pattern of one placeholder filled with `text` itself, in place.
void FillAround(std::string& text, std::string_view pattern);
