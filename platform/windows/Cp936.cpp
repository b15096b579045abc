#include "platform/Cp936.h"

#include "base/Utf8.h"
#include "base/windows/Utf16.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage = 936;
constexpr wchar_t kReplacement = 0xFFFD;

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Windows gives code page 936's user-defined areas the private-use characters;
// POSIX systems hold them no characters at all, and so does the program.
bool IsPrivateUse(wchar_t c) { return c >= 0xE000 && c <= 0xF8FF; }

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One character of code page 936 (one or two bytes) appended to `out`; false
// when the code page refuses it.
bool AppendCodePageCharacter(std::wstring& out, std::string_view character) {
  wchar_t wide[2];
  const int length = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, character.data(),
                                         static_cast<int>(character.size()), wide, 2);
  if (length != 1 || IsPrivateUse(wide[0])) return false;
  out += wide[0];
  return true;
}

// One UTF-16 character (a surrogate pair is one) appended to `out` in code
// page 936; false when it has none there, or would take a stand-in.
bool AppendUtf16Character(std::string& out, std::wstring_view character) {
  if (IsPrivateUse(character[0])) return false;
  char bytes[4];
  BOOL usedDefault = FALSE;
  const int length =
      WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, character.data(), static_cast<int>(character.size()), bytes,
                          sizeof bytes, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return false;
  out.append(bytes, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

std::wstring Cp936ToUtf16(std::string_view cp936) {
  std::wstring out;
  out.reserve(cp936.size());
  std::size_t at = 0;
  while (at < cp936.size()) {
    if (IsAscii(cp936[at])) {
      out += static_cast<wchar_t>(cp936[at++]);
      continue;
    }
    const bool lead = IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(cp936[at])) != 0;
    if (lead && at + 1 == cp936.size()) {
      out += kReplacement;  // cut off in a character
      break;
    }
    // A lead byte whose pair the code page refuses stands for itself alone.
    if (lead && AppendCodePageCharacter(out, cp936.substr(at, 2))) {
      at += 2;
      continue;
    }
    if (!AppendCodePageCharacter(out, cp936.substr(at, 1))) out += kReplacement;
    ++at;
  }
  return out;
}

std::string Utf16ToCp936(std::wstring_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  std::size_t at = 0;
  while (at < utf16.size()) {
    const wchar_t c = utf16[at];
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++at;
      continue;
    }
    const bool pair = IsHighSurrogate(c) && at + 1 < utf16.size() && IsLowSurrogate(utf16[at + 1]);
    const std::size_t length = pair ? 2 : 1;
    // A lone surrogate is no character: WideCharToMultiByte refuses it below.
    if (!AppendUtf16Character(out, utf16.substr(at, length))) out += '?';
    at += length;
  }
  return out;
}

std::string Utf8ToCp936(std::string_view utf8) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    if (IsAscii(utf8[at])) {
      out += utf8[at++];
      continue;
    }
    const std::string_view rest = utf8.substr(at);
    if (IsCutUtf8Sequence(rest)) {
      out += '?';
      break;
    }
    const std::size_t length = Utf8SequenceLength(rest);
    wchar_t wide[2];
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, rest.data(), static_cast<int>(length), wide, 2);
    if (wideLength <= 0 || !AppendUtf16Character(out, std::wstring_view(wide, static_cast<std::size_t>(wideLength))))
      out += '?';
    at += length;
  }
  return out;
}

std::string Cp936ToUtf8(std::string_view cp936) { return Utf16ToUtf8(Cp936ToUtf16(cp936)); }
