#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 and the user interface's code page 936, by the
// operating system's own converter (iconv on POSIX systems, code page 936 of
// Windows). A character that code page 936 cannot hold becomes "?", and a byte
// sequence that is not valid in the source encoding becomes one replacement
// character ("?" or U+FFFD), so neither direction fails.
std::string Utf8ToCp936(std::string_view utf8);
std::string Cp936ToUtf8(std::string_view cp936);

#ifdef _WIN32
// Windows' own texts are UTF-16: the Win32 host converts at its edge, with the
// same rules ("?" for what code page 936 cannot hold, U+FFFD for bytes it
// refuses; a surrogate pair is one character, a lone surrogate none).
std::wstring Cp936ToUtf16(std::string_view cp936);
std::string Utf16ToCp936(std::wstring_view utf16);
#endif
