#include "platform/SystemMenu.h"

#include "platform/CMenu.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"

void AppendStandardSystemMenuItems(CMenu& menu) {
  menu.AppendMenu(MF_STRING, SC_MOVE, Utf8ToCp936("移动(&M)"));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, SC_CLOSE, Utf8ToCp936("关闭(&C)\tAlt+F4"));
}
