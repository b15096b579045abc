#include "res/DialogTemplates.h"

#include "platform/CommandIds.h"
#include "platform/Styles.h"
#include "res/ResourceIds.h"

namespace {

constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;                         // 0x50020000
constexpr DWORD kInput = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;  // 0x50810080
constexpr DWORD kResult = kInput | ES_READONLY;                                               // 0x50810880
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;                 // 0x50010000

const DialogItemTemplate kMainItems[] = {
    {ControlKind::Static, IDC_STATIC, "请输入参数：管段长度L（m）/曼宁系数n/管段直径D(m)/管段流量Q（L/S）", 0, 25, 20, 274, 8, kLabel, 0, 0},
    {ControlKind::Static, IDC_STATIC, "管长L", 0, 31, 43, 21, 8, kLabel, 0, 0},
    {ControlKind::Static, IDC_STATIC, "曼宁系数n", 0, 15, 71, 37, 8, kLabel, 0, 0},
    {ControlKind::Static, IDC_STATIC, "管段直径D", 0, 15, 101, 37, 8, kLabel, 0, 0},
    {ControlKind::Static, IDC_STATIC, "管段流量Q", 0, 15, 138, 37, 8, kLabel, 0, 0},
    {ControlKind::Edit, IDC_PIPE_LENGTH, "", 0, 52, 41, 40, 14, kInput, 0, 0},
    {ControlKind::Edit, IDC_MANNING_N, "", 0, 52, 70, 40, 14, kInput, 0, 0},
    {ControlKind::Edit, IDC_PIPE_DIAMETER, "", 0, 52, 99, 40, 14, kInput, 0, 0},
    {ControlKind::Edit, IDC_FLOW_RATE, "", 0, 52, 135, 40, 14, kInput, 0, 0},
    {ControlKind::Button, IDC_CALCULATE, "计算", 0, 52, 159, 50, 14, kButton, 0, 0},
    {ControlKind::Static, IDC_STATIC, "管段的管压降计算结果：", 0, 123, 75, 137, 8, kLabel, 0, 0},
    {ControlKind::Edit, IDC_PRESSURE_DROP, "", 0, 119, 96, 181, 14, kResult, 0, 0},
    {ControlKind::Static, IDC_STATIC, "designed by Dolvanet", 0, 205, 178, 93, 8, kLabel, 0, 0},
};

const DialogItemTemplate kAboutItems[] = {
    {ControlKind::Static, IDC_STATIC, "", IDR_MAINFRAME, 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON, 0, 0},
    {ControlKind::Static, IDC_STATIC, "Korvale 1.0 版", 0, 40, 10, 119, 8, kLabel | SS_NOPREFIX, 0, 0},
    {ControlKind::Static, IDC_STATIC, "管段水头损失计算器", 0, 40, 25, 119, 8, kLabel, 0, 0},
    {ControlKind::Button, IDOK, "确定", 0, 178, 7, 50, 14, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0},
};

const DialogItemTemplate kSizingItems[] = {
    {ControlKind::Static, IDC_STATIC, "管长L（m）", 0, 10, 12, 80, 8, kLabel, 0, 0},
    {ControlKind::Edit, IDC_SIZING_LENGTH, "", 0, 92, 10, 56, 14, kInput, 0, 0},
    {ControlKind::Static, IDC_STATIC, "曼宁系数n", 0, 10, 31, 80, 8, kLabel, 0, 0},
    {ControlKind::Edit, IDC_SIZING_MANNING_N, "", 0, 92, 29, 56, 14, kInput, 0, 0},
    {ControlKind::Static, IDC_STATIC, "管段流量Q（L/S）", 0, 10, 50, 80, 8, kLabel, 0, 0},
    {ControlKind::Edit, IDC_SIZING_FLOW_RATE, "", 0, 92, 48, 56, 14, kInput, 0, 0},
    {ControlKind::Static, IDC_STATIC, "允许水头损失h（m）", 0, 10, 69, 80, 8, kLabel, 0, 0},
    {ControlKind::Edit, IDC_HEAD_LOSS_LIMIT, "", 0, 92, 67, 56, 14, kInput, 0, 0},
    // The default button: Enter in a field chooses.
    {ControlKind::Button, IDC_CHOOSE_SIZE, "选择", 0, 92, 87, 56, 14, kButton | BS_DEFPUSHBUTTON, 0, 0},
    {ControlKind::Static, IDC_STATIC, "满足限值的最小管径D（m）：", 0, 10, 108, 138, 8, kLabel, 0, 0},
    {ControlKind::Edit, IDC_SMALLEST_DIAMETER, "", 0, 10, 118, 138, 14, kResult, 0, 0},
    {ControlKind::Static, IDC_STATIC, "水头损失曲线：", 0, 160, 10, 290, 8, kLabel, 0, 0},
    {ControlKind::Drawing, IDC_HEAD_LOSS_CURVE, "", 0, 160, 20, 290, 112, WS_CHILD | WS_VISIBLE, 0, 0},
    {ControlKind::Static, IDC_STATIC, "标准管径：", 0, 10, 140, 100, 8, kLabel, 0, 0},
    {ControlKind::ListView, IDC_SIZE_TABLE, "", 0, 10, 150, 440, 110, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0},
    {ControlKind::Button, IDOK, "确定", 0, 340, 268, 50, 14, kButton | WS_GROUP, 0, 0},
    {ControlKind::Button, IDCANCEL, "取消", 0, 400, 268, 50, 14, kButton, 0, 0},
};

const DialogTemplate kDialogTable[] = {
    {IDD_ABOUTBOX, false, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0,
     0, 0, 235, 55, "关于 Korvale", 9, "宋体", 0, false, 1, kAboutItems},
    {IDD_MAIN_DIALOG, true, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     WS_EX_APPWINDOW, 0, 0, 0, 320, 200, "KorvaleV1.0.0", 9, "宋体", 0, false, 1, kMainItems},
    {IDD_SIZING_DIALOG, false, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0,
     0, 0, 460, 290, "管径选择", 9, "宋体", 0, false, 1, kSizingItems},
};

}  // namespace

const std::span<const DialogTemplate> kDialogs{kDialogTable};
