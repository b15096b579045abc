#pragma once

#include "platform/Resources.h"
#include "platform/Types.h"
#include "platform/qt/DialogFont.h"

#include <functional>
#include <vector>

class QWidget;

// A control built from a template item.
struct DialogControl {
  const DialogItemTemplate* item;
  QWidget* widget;
};

// Called with a WM_COMMAND's parameters when an edit changes or a button is clicked.
using DialogCommandSink = std::function<void(WPARAM wParam, LPARAM lParam)>;

// The controls of `tmpl` on `dialog`, in template order: placed by the base
// units, in tab order, with mnemonics bound to the control after each label
// and fields named by their labels. `dialog` filters every control's events.
std::vector<DialogControl> CreateDialogControls(const DialogTemplate& tmpl, const DialogBaseUnits& units,
                                                QWidget* dialog, const DialogCommandSink& command);
