#pragma once

#include "form/FieldNumberScanner.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A scanned mantissa and exponent as 0.d1 d2 d3 ... x 10^exponent with d1 not
// zero. The digits are `head` followed by `tail` (the scanned text's point
// may split them); both empty when every mantissa digit is zero.
struct Significand {
  std::string_view head;
  std::string_view tail;
  std::int64_t exponent = 0;

  bool isZero() const { return head.empty(); }
  std::size_t size() const { return head.size() + tail.size(); }
  char operator[](std::size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
};

Significand SignificandOf(const ScannedNumber& number);
