#pragma once

#include "platform/Types.h"

// Command ids of the dialog keys and of the framework's own commands.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr UINT ID_HELP = 0xE146;
inline constexpr UINT ID_DEFAULT_HELP = 0xE147;

// Help engine commands and the bases of the framework's help contexts.
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr DWORD HID_BASE_PROMPT = 0x30000;    // + string id of a message box's text
inline constexpr DWORD HID_BASE_RESOURCE = 0x20000;  // + template id of a dialog

// Strings the framework itself shows; the program's string table holds their texts.
inline constexpr UINT IDS_APP_TITLE = 0xE000;
inline constexpr UINT IDS_NOT_SUPPORTED = 0xF021;
inline constexpr UINT IDS_OUT_OF_MEMORY = 0xF023;
inline constexpr UINT IDP_HELP_FAILED = 0xF107;
inline constexpr UINT IDP_INTERNAL_FAILURE = 0xF108;
inline constexpr UINT IDP_NOT_A_NUMBER = 0xF111;

// Message box styles and results.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONMASK = 0xF0;

// Menu item flags.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// System metrics.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
