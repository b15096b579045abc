#include "platform/PrintSystem.h"

namespace {
PrintSystem* g_printSystem = nullptr;
}

PrintSystem* AfxGetPrintSystem() { return g_printSystem; }
void AfxSetPrintSystem(PrintSystem* system) { g_printSystem = system; }
