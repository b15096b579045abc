#pragma once

#include "platform/Types.h"

// What CPrintDC::GetDeviceCaps answers for a page: sizes in millimetres, in
// device units and the units per inch.
PLATFORM_SYSTEM_CONSTANT(int, HORZSIZE, 4);           // printable width, mm
PLATFORM_SYSTEM_CONSTANT(int, VERTSIZE, 6);           // printable height, mm
PLATFORM_SYSTEM_CONSTANT(int, HORZRES, 8);            // printable width, device units
PLATFORM_SYSTEM_CONSTANT(int, VERTRES, 10);           // printable height, device units
PLATFORM_SYSTEM_CONSTANT(int, LOGPIXELSX, 88);        // device units per inch, across
PLATFORM_SYSTEM_CONSTANT(int, LOGPIXELSY, 90);        // device units per inch, down
PLATFORM_SYSTEM_CONSTANT(int, PHYSICALWIDTH, 110);    // the paper's width, device units
PLATFORM_SYSTEM_CONSTANT(int, PHYSICALHEIGHT, 111);   // the paper's height, device units
PLATFORM_SYSTEM_CONSTANT(int, PHYSICALOFFSETX, 112);  // paper edge to the printable area, device units
PLATFORM_SYSTEM_CONSTANT(int, PHYSICALOFFSETY, 113);
