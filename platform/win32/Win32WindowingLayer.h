#pragma once

#include "platform/WindowingLayer.h"
#include "platform/win32/Win32ModalWindows.h"
#include "platform/win32/Win32WindowSystem.h"

// The framework realised on the Win32 API.
using Win32WindowingLayer = WindowingLayer<Win32WindowSystem, Win32ModalWindows>;
