#include "platform/Cp936.h"

#include "platform/Utf8Sequence.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage = 936;
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Windows gives code page 936's user-defined areas the private-use characters;
// POSIX systems hold them no characters at all, and so does the program.
bool IsPrivateUse(wchar_t c) { return c >= 0xE000 && c <= 0xF8FF; }

// One character from `from` to `to` through UTF-16, appended to `out`; false
// when either code page refuses it, or code page 936 would take a stand-in.
bool AppendConverted(std::string& out, std::string_view character, UINT from, UINT to) {
  wchar_t wide[2];
  const int wideLength = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, character.data(),
                                             static_cast<int>(character.size()), wide, 2);
  if (wideLength <= 0 || IsPrivateUse(wide[0])) return false;
  char bytes[4];
  BOOL usedDefault = FALSE;
  const bool toCodePage = to == kCodePage;
  const int length = WideCharToMultiByte(to, toCodePage ? WC_NO_BEST_FIT_CHARS : 0, wide, wideLength, bytes,
                                         sizeof bytes, nullptr, toCodePage ? &usedDefault : nullptr);
  if (length <= 0 || usedDefault) return false;
  out.append(bytes, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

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
    if (!AppendConverted(out, rest.substr(0, length), CP_UTF8, kCodePage)) out += '?';
    at += length;
  }
  return out;
}

std::string Cp936ToUtf8(std::string_view cp936) {
  std::string out;
  std::size_t at = 0;
  while (at < cp936.size()) {
    if (IsAscii(cp936[at])) {
      out += cp936[at++];
      continue;
    }
    const bool lead = IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(cp936[at])) != 0;
    if (lead && at + 1 == cp936.size()) {
      out += kReplacement;  // cut off in a character
      break;
    }
    // A lead byte whose pair the code page refuses stands for itself alone.
    if (lead && AppendConverted(out, cp936.substr(at, 2), kCodePage, CP_UTF8)) {
      at += 2;
      continue;
    }
    if (!AppendConverted(out, cp936.substr(at, 1), kCodePage, CP_UTF8)) out += kReplacement;
    ++at;
  }
  return out;
}
