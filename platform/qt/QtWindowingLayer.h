#pragma once

#include "platform/WindowingLayer.h"
#include "platform/qt/QtModalWindows.h"
#include "platform/qt/QtWindowSystem.h"

// The framework realised on Qt; needs a QApplication.
using QtWindowingLayer = WindowingLayer<QtWindowSystem, QtModalWindows>;
