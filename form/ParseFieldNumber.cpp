/*
 * Scans a field's text once and lets the acceptance step turn the scan into a value or a NaN for
 * refusal. The write-back reading uses the same scan again to avoid formatting where it can.
 */
#include "form/ParseFieldNumber.h"

#include "form/FieldNumberAcceptance.h"
#include "form/ShortFieldText.h"
#include "form/WrittenFieldText.h"

#include <cstddef>

double FieldNumberOrNaN(std::string_view text) {
  const std::size_t first = AfterLeadingBlanks(text);
  return AcceptedFieldNumber(text, first, ScanFieldNumber(text, first));
}

bool ParseShownFieldNumber(std::string_view text, FieldKind kind, double& value, std::string_view& shown,
                           FieldText& storage) {
  const std::size_t first = AfterLeadingBlanks(text);
  const ScannedNumber number = ScanFieldNumber(text, first);
  const double accepted = AcceptedFieldNumber(text, first, number);
  // A refusal leaves value, shown and storage untouched.
  if (std::isnan(accepted)) return false;
  value = accepted;
  const int precision = FieldPrecision(kind);
  if (IsWrittenFieldText(number, text, precision)) {
    // Here shown views the caller's text, otherwise storage, so whichever it views must outlive
    // it.
    shown = text;
    return true;
  }
  if (std::optional<FieldText> written = ShortFieldTextWrittenForm(number, kind)) storage = *written;
  else storage = FormatFieldNumber(AsFieldHolds(kind, accepted), precision);  // the diameter as its field holds it
  shown = storage.view();
  return true;
}
