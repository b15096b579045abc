#pragma once

#include "platform/CWinApp.h"

// The application: runs the calculator window and ends when it closes.
class CKorvaleApp : public CWinApp {
public:
  CKorvaleApp();

  MESSAGE_MAP_MEMBERS();

  BOOL InitInstance() override;
};

extern CKorvaleApp theApp;
