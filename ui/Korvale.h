#pragma once

#include "platform/CWinApp.h"

#include <string>

// The application: runs the calculator window and ends when it closes.
class CKorvaleApp : public CWinApp {
public:
  CKorvaleApp();

  MESSAGE_MAP_MEMBERS();

  BOOL InitInstance() override;

private:
  std::string m_guidePath;
};

extern CKorvaleApp theApp;
