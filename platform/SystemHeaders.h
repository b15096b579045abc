#pragma once

// <windows.h> and the common controls' header, as the framework's headers take
// the system's types and constants from them on Windows. The framework's own
// members keep the names the system's headers would turn into their A and W
// forms (CWnd::SendMessage, CString::LoadString, CWinApp::WinHelp ...), so
// those renaming macros are undone here; a host calls the W functions by their
// full names. Whichever of <windows.h> and a framework header comes first in a
// file, this runs after <windows.h> and before the framework's declarations.
#ifndef _WIN32
#error "platform/SystemHeaders.h is for Windows only"
#endif

#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max, not the system's macros
#endif
#include <windows.h>  // first: the other system headers need its types

#include <commctrl.h>

#undef AppendMenu
#undef DefWindowProc
#undef DrawText
#undef GetDlgItemText
#undef GetMessage
#undef GetProfileInt
#undef GetProfileString
#undef LoadIcon
#undef LoadString
#undef MessageBox
#undef SendMessage
#undef SetDlgItemText
#undef StartDoc
#undef TextOut
#undef WinHelp
#undef WriteProfileString
// Left by a <windows.h> included before NOMINMAX could be set.
#undef min
#undef max
