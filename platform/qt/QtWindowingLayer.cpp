#include "platform/qt/QtWindowingLayer.h"

QtWindowingLayer::QtWindowingLayer() {
  AfxSetWindowSystem(&m_desktop);
  AfxSetModalWindows(&m_modalWindows);
}

QtWindowingLayer::~QtWindowingLayer() {
  AfxSetModalWindows(nullptr);
  AfxSetWindowSystem(nullptr);
}
