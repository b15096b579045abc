#pragma once

#include "platform/Resources.h"
#include "platform/Types.h"
#include "platform/qt/ComboBoxControl.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/GridControl.h"
#include "platform/qt/ListViewControl.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// A control built from a template item; a list's or a combo box's host object with it.
struct DialogControl {
  const DialogItemTemplate* item;
  QWidget* widget;
  std::unique_ptr<QtListView> list;
  std::unique_ptr<QtComboBox> combo{};
  std::unique_ptr<QtGrid> grid{};
};

// Called with the message a control sends its dialog: WM_COMMAND when an edit
// changes, a button is clicked or a combo box's choice changes, WM_NOTIFY from a list, WM_DRAWITEM when a
// drawing control paints (its hDC a QPainter on the control, open for the
// call). Returns the dialog's answer.
using DialogMessageSink = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

// The controls of `tmpl` on `dialog`, in template order: placed by the base
// units, in tab order, with mnemonics bound to the control after each label
// and fields, lists and drawings named by their labels. `dialog` filters
// every control's events.
std::vector<DialogControl> CreateDialogControls(const DialogTemplate& tmpl, const DialogBaseUnits& units,
                                                QWidget* dialog, const DialogMessageSink& send);
