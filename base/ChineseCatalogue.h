#pragma once

#include "base/MessageCatalogue.h"

// The Simplified Chinese catalogue, compiled from po/zh_CN.po and built into
// the programs: the Windows batch tool speaks it when the user's UI language
// is Chinese, and the window program, whose interface is Chinese only, gives
// the pipe catalogue's problems in it. Read once, on first use.
const MessageCatalogue& BuiltInChineseCatalogue();
