#include "platform/ModalWindow.h"

namespace {
ModalWindows* g_modalWindows = nullptr;
}

ModalWindows* AfxGetModalWindows() { return g_modalWindows; }

void AfxSetModalWindows(ModalWindows* windows) { g_modalWindows = windows; }
