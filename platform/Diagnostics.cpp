#include "platform/Diagnostics.h"

#include "platform/ProgramDescription.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

bool AfxDiagnosticsEnabled() {
  static const bool enabled = [] {
#ifndef NDEBUG
    return true;
#else
    const std::string variable(AfxProgramDescription().diagnosticsVariable);
    const char* value = std::getenv(variable.c_str());
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
#endif
  }();
  return enabled;
}

void AfxDiagnostic(const char* format, ...) {
  if (!AfxDiagnosticsEnabled()) return;

  std::va_list args;
  va_start(args, format);
  std::va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length < 0) {
    va_end(args);
    return;
  }
  // Formatted whole first, so one diagnostic is one write and never interleaves.
  std::string line(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(line.data(), line.size(), format, args);
  va_end(args);
  line.back() = '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}
