#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// A message kept as its English pattern and the values to put in, so that a
// caller with a message catalogue translates the pattern whole and then fills
// it. The placeholders are the catalogue's C formats, checked by msgfmt: "%s"
// takes the next value, "%2$s" the second (a translation orders them as its
// language does), "%%" is a percent sign. A placeholder without a value is
// left out, and a value is never read as a pattern.

// Marks an English pattern where a pure part writes it: tools/update-catalogue
// gives it to xgettext as a keyword. The text is translated where it is shown.
constexpr const char* PatternToTranslate(const char* english) { return english; }

// A pattern's translation: takes the English pattern, gives the pattern to
// fill (the English one when there is none).
using PatternTranslation = std::function<std::string_view(const char* english)>;

// `pattern` with `values` put in.
std::string FilledText(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string FilledText(std::string_view pattern, std::span<const std::string> values);

// The same, appended to `text`: no string of its own for a message worded
// once for every refused record.
void AppendFilledText(std::string& text, std::string_view pattern, std::initializer_list<std::string_view> values);

// A pattern of one placeholder filled with `text` itself, in place.
void FillAround(std::string& text, std::string_view pattern);
