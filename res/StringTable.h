#pragma once

#include "platform/Resources.h"

#include <span>

extern const std::span<const StringResource> kStrings;
