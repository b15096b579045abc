#pragma once

#include "platform/win32/Win32ModalWindows.h"
#include "platform/win32/Win32WindowSystem.h"

// The framework realised on the Win32 API, installed for as long as this
// lives: the common controls the templates name (SysListView32), the desktop
// (message boxes, help, metrics, icons) and the windows of modal runs. The
// program's resources are installed apart, by whoever names them.
class Win32WindowingLayer {
public:
  Win32WindowingLayer();
  ~Win32WindowingLayer();
  Win32WindowingLayer(const Win32WindowingLayer&) = delete;
  Win32WindowingLayer& operator=(const Win32WindowingLayer&) = delete;

  Win32WindowSystem& Desktop() { return m_desktop; }

private:
  Win32WindowSystem m_desktop;
  Win32ModalWindows m_modalWindows;
};
