#pragma once

#include "platform/Resources.h"

// The program's resources, for its entry point to install (AfxSetResourceSet).
const ResourceSet& ProgramResources();
