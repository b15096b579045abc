#pragma once

#include <string>
#include <string_view>

// Between the framework's UTF-8 paths and Windows' UTF-16 ones, by the
// system's converter; an ill-formed sequence becomes U+FFFD either way.
std::wstring Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::wstring_view utf16);
