#include "form/ParseFieldNumber.h"

#include "form/FieldCharClasses.h"
#include "form/FieldNumberScanner.h"
#include "form/FieldNumberValue.h"

std::optional<double> ParseFieldNumber(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size && IsFieldBlank(text[i])) ++i;
  // Zero is taken only from a text that visibly starts with the digit zero.
  const bool startsWithZero = i < size && text[i] == '0';

  const ScannedNumber number = ScanFieldNumber(text, i);
  const double value = FieldNumberValue(number);
  if (value == 0.0 && !startsWithZero) return std::nullopt;

  i = number.end;
  while (i < size && IsFieldBlank(text[i])) ++i;
  if (i != size) return std::nullopt;
  return value == 0.0 ? 0.0 : value;  // an accepted zero is +0
}
