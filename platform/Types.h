#pragma once

#include <cstdint>
#include <type_traits>

// The plain types the framework's interfaces speak in. On Windows they are the
// system's own, from <windows.h>; elsewhere they are defined here with the
// same sizes and values, so the framework's code reads the same on both.
#ifdef _WIN32
#include "platform/SystemHeaders.h"
#endif

// A constant the system defines on Windows, there checked against the value
// written here; elsewhere defined by it.
#ifdef _WIN32
#define PLATFORM_SYSTEM_CONSTANT(type, name, value) \
  static_assert(static_cast<type>(name) == static_cast<type>(value), #name " is not the system's value")
#else
#define PLATFORM_SYSTEM_CONSTANT(type, name, value) inline constexpr type name = value
#endif

#ifndef _WIN32
using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using UINT = unsigned int;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A window or control as the windowing layer knows it; opaque to everyone else.
struct HWND__;
using HWND = HWND__*;

// A paint context, valid while its CPaintDC lives or its WM_DRAWITEM is handled.
struct HDC__;
using HDC = HDC__*;

// An icon as the windowing layer hands it out: shared, never released.
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;

// A colour as 0x00BBGGRR.
using COLORREF = DWORD;
constexpr COLORREF RGB(unsigned red, unsigned green, unsigned blue) {
  return static_cast<COLORREF>((red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16));
}
constexpr unsigned GetRValue(COLORREF colour) { return colour & 0xFFu; }
constexpr unsigned GetGValue(COLORREF colour) { return (colour >> 8) & 0xFFu; }
constexpr unsigned GetBValue(COLORREF colour) { return (colour >> 16) & 0xFFu; }

constexpr WORD LOWORD(WPARAM value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(WPARAM value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
  return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
#else
// The framework relies on these sizes; the names are the system's.
static_assert(sizeof(BOOL) == 4 && std::is_signed_v<BOOL>);
static_assert(sizeof(UINT) == 4 && sizeof(DWORD) == 4 && std::is_unsigned_v<DWORD> && sizeof(WORD) == 2);
static_assert(std::is_same_v<WPARAM, std::uintptr_t> && std::is_same_v<LPARAM, std::intptr_t> &&
              std::is_same_v<LRESULT, std::intptr_t>);
static_assert(std::is_same_v<HCURSOR, HICON>);
static_assert(TRUE == 1 && FALSE == 0);
static_assert(RGB(0x12, 0x34, 0x56) == 0x563412 && GetGValue(0x563412) == 0x34);
static_assert(LOWORD(0x12345678) == 0x5678 && HIWORD(0x12345678) == 0x1234 && MAKEWPARAM(0x5678, 0x1234) == 0x12345678);
#endif
