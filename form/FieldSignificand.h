#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A number's significant digits as 0.d1 d2 ... dn x 10^exponent, with neither
// d1 nor dn zero. The digits are `head` followed by `tail` (the scanned text's
// point may split them); both empty when every digit of the mantissa is zero.
struct Significand {
  std::string_view head;
  std::string_view tail;
  std::int64_t exponent = 0;

  bool isZero() const { return head.empty(); }
  std::size_t size() const { return head.size() + tail.size(); }
  // The power of ten of d1.
  std::int64_t power() const { return exponent - 1; }
  char operator[](std::size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
};
