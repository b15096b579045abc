#include "platform/win32/Win32WindowingLayer.h"

Win32WindowingLayer::Win32WindowingLayer() {
  // The list view's class is registered by the common controls 6 the manifest asks for.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  AfxSetWindowSystem(&m_desktop);
  AfxSetModalWindows(&m_modalWindows);
}

Win32WindowingLayer::~Win32WindowingLayer() {
  AfxSetModalWindows(nullptr);
  AfxSetWindowSystem(nullptr);
}
