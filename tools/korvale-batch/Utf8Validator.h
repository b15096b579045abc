#pragma once

#include <cstdint>
#include <string_view>

// Checks a byte stream for well-formed UTF-8 one byte at a time, so a sequence
// may be split across input chunks. Overlong forms, surrogates and code points
// above U+10FFFF are refused.
class Utf8Validator {
public:
  // False when `byte` cannot continue the stream.
  bool Accept(std::uint8_t byte) {
    if (pending_ == 0) {
      if (byte < 0x80) return true;
      if (byte >= 0xC2 && byte <= 0xDF) return Expect(1, 0x80, 0xBF);
      if (byte == 0xE0) return Expect(2, 0xA0, 0xBF);
      if (byte == 0xED) return Expect(2, 0x80, 0x9F);
      if (byte >= 0xE1 && byte <= 0xEF) return Expect(2, 0x80, 0xBF);
      if (byte == 0xF0) return Expect(3, 0x90, 0xBF);
      if (byte >= 0xF1 && byte <= 0xF3) return Expect(3, 0x80, 0xBF);
      if (byte == 0xF4) return Expect(3, 0x80, 0x8F);
      return false;
    }
    if (byte < low_ || byte > high_) return false;
    --pending_;
    low_ = 0x80;
    high_ = 0xBF;
    return true;
  }

  // True when no multi-byte sequence is left open.
  bool AtBoundary() const { return pending_ == 0; }

private:
  bool Expect(int continuations, std::uint8_t low, std::uint8_t high) {
    pending_ = continuations;
    low_ = low;
    high_ = high;
    return true;
  }

  int pending_ = 0;
  std::uint8_t low_ = 0x80;
  std::uint8_t high_ = 0xBF;
};

// Whether all of `text` is well-formed UTF-8.
inline bool IsWellFormedUtf8(std::string_view text) {
  Utf8Validator utf8;
  for (const char c : text)
    if (!utf8.Accept(static_cast<std::uint8_t>(c))) return false;
  return utf8.AtBoundary();
}
