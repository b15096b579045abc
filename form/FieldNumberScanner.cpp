#include "form/FieldNumberScanner.h"

#include "form/FieldCharClasses.h"

#include <algorithm>

namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }

}  // namespace

ScannedNumber ScanFieldNumber(std::string_view text, std::size_t pos) {
  ScannedNumber number;
  number.end = pos;
  const std::size_t size = text.size();
  auto digitsFrom = [&](std::size_t i) {
    while (i < size && IsDecimalDigit(text[i])) ++i;
    return i;
  };

  std::size_t i = pos;
  while (i < size && IsScannerSpace(text[i])) ++i;
  bool negative = false;
  if (i < size && IsSign(text[i])) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t unsignedBegin = i;
  const std::size_t integerEnd = digitsFrom(i);
  std::string_view integerDigits = text.substr(i, integerEnd - i);
  i = integerEnd;
  std::string_view fractionDigits;
  if (i < size && text[i] == '.') {
    const std::size_t fractionEnd = digitsFrom(i + 1);
    fractionDigits = text.substr(i + 1, fractionEnd - i - 1);
    i = fractionEnd;
  }
  if (integerDigits.empty() && fractionDigits.empty()) return number;  // no number: end stays at pos

  number.found = true;
  number.negative = negative;
  number.integerDigits = integerDigits;
  number.fractionDigits = fractionDigits;

  // An exponent letter counts only when a digit follows it, after an optional sign.
  if (i < size && IsExponentLetter(text[i])) {
    std::size_t j = i + 1;
    bool exponentNegative = false;
    if (j < size && IsSign(text[j])) {
      exponentNegative = text[j] == '-';
      ++j;
    }
    if (j < size && IsDecimalDigit(text[j])) {
      int exponent = 0;
      for (; j < size && IsDecimalDigit(text[j]); ++j) {
        if (exponent < kFieldExponentCap) exponent = std::min(exponent * 10 + (text[j] - '0'), kFieldExponentCap);
      }
      number.exponent = exponentNegative ? -exponent : exponent;
      number.standardSpelling = (text[i] == 'e' || text[i] == 'E') && exponent < kFieldExponentCap;
      i = j;
    }
  }
  number.unsignedText = text.substr(unsignedBegin, i - unsignedBegin);
  number.end = i;
  return number;
}
