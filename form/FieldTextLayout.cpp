#include "form/FieldTextLayout.h"

#include <cstdlib>

FieldText LayOutFieldText(bool negative, const DecimalDigits& d, int precision) {
  FieldText text;
  if (negative) text.push_back('-');
  const int x = d.exponent;
  auto digit = [&](int i) { return i < d.count ? d.digits[static_cast<std::size_t>(i)] : '0'; };

  if (x < -4 || x >= precision) {
    text.push_back(d.digits[0]);
    if (d.count > 1) {
      text.push_back('.');
      for (int i = 1; i < d.count; ++i) text.push_back(digit(i));
    }
    text.push_back('e');
    text.push_back(x < 0 ? '-' : '+');
    const int magnitude = std::abs(x);  // at most 324
    text.push_back(static_cast<char>('0' + magnitude / 100));
    text.push_back(static_cast<char>('0' + magnitude / 10 % 10));
    text.push_back(static_cast<char>('0' + magnitude % 10));
  } else if (x >= 0) {
    for (int i = 0; i <= x; ++i) text.push_back(digit(i));
    if (d.count > x + 1) {
      text.push_back('.');
      for (int i = x + 1; i < d.count; ++i) text.push_back(digit(i));
    }
  } else {
    text.push_back('0');
    text.push_back('.');
    for (int i = 0; i < -x - 1; ++i) text.push_back('0');
    for (int i = 0; i < d.count; ++i) text.push_back(digit(i));
  }
  return text;
}
