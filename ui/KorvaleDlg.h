#pragma once

#include "platform/CDialog.h"
#include "platform/Types.h"

// The About box: icon, name and version, one more line, and OK.
class CAboutDlg : public CDialog {
public:
  CAboutDlg();

  MESSAGE_MAP_MEMBERS();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

// The calculator window: four inputs, the Calculate button and the result.
class CKorvaleDlg : public CDialog {
public:
  explicit CKorvaleDlg(CWnd* pParent = nullptr);

  MESSAGE_MAP_MEMBERS();

  // The form's fields, in the order of declaration the exchange relies on.
  float m_pipeDiameter;
  double m_pipeLength;
  double m_manningN;
  double m_flowRate;
  double m_pressureDrop;

  BOOL OnInitDialog() override;
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnCalculate();

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  HICON m_hIcon;
};
