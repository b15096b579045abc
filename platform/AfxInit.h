#pragma once

#include "platform/Types.h"

// Start-up calls that have nothing to do on this platform: dialogs hold no
// embedded controls and every control is drawn by the toolkit.
inline void AfxEnableControlContainer() {}
inline BOOL Enable3dControlsStatic() { return TRUE; }
