#pragma once

#include "platform/Types.h"

// A printer made in the Wine prefix a test runs in: Wine's PostScript driver
// with an A4 printer description (600 dots an inch, 5 mm margins), on the
// FILE: port, the default printer. A document on it goes to the file its
// DOCINFO names.
inline constexpr wchar_t kWineFilePrinter[] = L"Korvale File Printer";

// False when the spooler would not take the driver or the printer.
bool InstallWineFilePrinter();
