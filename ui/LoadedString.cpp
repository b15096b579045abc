/*
 * Copies a string-table entry out of a CString into a std::string.
 */
#include "ui/LoadedString.h"

#include "platform/CString.h"

#include <string_view>

std::string LoadedString(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(std::string_view(text));
}
