#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Between UTF-8 (the framework's paths, the batch tool's texts) and Windows'
// UTF-16, by the system's converter.

// Leniently: an ill-formed sequence becomes U+FFFD either way.
std::wstring Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::wstring_view utf16);

// Strictly: false, with `utf16` empty, when `utf8` is not UTF-8 (which no name
// of a file is).
bool StrictUtf8ToUtf16(std::string_view utf8, std::wstring& utf16);

// Leniently into a buffer the caller has, allocating nothing (for what must
// still work when memory has run out): the units or bytes written, 0 when
// they do not fit. UTF-8 takes at most three bytes for each UTF-16 unit, and
// UTF-16 at most one unit for each byte of UTF-8.
std::size_t Utf8ToUtf16(std::string_view utf8, wchar_t* utf16, std::size_t capacity);
std::size_t Utf16ToUtf8(std::wstring_view utf16, char* utf8, std::size_t capacity);
