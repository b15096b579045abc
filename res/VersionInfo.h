#pragma once

#include "platform/Resources.h"

extern const VersionResource kVersionInfo;
