#include "tests/platform/HostContract.h"

namespace {

HostDriver* g_driver = nullptr;

}  // namespace

void SetHostDriver(HostDriver* driver) { g_driver = driver; }

HostDriver& Driver() { return *g_driver; }
