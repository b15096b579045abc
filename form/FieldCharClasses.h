#pragma once

// The byte classes of field texts. They are fixed: no locale is consulted, and
// bytes from 0x80 up (and NUL) belong to no class.

// Skipped around a field's number by the acceptance test.
constexpr bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }

// Skipped by the number scanner before the number.
constexpr bool IsScannerSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
