#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>

// A text in code page 936, as the framework's string routines hand it out.
class CString {
public:
  CString() = default;
  explicit CString(std::string_view text) : text_(text) {}

  // Loads string `id` of the program's string table; FALSE (and empty) when absent.
  BOOL LoadString(UINT id);

  bool IsEmpty() const { return text_.empty(); }
  operator std::string_view() const { return text_; }

private:
  std::string text_;
};
