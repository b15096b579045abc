#pragma once

#include "platform/CWnd.h"

// A dialog built from a template of the program's resources.
class CDialog : public CWnd {
public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  const MessageMap* GetMessageMap() const override;
  static const MessageMap* GetThisMessageMap();

  // Creates the window from the template, runs it modally and destroys it.
  // Returns the EndDialog result, or -1 when the window cannot be created.
  // Defined by the windowing layer.
  int DoModal();

  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  // Commands the dialog's map leaves go on to its parent and then the application.
  BOOL OnCmdMsg(UINT id, UINT code) override;

  // WM_CLOSE becomes the Cancel command; the rest is CWnd's.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  UINT TemplateId() const { return m_nIDTemplate; }
  UINT m_nIDHelp;

  // Windowing-layer bookkeeping of the modal run.
  bool m_bInModalRun = false;
  int m_nModalResult = -1;

  CWnd* GetLastActivePopup() override;
  // A modal dialog this one owns while it runs; the owner's DoModal sets and clears it.
  CDialog* m_pActivePopup = nullptr;

protected:
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);  // WM_COMMANDHELP
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);  // WM_INITDIALOG: runs OnInitDialog

private:
  UINT m_nIDTemplate;
};
