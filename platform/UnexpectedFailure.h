#pragma once

#include "platform/Types.h"

#include <exception>
#include <functional>
#include <string_view>

// How a failure that no handler expected reaches someone. The windowing layers
// catch everything that would unwind into their toolkit's event handling and
// hand it here, with what was being delivered (`where`, such as "message
// 0x0111"). It is shown in the internal-failure box, with the failure's own
// message where it carries one ("内存不足。" for exhausted memory), when
// `mayShowBox` and the application can show a box; otherwise it is written as
// one line on standard error, in every build. Never throws.
void AfxReportUnexpectedFailure(std::string_view where, std::exception_ptr failure, bool mayShowBox) noexcept;

// Runs what a windowing layer brings the framework from its toolkit's event
// handling for `message` (a message sent to a window, a dialog key as
// WM_KEYDOWN). Nothing unwinds out of it: a failure is reported as from
// "message 0x...", in a box unless the window is painting (WM_PAINT).
void AfxDeliverMessage(UINT message, const std::function<void()>& deliver) noexcept;
