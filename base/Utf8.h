#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One reader of UTF-8, used two ways.
//
// Strictly, byte by byte, so that a sequence may be split across chunks of a
// stream (the batch tool's input): overlong forms, surrogates and code points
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
bool IsWellFormedUtf8(std::string_view text);

// Leniently, character by character, for converters that replace what they
// refuse rather than stop (the framework's code page 936):
//
// The length of the UTF-8 character at the start of `text` by its lead and
// continuation bytes, or 1 when the bytes there form none, so a refused
// character is stepped over whole. Overlong forms and surrogates pass here;
// the converters refuse them.
std::size_t Utf8SequenceLength(std::string_view text);

// Whether `text` is the start of a character cut off by the end of the text.
bool IsCutUtf8Sequence(std::string_view text);

// How many bytes of `text` end on a whole character: all but a character cut
// off by its end, which is left for the text that follows.
std::size_t WholeUtf8Prefix(std::string_view text);
