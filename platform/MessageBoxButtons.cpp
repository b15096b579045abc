#include "platform/MessageBoxButtons.h"

#include "platform/CommandIds.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kOk[] = {IDOK};
constexpr int kOkCancel[] = {IDOK, IDCANCEL};
constexpr int kAbortRetryIgnore[] = {IDABORT, IDRETRY, IDIGNORE};
constexpr int kYesNoCancel[] = {IDYES, IDNO, IDCANCEL};
constexpr int kYesNo[] = {IDYES, IDNO};
constexpr int kRetryCancel[] = {IDRETRY, IDCANCEL};

}  // namespace

std::span<const int> MessageBoxResults(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return kOkCancel;
    case MB_ABORTRETRYIGNORE: return kAbortRetryIgnore;
    case MB_YESNOCANCEL: return kYesNoCancel;
    case MB_YESNO: return kYesNo;
    case MB_RETRYCANCEL: return kRetryCancel;
    default: return kOk;
  }
}

int MessageBoxDefaultResult(UINT style) {
  const std::span<const int> results = MessageBoxResults(style);
  const std::size_t index = (style & MB_DEFMASK) >> 8;
  return results[index < results.size() ? index : 0];
}

int MessageBoxClosedResult(UINT style) {
  const std::span<const int> results = MessageBoxResults(style);
  if (std::find(results.begin(), results.end(), IDCANCEL) != results.end()) return IDCANCEL;
  return results.size() == 1 ? results.front() : IDCANCEL;
}
