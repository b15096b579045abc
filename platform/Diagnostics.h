#pragma once

// The diagnostic output: one English line per call on standard error, written
// only in a debug build or when the program's diagnostics variable
// (AfxProgramDescription().diagnosticsVariable) is set to a non-empty value
// other than "0". Users never see it.
[[gnu::format(printf, 1, 2)]] void AfxDiagnostic(const char* format, ...);

bool AfxDiagnosticsEnabled();
