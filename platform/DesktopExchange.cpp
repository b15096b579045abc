#include "platform/DesktopExchange.h"

namespace {
DesktopExchange* g_exchange = nullptr;
}  // namespace

DesktopExchange* AfxGetDesktopExchange() { return g_exchange; }

void AfxSetDesktopExchange(DesktopExchange* exchange) { g_exchange = exchange; }
