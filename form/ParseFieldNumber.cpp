#include "form/ParseFieldNumber.h"

#include "form/FieldCharClasses.h"
#include "form/FieldNumberScanner.h"
#include "form/FieldNumberShortcut.h"
#include "form/FieldNumberValue.h"

std::optional<double> ParseFieldNumber(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size && IsFieldBlank(text[i])) ++i;
  // Zero is taken only from a text that visibly starts with the digit zero.
  const bool startsWithZero = i < size && text[i] == '0';

  FieldNumberRead read;
  if (!ReadCommonFieldNumber(text, i, read)) {
    const ScannedNumber number = ScanFieldNumber(text, i);
    read = {FieldNumberValue(number), number.end};
  }
  if (read.value == 0.0 && !startsWithZero) return std::nullopt;

  i = read.end;
  while (i < size && IsFieldBlank(text[i])) ++i;
  if (i != size) return std::nullopt;
  return read.value == 0.0 ? 0.0 : read.value;  // an accepted zero is +0
}
