#pragma once

#include "platform/CWinApp.h"

// The application: runs the calculator window and ends when it closes.
class CKorvaleApp : public CWinApp {
public:
  CKorvaleApp();

  const MessageMap* GetMessageMap() const override;
  static const MessageMap* GetThisMessageMap();

  BOOL InitInstance() override;
};

extern CKorvaleApp theApp;
