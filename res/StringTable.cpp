#include "res/StringTable.h"

#include "platform/CommandIds.h"
#include "res/ResourceIds.h"

// Sorted by id. The texts are UTF-8 here and reach the program as code page 936.
const StringResource kStringTable[] = {
    {IDS_ABOUTBOX, "关于 Korvale(&A)..."},
    {IDS_NOT_SUPPORTED, "试图执行系统不支持的操作。"},
    {IDS_OUT_OF_MEMORY, "内存不足。"},
    {IDP_HELP_FAILED, "启动帮助失败。"},
    {IDP_INTERNAL_FAILURE, "内部应用程序出错。"},
    {IDP_NOT_A_NUMBER, "请键入一个数。"},
};
const std::span<const StringResource> kStrings{kStringTable};
