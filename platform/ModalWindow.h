#pragma once

#include "platform/ControlHost.h"
#include "platform/Types.h"

#include <memory>

class CDialog;
struct DialogTemplate;

// The window of one modal run. Beyond the controls and state every window has
// (ControlHost), it takes the two steps of a run only a windowing layer can
// take. CDialog::DoModal does everything around them: the owner, the opening,
// the result.
class ModalWindow : public ControlHost {
public:
  // Places and shows the window, then runs its loop until EndDialog ends it.
  virtual void RunModal() = 0;

  // After the run: hides the window and gives the activation back to its owner.
  virtual void Hide() = 0;
};

// What a windowing layer installs so that dialogs can run: a window made from
// a template for a dialog object, owned by `owner` (null for none). The window
// is not yet attached to the dialog and not yet shown.
class ModalWindows {
public:
  virtual ~ModalWindows() = default;
  virtual std::unique_ptr<ModalWindow> CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl, HWND owner) = 0;
};

ModalWindows* AfxGetModalWindows();
void AfxSetModalWindows(ModalWindows* windows);
