#include "res/DialogTemplates.h"

#include "platform/ComboHost.h"
#include "platform/CommandIds.h"
#include "platform/Styles.h"
#include "res/ResourceIds.h"
#include "res/TableTemplate.h"

namespace {

constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;                                 // 0x50020000
constexpr DWORD kInput = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;  // 0x50810080
constexpr DWORD kResult = kInput | ES_READONLY;                                                      // 0x50810880
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;                        // 0x50010000
constexpr DWORD kDropDownList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;  // 0x50210003

// Every template's font: 9 points of 宋体, weight and character set the system's defaults.
constexpr int kPointSize = 9;
constexpr std::string_view kFaceName = "宋体";

using enum ControlKind;

// clang-format off
const DialogItemTemplate kMainItems[] = {
    {.kind = Static, .id = IDC_STATIC, .text = "请输入参数：管段长度L（m）/曼宁系数n/管段直径D(m)/管段流量Q（L/S）",
     .x = 25, .y = 20, .cx = 274, .cy = 8, .style = kLabel},
    {.kind = Static, .id = IDC_STATIC, .text = "管长L", .x = 31, .y = 43, .cx = 21, .cy = 8, .style = kLabel},
    {.kind = Static, .id = IDC_STATIC, .text = "曼宁系数n", .x = 15, .y = 71, .cx = 37, .cy = 8, .style = kLabel},
    {.kind = Static, .id = IDC_STATIC, .text = "管段直径D", .x = 15, .y = 101, .cx = 37, .cy = 8, .style = kLabel},
    {.kind = Static, .id = IDC_STATIC, .text = "管段流量Q", .x = 15, .y = 138, .cx = 37, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_PIPE_LENGTH, .x = 52, .y = 41, .cx = 40, .cy = 14, .style = kInput},
    {.kind = Edit, .id = IDC_MANNING_N, .x = 52, .y = 70, .cx = 40, .cy = 14, .style = kInput},
    {.kind = Edit, .id = IDC_PIPE_DIAMETER, .x = 52, .y = 99, .cx = 40, .cy = 14, .style = kInput},
    {.kind = Edit, .id = IDC_FLOW_RATE, .x = 52, .y = 135, .cx = 40, .cy = 14, .style = kInput},
    {.kind = Button, .id = IDC_CALCULATE, .text = "计算", .x = 52, .y = 159, .cx = 50, .cy = 14, .style = kButton},
    {.kind = Static, .id = IDC_STATIC, .text = "管段的管压降计算结果：", .x = 123, .y = 75, .cx = 137, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_PRESSURE_DROP, .x = 119, .y = 96, .cx = 181, .cy = 14, .style = kResult},
    {.kind = Static, .id = IDC_STATIC, .text = "designed by Dolvanet", .x = 205, .y = 178, .cx = 93, .cy = 8, .style = kLabel},
};
// clang-format on

// clang-format off
const DialogItemTemplate kAboutItems[] = {
    {.kind = Static, .id = IDC_STATIC, .iconId = IDR_MAINFRAME, .x = 11, .y = 17, .cx = 20, .cy = 20,
     .style = WS_CHILD | WS_VISIBLE | SS_ICON},
    {.kind = Static, .id = IDC_STATIC, .text = "Korvale 1.0 版", .x = 40, .y = 10, .cx = 119, .cy = 8,
     .style = kLabel | SS_NOPREFIX},
    {.kind = Static, .id = IDC_STATIC, .text = "管段水头损失计算器", .x = 40, .y = 25, .cx = 119, .cy = 8, .style = kLabel},
    {.kind = Button, .id = IDOK, .text = "确定", .x = 178, .y = 7, .cx = 50, .cy = 14,
     .style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
// clang-format on

// clang-format off
const DialogItemTemplate kSizingItems[] = {
    // The series the table lists, and the velocity rule: a maximum typed in
    // the field beside it (empty: none) or the building-supply bands. First in
    // the tab order, as they stand first; the window opens in the L field.
    {.kind = Static, .id = IDC_STATIC, .text = "管材系列：", .x = 10, .y = 10, .cx = 40, .cy = 8, .style = kLabel},
    {.kind = ComboBox, .id = IDC_PIPE_SERIES, .x = 52, .y = 8, .cx = 196, .cy = 120, .style = kDropDownList},
    {.kind = Static, .id = IDC_STATIC, .text = "流速限值：", .x = 258, .y = 10, .cx = 40, .cy = 8, .style = kLabel},
    {.kind = ComboBox, .id = IDC_VELOCITY_RULE, .x = 300, .y = 8, .cx = 94, .cy = 60, .style = kDropDownList},
    {.kind = Edit, .id = IDC_MAX_VELOCITY, .x = 398, .y = 8, .cx = 52, .cy = 14, .style = kInput},
    // The head-loss formula; its coefficient is the second field, whose label names it.
    {.kind = Static, .id = IDC_STATIC, .text = "计算公式：", .x = 10, .y = 32, .cx = 40, .cy = 8, .style = kLabel},
    {.kind = ComboBox, .id = IDC_FORMULA, .x = 52, .y = 30, .cx = 196, .cy = 80, .style = kDropDownList},
    {.kind = Static, .id = IDC_STATIC, .text = "管长L（m）", .x = 10, .y = 56, .cx = 80, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_SIZING_LENGTH, .x = 92, .y = 54, .cx = 56, .cy = 14, .style = kInput},
    {.kind = Static, .id = IDC_COEFFICIENT_LABEL, .text = "曼宁系数n", .x = 10, .y = 75, .cx = 80, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_SIZING_MANNING_N, .x = 92, .y = 73, .cx = 56, .cy = 14, .style = kInput},
    {.kind = Static, .id = IDC_STATIC, .text = "管段流量Q（L/S）", .x = 10, .y = 94, .cx = 80, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_SIZING_FLOW_RATE, .x = 92, .y = 92, .cx = 56, .cy = 14, .style = kInput},
    {.kind = Static, .id = IDC_STATIC, .text = "允许水头损失h（m）", .x = 10, .y = 113, .cx = 80, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_HEAD_LOSS_LIMIT, .x = 92, .y = 111, .cx = 56, .cy = 14, .style = kInput},
    // The default button: Enter in a field chooses.
    {.kind = Button, .id = IDC_CHOOSE_SIZE, .text = "选择", .x = 92, .y = 131, .cx = 56, .cy = 14,
     .style = kButton | BS_DEFPUSHBUTTON},
    {.kind = Static, .id = IDC_STATIC, .text = "满足限值的最小管径D（m）：", .x = 10, .y = 152, .cx = 138, .cy = 8,
     .style = kLabel},
    {.kind = Edit, .id = IDC_SMALLEST_DIAMETER, .x = 10, .y = 162, .cx = 138, .cy = 14, .style = kResult},
    {.kind = Static, .id = IDC_STATIC, .text = "水头损失曲线：", .x = 160, .y = 54, .cx = 290, .cy = 8, .style = kLabel},
    {.kind = Drawing, .id = IDC_HEAD_LOSS_CURVE, .x = 160, .y = 64, .cx = 290, .cy = 112,
     .style = WS_CHILD | WS_VISIBLE},
    {.kind = Static, .id = IDC_STATIC, .text = "标准管径：", .x = 10, .y = 184, .cx = 100, .cy = 8, .style = kLabel},
    {.kind = Static, .id = IDC_SIZE_TABLE_NOTE, .x = 112, .y = 184, .cx = 338, .cy = 8,
     .style = kLabel | SS_NOPREFIX},
    {.kind = ListView, .id = IDC_SIZE_TABLE, .x = 10, .y = 194, .cx = 440, .cy = 110,
     .style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {.kind = Button, .id = IDOK, .text = "确定", .x = 340, .y = 312, .cx = 50, .cy = 14, .style = kButton | WS_GROUP},
    {.kind = Button, .id = IDCANCEL, .text = "取消", .x = 400, .y = 312, .cx = 50, .cy = 14, .style = kButton},
};
// clang-format on

// The calculation sheet's window: the title's fields, and its pages as they will print.
// clang-format off
const DialogItemTemplate kSheetItems[] = {
    {.kind = Static, .id = IDC_STATIC, .text = "项目名称：", .x = 8, .y = 10, .cx = 50, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_SHEET_PROJECT, .x = 60, .y = 8, .cx = 130, .cy = 14, .style = kInput},
    {.kind = Static, .id = IDC_STATIC, .text = "设计人：", .x = 8, .y = 28, .cx = 50, .cy = 8, .style = kLabel},
    {.kind = Edit, .id = IDC_SHEET_ENGINEER, .x = 60, .y = 26, .cx = 130, .cy = 14, .style = kInput},
    {.kind = Drawing, .id = IDC_SHEET_PREVIEW, .x = 8, .y = 46, .cx = 182, .cy = 257, .style = WS_CHILD | WS_VISIBLE},
    {.kind = Button, .id = IDC_SHEET_PREVIOUS_PAGE, .text = "上一页", .x = 200, .y = 46, .cx = 50, .cy = 14, .style = kButton},
    {.kind = Button, .id = IDC_SHEET_NEXT_PAGE, .text = "下一页", .x = 200, .y = 64, .cx = 50, .cy = 14, .style = kButton},
    {.kind = Edit, .id = IDC_SHEET_PAGE_NUMBER, .x = 200, .y = 82, .cx = 50, .cy = 14, .style = kResult},
    {.kind = Button, .id = IDOK, .text = "确定", .x = 200, .y = 8, .cx = 50, .cy = 14,
     .style = kButton | WS_GROUP | BS_DEFPUSHBUTTON},
    {.kind = Button, .id = IDCANCEL, .text = "取消", .x = 200, .y = 26, .cx = 50, .cy = 14, .style = kButton},
};
// clang-format on

const DialogTemplate kDialogTable[] = {
    {.id = IDD_ABOUTBOX,
     .extended = false,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     .cx = 235,
     .cy = 55,
     .caption = "关于 Korvale",
     .pointSize = kPointSize,
     .faceName = kFaceName,
     .items = kAboutItems},
    {.id = IDD_MAIN_DIALOG,
     .extended = true,
     .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     .exStyle = WS_EX_APPWINDOW,
     .helpId = 0,
     .cx = 320,
     .cy = 200,
     .caption = "KorvaleV1.0.0",
     .pointSize = kPointSize,
     .faceName = kFaceName,
     .weight = FW_DONTCARE,
     .italic = false,
     .charset = DEFAULT_CHARSET,
     .items = kMainItems},
    {.id = IDD_SIZING_DIALOG,
     .extended = false,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     .cx = 460,
     .cy = 334,
     .caption = "管径选择",
     .pointSize = kPointSize,
     .faceName = kFaceName,
     .items = kSizingItems},
    table_template::kDialog,
    {.id = IDD_SHEET,
     .extended = false,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     .cx = 258,
     .cy = 311,
     .caption = "计算书",
     .pointSize = kPointSize,
     .faceName = kFaceName,
     .items = kSheetItems},
};

}  // namespace

const std::span<const DialogTemplate> kDialogs{kDialogTable};
