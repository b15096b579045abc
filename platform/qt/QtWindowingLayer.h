#pragma once

#include "platform/qt/QtModalWindows.h"
#include "platform/qt/QtWindowSystem.h"

// The framework realised on Qt, installed for as long as this lives: the
// desktop (message boxes, help, metrics) and the windows of modal runs. Needs
// a QApplication; the program's resources are installed apart, by whoever
// names them.
class QtWindowingLayer {
public:
  QtWindowingLayer();
  ~QtWindowingLayer();
  QtWindowingLayer(const QtWindowingLayer&) = delete;
  QtWindowingLayer& operator=(const QtWindowingLayer&) = delete;

  QtWindowSystem& Desktop() { return m_desktop; }

private:
  QtWindowSystem m_desktop;
  QtModalWindows m_modalWindows;
};
