#pragma once

#include "platform/CommandIds.h"
#include "platform/Resources.h"
#include "platform/Styles.h"
#include "res/TableIds.h"

// The hydraulic calculation table's window: the grid of sections, the buttons
// that edit it, the run's totals under it and a status line.
namespace table_template {

inline constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
inline constexpr DWORD kInput = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
inline constexpr DWORD kResult = kInput | ES_READONLY;
inline constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

using enum ControlKind;

// clang-format off
inline constexpr DialogItemTemplate kItems[] = {
    {.kind = Grid, .id = IDC_TABLE_GRID, .x = 7, .y = 7, .cx = 646, .cy = 190,
     .style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {.kind = Button, .id = IDC_TABLE_INSERT_ROW, .text = "插入行(&I)", .x = 7, .y = 202, .cx = 50, .cy = 14, .style = kButton | WS_GROUP},
    {.kind = Button, .id = IDC_TABLE_DELETE_ROW, .text = "删除行(&D)", .x = 60, .y = 202, .cx = 50, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_MOVE_UP, .text = "上移(&U)", .x = 113, .y = 202, .cx = 44, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_MOVE_DOWN, .text = "下移(&W)", .x = 160, .y = 202, .cx = 44, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_UNDO, .text = "撤销(&Z)", .x = 212, .y = 202, .cx = 44, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_REDO, .text = "重做(&Y)", .x = 259, .y = 202, .cx = 44, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_COPY, .text = "复制(&C)", .x = 311, .y = 202, .cx = 44, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_PASTE, .text = "粘贴(&V)", .x = 358, .y = 202, .cx = 44, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_OPEN, .text = "打开(&O)...", .x = 410, .y = 202, .cx = 50, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_SAVE, .text = "保存(&S)", .x = 463, .y = 202, .cx = 44, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_TABLE_SAVE_AS, .text = "另存为(&A)...", .x = 510, .y = 202, .cx = 56, .cy = 14, .style = kButton},

    {.kind = Static, .id = 1121, .text = "沿程水头损失合计（m）", .x = 7, .y = 226, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_FRICTION_SUM, .x = 104, .y = 224, .cx = 70, .cy = 14, .style = kResult},
    {.kind = Static, .id = 1122, .text = "局部损失占比（%）", .x = 7, .y = 245, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_LOCAL_SHARE, .x = 104, .y = 243, .cx = 70, .cy = 14, .style = kInput},
    {.kind = Static, .id = 1123, .text = "局部水头损失（m）", .x = 7, .y = 264, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_LOCAL_LOSS, .x = 104, .y = 262, .cx = 70, .cy = 14, .style = kResult},
    {.kind = Static, .id = 1124, .text = "总水头损失（m）", .x = 7, .y = 283, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_TOTAL_LOSS, .x = 104, .y = 281, .cx = 70, .cy = 14, .style = kResult},

    {.kind = Static, .id = 1125, .text = "起点标高（m）", .x = 190, .y = 226, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_SOURCE_LEVEL, .x = 287, .y = 224, .cx = 70, .cy = 14, .style = kInput},
    {.kind = Static, .id = 1126, .text = "终点标高（m）", .x = 190, .y = 245, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_END_LEVEL, .x = 287, .y = 243, .cx = 70, .cy = 14, .style = kInput},
    {.kind = Static, .id = 1127, .text = "终点所需服务水头（m）", .x = 190, .y = 264, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_RESIDUAL_HEAD, .x = 287, .y = 262, .cx = 70, .cy = 14, .style = kInput},
    {.kind = Static, .id = 1128, .text = "起点所需水头H（m）", .x = 190, .y = 283, .cx = 95, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_SOURCE_HEAD, .x = 287, .y = 281, .cx = 70, .cy = 14, .style = kResult},

    {.kind = Static, .id = 1129, .text = "起点所需水头 = 终点标高 - 起点标高 + 总水头损失 + 终点所需服务水头。局部损失常取沿程损失的 10、15、20、25 或 30 %。默认公式空着即计算器的公式，或写 hazen-williams、hazen-williams-building、manning、darcy-weisbach。",
     .x = 375, .y = 222, .cx = 278, .cy = 36, .style = kLabel},
    {.kind = Static, .id = IDC_TABLE_DEFAULT_FORMULA_LABEL, .text = "默认公式", .x = 375, .y = 264, .cx = 50, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_TABLE_DEFAULT_FORMULA, .x = 427, .y = 262, .cx = 110, .cy = 14, .style = kInput},
    {.kind = Button, .id = IDCANCEL, .text = "关闭", .x = 603, .y = 281, .cx = 50, .cy = 14, .style = kButton | WS_GROUP},
    {.kind = Static, .id = IDC_TABLE_STATUS, .x = 7, .y = 302, .cx = 646, .cy = 10, .style = kLabel | SS_NOPREFIX},
};
// clang-format on

inline constexpr DialogTemplate kDialog{.id = IDD_TABLE_DIALOG,
                                        .extended = false,
                                        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT,
                                        .cx = 660,
                                        .cy = 316,
                                        .caption = "水力计算表",
                                        .pointSize = 9,
                                        .faceName = "宋体",
                                        .items = kItems};

}  // namespace table_template
