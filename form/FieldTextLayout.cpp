/*
 * Writes the digits into a local buffer, in exponential or plain form by the first digit's power
 * of ten, and hands the finished characters to a FieldText.
 */
#include "form/FieldTextLayout.h"

#include <cstdlib>
#include <cstring>

FieldText LayOutFieldText(bool negative, const DecimalDigits& d, int precision) {
  // Writes are unchecked: with at most 17 digits the longest text is 24 characters.
  char chars[FieldText::kCapacity + 1];
  char* out = chars;
  auto copyDigits = [&](int from, int to) {  // digits [from, to), zeros past the last
    for (int i = from; i < to; ++i) *out++ = i < d.count ? d.digits[static_cast<std::size_t>(i)] : '0';
  };
  if (negative) *out++ = '-';
  const int x = d.exponent;

  if (x < -4 || x >= precision) {
    *out++ = d.digits[0];
    if (d.count > 1) {
      *out++ = '.';
      copyDigits(1, d.count);
    }
    const int magnitude = std::abs(x);  // at most 324
    *out++ = 'e';
    *out++ = x < 0 ? '-' : '+';
    *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
  } else if (x >= 0) {
    // Digits 16 with x = 3 run out after two places and are filled up to 1600.
    copyDigits(0, x + 1);
    if (d.count > x + 1) {
      *out++ = '.';
      copyDigits(x + 1, d.count);
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    // For 0.0016, x = -3 puts two zeros before the digits 16.
    std::memset(out, '0', static_cast<std::size_t>(-x - 1));
    out += -x - 1;
    copyDigits(0, d.count);
  }
  FieldText text;
  text.append({chars, static_cast<std::size_t>(out - chars)});
  return text;
}
