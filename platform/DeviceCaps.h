#pragma once

#include "platform/Types.h"

// What CPrintDC::GetDeviceCaps answers for a page: sizes in millimetres, in
// device units and the units per inch.
KORVALE_SYSTEM_CONSTANT(int, HORZSIZE, 4);          // printable width, mm
KORVALE_SYSTEM_CONSTANT(int, VERTSIZE, 6);          // printable height, mm
KORVALE_SYSTEM_CONSTANT(int, HORZRES, 8);           // printable width, device units
KORVALE_SYSTEM_CONSTANT(int, VERTRES, 10);          // printable height, device units
KORVALE_SYSTEM_CONSTANT(int, LOGPIXELSX, 88);       // device units per inch, across
KORVALE_SYSTEM_CONSTANT(int, LOGPIXELSY, 90);       // device units per inch, down
KORVALE_SYSTEM_CONSTANT(int, PHYSICALWIDTH, 110);   // the paper's width, device units
KORVALE_SYSTEM_CONSTANT(int, PHYSICALHEIGHT, 111);  // the paper's height, device units
KORVALE_SYSTEM_CONSTANT(int, PHYSICALOFFSETX, 112); // paper edge to the printable area, device units
KORVALE_SYSTEM_CONSTANT(int, PHYSICALOFFSETY, 113);
