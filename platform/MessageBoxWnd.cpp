#include "platform/MessageBoxWnd.h"

#include "platform/WindowSystem.h"

CMessageBoxWnd::CMessageBoxWnd(MessageBoxWindow& box) { AttachWindow(&box); }

CMessageBoxWnd::~CMessageBoxWnd() { DetachHost(); }
