#include "form/ParseFieldNumber.h"

#include "form/FieldNumberScanner.h"
#include "form/FieldNumberValue.h"

std::optional<double> ParseScannedFieldNumber(std::string_view text, std::size_t first) {
  const ScannedNumber number = ScanFieldNumber(text, first);
  return AcceptFieldNumber(text, first, {FieldNumberValue(number), number.end});
}
