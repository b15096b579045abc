#pragma once

#include "platform/ModalWindow.h"
#include "platform/WindowSystem.h"

// A host's realisation of the framework, installed for as long as this lives:
// its desktop (message boxes, help, metrics, icons) and the windows of modal
// runs. The program's resources are installed apart, by whoever names them.
template <class HostDesktop, class HostModalWindows>
class WindowingLayer {
public:
  WindowingLayer() {
    AfxSetWindowSystem(&m_desktop);
    AfxSetModalWindows(&m_modalWindows);
  }
  ~WindowingLayer() {
    AfxSetModalWindows(nullptr);
    AfxSetWindowSystem(nullptr);
  }
  WindowingLayer(const WindowingLayer&) = delete;
  WindowingLayer& operator=(const WindowingLayer&) = delete;

  HostDesktop& Desktop() { return m_desktop; }

private:
  HostDesktop m_desktop;
  HostModalWindows m_modalWindows;
};
