#pragma once

#include <cstdint>

// The plain types the framework's interfaces speak in.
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

// An icon is its resource: handles are shared and never released.
struct IconResource;
using HICON = const IconResource*;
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
