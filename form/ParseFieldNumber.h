#pragma once

#include "form/FieldCharClasses.h"
#include "form/ReadCommonFieldNumber.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The acceptance test on a number read from the text: zero only from a text that
// visibly starts with the digit zero (at `first`, after the leading blanks), and
// nothing but blanks after the number. An accepted zero is +0.
inline std::optional<double> AcceptFieldNumber(std::string_view text, std::size_t first, FieldNumberRead read) {
  if (read.value == 0.0) {
    if (first == text.size() || text[first] != '0') return std::nullopt;
    read.value = 0.0;
  }
  std::size_t i = read.end;
  while (i < text.size() && IsFieldBlank(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  return read.value;
}

// ParseFieldNumber for the texts that the common reading leaves: the full field
// scanner from `first`, the position after the leading blanks.
std::optional<double> ParseScannedFieldNumber(std::string_view text, std::size_t first);

// The number a calculator field's text stands for, or nothing when the field
// refuses the text. The text is code page 936 bytes; it is looked at whole.
// An accepted value is finite or an infinity, never a NaN or a subnormal.
// Inline, as every field read and every batch cell goes through it.
inline std::optional<double> ParseFieldNumber(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsFieldBlank(text[first])) ++first;
  FieldNumberRead read;
  if (!ReadCommonFieldNumber(text, first, read)) return ParseScannedFieldNumber(text, first);
  return AcceptFieldNumber(text, first, read);
}
