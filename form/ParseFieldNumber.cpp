#include "form/ParseFieldNumber.h"

#include "form/FieldNumberAcceptance.h"

#include <cstddef>

double FieldNumberOrNaN(std::string_view text) {
  const std::size_t first = AfterLeadingBlanks(text);
  return AcceptedFieldNumber(text, first, ScanFieldNumber(text, first));
}
