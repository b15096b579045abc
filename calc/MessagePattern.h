#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

// A pure part's message kept as its English pattern and the values to put in,
// so that a caller with a message catalogue translates the pattern whole and
// then fills it. The placeholders are the catalogue's C formats: "%s" takes
// the next value, "%2$s" the second (a translation orders them as its
// language does), "%%" is a percent sign.

// Marks an English pattern where a pure part writes it: tools/update-catalogue
// gives it to xgettext as a keyword. The text is translated where it is shown.
constexpr const char* PatternToTranslate(const char* english) { return english; }

// A pattern's translation: takes the English pattern, gives the pattern to
// fill (the English one when there is none).
using PatternTranslation = std::function<std::string_view(const char* english)>;

// `pattern` with `values` put in; a placeholder without a value is left out,
// and a value is never read as a pattern.
std::string FilledPattern(std::string_view pattern, std::span<const std::string> values);
