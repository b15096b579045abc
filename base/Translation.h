#pragma once

#include <string_view>

// The batch tool's texts in the user's language: its usage, its diagnostics and
// the system's error words, looked up by their English text in the catalogue
// compiled from po/ (the domain korvale-batch). One file for each system:
// glibc's gettext on POSIX (base/posix/Translation.cpp), the catalogue built
// into the program on Windows (base/windows/Translation.cpp). Until
// ChooseLanguage has run, and for a text the catalogue lacks, the English text.

namespace os {

// Once, first thing in main, before any thread starts: the user's language,
// from LANGUAGE, LC_ALL, LC_MESSAGES and LANG on POSIX, the user's UI language
// on Windows. Only messages follow it: numbers keep the C library's own form.
void ChooseLanguage();

}  // namespace os

// The text in the chosen language; `english` when it has no translation.
const char* Translated(const char* english);
// The same for a text that may not end in a NUL: a view of the translation,
// or `english` itself.
std::string_view Translated(std::string_view english);

// Marks a text for the catalogue where it is written, to be translated where
// it is used.
constexpr const char* TextToTranslate(const char* english) { return english; }
