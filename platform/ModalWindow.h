#pragma once

#include "platform/DialogHost.h"
#include "platform/Types.h"

#include <memory>

class CDialog;
struct DialogTemplate;

// The window of one modal run. Beyond what every dialog window has
// (DialogHost), it takes the one step of a run only a windowing layer can
// take. CDialog::DoModal does everything around it: the owner, the opening,
// the result.
class ModalWindow : public DialogHost {
public:
  // Who opens the window (WM_INITDIALOG delivered, the focus where the answer
  // puts it) once its owner is disabled.
  enum class Opening {
    kByTheFramework,      // CDialog opens the window already made (CDialog::OpenWindow)
    kByTheDialogManager,  // OpenModal did, the layer's dialog manager calling CDialog::InitDialogWindow
    kFailed,              // the window cannot be made
  };
  // The windowing layer's own step of the opening. By default none: the
  // window is made already and the framework opens it.
  virtual Opening OpenModal() { return Opening::kByTheFramework; }

  // Places and shows the window, runs its loop until EndDialog ends it, then
  // hides it; the activation goes back to its owner once the owner takes
  // input again, at the latest when the window goes.
  virtual void RunModal() = 0;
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
