#pragma once

// Resource ids of the program: dialogs, controls, strings, menu commands, icons.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_MAIN_DIALOG = 102;
inline constexpr unsigned IDR_MAINFRAME = 128;

inline constexpr unsigned IDS_ABOUTBOX = 101;
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;  // low four bits clear, below the system's 0xF000

inline constexpr int IDC_PIPE_LENGTH = 1000;
inline constexpr int IDC_MANNING_N = 1001;
inline constexpr int IDC_PIPE_DIAMETER = 1002;
inline constexpr int IDC_FLOW_RATE = 1003;
inline constexpr int IDC_CALCULATE = 1004;
inline constexpr int IDC_PRESSURE_DROP = 1005;
inline constexpr int IDC_STATIC = -1;
