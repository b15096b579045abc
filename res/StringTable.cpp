#include "res/StringTable.h"

#include "platform/CommandIds.h"
#include "res/ResourceIds.h"
#include "res/TableIds.h"

// Sorted by id. The texts are UTF-8 here and reach the program as code page 936.
const StringResource kStringTable[] = {
    {IDS_ABOUTBOX, "关于 Korvale(&A)..."},
    {IDS_SIZING, "管径选择(&S)..."},
    {IDS_SIZE_COLUMN_DN, "DN"},
    {IDS_SIZE_COLUMN_DIAMETER, "D（m）"},
    {IDS_SIZE_COLUMN_HEAD_LOSS, "h（m）"},
    {IDS_SIZE_COLUMN_GRADIENT, "i（m/km）"},
    {IDS_SIZE_COLUMN_VELOCITY, "v（m/s）"},
    {IDS_SIZE_COLUMN_LIMIT, "限值"},
    {IDS_SIZE_MEETS_LIMIT, "满足"},
    {IDS_SIZE_EXCEEDS_LIMIT, "超出"},
    {IDS_NO_STANDARD_SIZE_MEETS, "没有标准管径满足该限值。"},
    {IDS_NO_DIAMETER_MEETS, "没有管径满足该限值。"},
    {IDS_EVERY_DIAMETER_MEETS, "任何管径都满足该限值。"},
    {IDS_NEGATIVE_SECTION, "管长、曼宁系数和流量不能为负。"},
    {IDS_NEGATIVE_LIMIT, "允许水头损失不能为负。"},
    {IDS_SECTION_NOT_SOLVABLE, "该管段无法求解。"},
    {IDS_CURVE_FLOW_AXIS, "Q（L/s）"},
    {IDS_CURVE_HEAD_LOSS_AXIS, "h（m）"},
    {IDS_CURVE_LIMIT, "允许值"},
    {IDS_CURVE_NOTHING_CHOSEN, "填写参数后按“选择”。"},
    {IDS_CURVE_NO_SIZE_SELECTED, "请在表中选择一个管径。"},
    {IDS_CURVE_NOT_DRAWABLE, "该管段画不出曲线。"},
#include "res/TableStrings.h"  // rows of this table
    {IDS_NOT_SUPPORTED, "试图执行系统不支持的操作。"},
    {IDS_OUT_OF_MEMORY, "内存不足。"},
    {IDP_HELP_FAILED, "启动帮助失败。"},
    {IDP_INTERNAL_FAILURE, "内部应用程序出错。"},
    {IDP_NOT_A_NUMBER, "请键入一个数。"},
};
const std::span<const StringResource> kStrings{kStringTable};
