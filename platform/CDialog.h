#pragma once

#include "platform/CWnd.h"

#include <optional>

// A dialog built from a template of the program's resources.
class CDialog : public CWnd {
public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  MESSAGE_MAP_MEMBERS();

  // Creates the window from the template through the installed ModalWindows,
  // runs it modally and destroys it. Returns the EndDialog result, or -1 when
  // the window cannot be created or its run ends without EndDialog.
  int DoModal();

  // Makes `window` this dialog's window and delivers WM_INITDIALOG, as a
  // dialog manager does once it has made the window and its controls; returns
  // the answer, nonzero when the focus is to go to the first tab stop. A
  // windowing layer with a dialog manager of its own calls this from the
  // WM_INITDIALOG that manager sends, and lets it move the focus.
  LRESULT InitDialogWindow(DialogHost& window);

  // InitDialogWindow and, when the answer asks for it, the focus on the first
  // enabled tab stop: the whole opening, for a windowing layer without a
  // dialog manager. Returns WM_INITDIALOG's answer.
  LRESULT OpenWindow(DialogHost& window);

  void EndDialog(int nResult);

  // Dialog units of the template's font to the window's pixels; unchanged while there is no window.
  void MapDialogRect(CRect* rect) const;

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  // Commands the dialog's map leaves go on to its parent and then the application.
  BOOL OnCmdMsg(UINT id, UINT code) override;

  // WM_INITDIALOG answers TRUE, WM_CLOSE becomes the Cancel command; the rest is CWnd's.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  UINT TemplateId() const { return m_nIDTemplate; }
  UINT m_nIDHelp;

protected:
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);     // WM_COMMANDHELP
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);  // WM_INITDIALOG: runs OnInitDialog

private:
  void FocusFirstTabStop();

  UINT m_nIDTemplate;
  // The modal run: whether one goes on, and the result EndDialog gave it.
  bool m_bInModalRun = false;
  std::optional<int> m_modalResult;
};
