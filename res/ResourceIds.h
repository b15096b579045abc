#pragma once

// Resource ids of the program: dialogs, controls, strings, menu commands, icons.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_MAIN_DIALOG = 102;
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDD_SIZING_DIALOG = 129;

inline constexpr unsigned IDS_ABOUTBOX = 101;
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;  // low four bits clear, below the system's 0xF000
inline constexpr unsigned IDS_SIZING = 130;
inline constexpr unsigned IDM_SIZING = 0x0030;  // likewise; 0x0020 stays the system's default processing

// The sizing window's texts: the table's column headings, its limit marks,
// what the smallest-diameter field says when there is no diameter to show,
// and the curve's labels and notes.
inline constexpr unsigned IDS_SIZE_COLUMN_DN = 131;
inline constexpr unsigned IDS_SIZE_COLUMN_DIAMETER = 132;
inline constexpr unsigned IDS_SIZE_COLUMN_HEAD_LOSS = 133;
inline constexpr unsigned IDS_SIZE_COLUMN_GRADIENT = 134;
inline constexpr unsigned IDS_SIZE_COLUMN_VELOCITY = 135;
inline constexpr unsigned IDS_SIZE_COLUMN_LIMIT = 136;
inline constexpr unsigned IDS_SIZE_MEETS_LIMIT = 137;
inline constexpr unsigned IDS_SIZE_EXCEEDS_LIMIT = 138;
inline constexpr unsigned IDS_NO_STANDARD_SIZE_MEETS = 139;
inline constexpr unsigned IDS_NO_DIAMETER_MEETS = 140;
inline constexpr unsigned IDS_EVERY_DIAMETER_MEETS = 141;
inline constexpr unsigned IDS_NEGATIVE_SECTION = 142;
inline constexpr unsigned IDS_NEGATIVE_LIMIT = 143;
inline constexpr unsigned IDS_SECTION_NOT_SOLVABLE = 144;
inline constexpr unsigned IDS_CURVE_FLOW_AXIS = 145;
inline constexpr unsigned IDS_CURVE_HEAD_LOSS_AXIS = 146;
inline constexpr unsigned IDS_CURVE_LIMIT = 147;
inline constexpr unsigned IDS_CURVE_NOTHING_CHOSEN = 148;
inline constexpr unsigned IDS_CURVE_NO_SIZE_SELECTED = 149;
inline constexpr unsigned IDS_CURVE_NOT_DRAWABLE = 150;
// The sizing window on a pipe series: its table's columns and verdicts, and the velocity rule.
inline constexpr unsigned IDS_SIZE_COLUMN_NOMINAL = 151;
inline constexpr unsigned IDS_SIZE_COLUMN_OUTSIDE_WALL = 152;
inline constexpr unsigned IDS_SIZE_COLUMN_INNER = 153;
inline constexpr unsigned IDS_SIZE_COLUMN_VERDICT = 154;
inline constexpr unsigned IDS_VERDICT_HEAD_LOSS_EXCEEDS = 155;
inline constexpr unsigned IDS_VERDICT_VELOCITY_EXCEEDS = 156;
inline constexpr unsigned IDS_VERDICT_BOTH_EXCEED = 157;
inline constexpr unsigned IDS_VERDICT_VELOCITY_LOW = 158;
inline constexpr unsigned IDS_NO_SIZE_MEETS_VELOCITY = 159;
inline constexpr unsigned IDS_NO_SIZE_MEETS_BOTH = 160;
inline constexpr unsigned IDS_VELOCITY_RULE_MAXIMUM = 161;
inline constexpr unsigned IDS_VELOCITY_RULE_BUILDING = 162;
inline constexpr unsigned IDS_NEGATIVE_VELOCITY = 163;
inline constexpr unsigned IDS_SIZE_LINING = 164;
// The formulas as the sizing window offers them (in calc/Formula.h's order), and their coefficients' labels.
inline constexpr unsigned IDS_FORMULA_KORVALE = 165;
inline constexpr unsigned IDS_FORMULA_HAZEN_WILLIAMS = 166;
inline constexpr unsigned IDS_FORMULA_HAZEN_WILLIAMS_BUILDING = 167;
inline constexpr unsigned IDS_FORMULA_MANNING = 168;
inline constexpr unsigned IDS_FORMULA_DARCY_WEISBACH = 169;
inline constexpr unsigned IDS_COEFFICIENT_N = 170;
inline constexpr unsigned IDS_COEFFICIENT_C = 171;
inline constexpr unsigned IDS_COEFFICIENT_ROUGHNESS = 172;
inline constexpr unsigned IDS_CATALOGUE_FILE_REFUSED = 174;     // before the first problem's line
inline constexpr unsigned IDS_CATALOGUE_PROBLEMS_IN_ALL = 175;  // after the count of them all

// The calculation sheet: its commands, its window (the title fields and the
// pages' preview) and its texts.
inline constexpr unsigned IDD_SHEET = 300;
inline constexpr unsigned IDM_PRINT_SHEET = 0x0050;
inline constexpr unsigned IDM_SAVE_SHEET_PDF = 0x0060;
inline constexpr unsigned IDS_PRINT_SHEET = 300;
inline constexpr unsigned IDS_SAVE_SHEET_PDF = 301;
inline constexpr unsigned IDS_SHEET_SECTION_TITLE = 302;
inline constexpr unsigned IDS_SHEET_SIZING_TITLE = 303;
inline constexpr unsigned IDS_SHEET_TABLE_TITLE = 304;
inline constexpr unsigned IDS_SHEET_PROJECT = 305;
inline constexpr unsigned IDS_SHEET_ENGINEER = 306;
inline constexpr unsigned IDS_SHEET_DATE = 307;
inline constexpr unsigned IDS_SHEET_PAGE = 308;
inline constexpr unsigned IDS_SHEET_FORMULA_HEADING = 309;
inline constexpr unsigned IDS_SHEET_FORMULA = 310;
inline constexpr unsigned IDS_SHEET_FORMULA_LEGEND = 311;
inline constexpr unsigned IDS_SHEET_FORMULA_NOTE = 312;
inline constexpr unsigned IDS_SHEET_INPUT_HEADING = 313;
inline constexpr unsigned IDS_SHEET_STEPS_HEADING = 314;
inline constexpr unsigned IDS_SHEET_RESULT_HEADING = 315;
inline constexpr unsigned IDS_SHEET_COLUMN_QUANTITY = 316;
inline constexpr unsigned IDS_SHEET_COLUMN_TYPED = 317;
inline constexpr unsigned IDS_SHEET_COLUMN_HELD = 318;
inline constexpr unsigned IDS_SHEET_LENGTH = 319;
inline constexpr unsigned IDS_SHEET_MANNING_N = 320;
inline constexpr unsigned IDS_SHEET_DIAMETER = 321;
inline constexpr unsigned IDS_SHEET_FLOW = 322;
inline constexpr unsigned IDS_SHEET_HEAD_LOSS = 323;
inline constexpr unsigned IDS_SHEET_VELOCITY = 324;
inline constexpr unsigned IDS_SHEET_GRADIENT = 325;
inline constexpr unsigned IDS_SHEET_LIMIT = 326;
inline constexpr unsigned IDS_SHEET_SERIES = 327;
inline constexpr unsigned IDS_SHEET_SIZES_HEADING = 328;
inline constexpr unsigned IDS_SHEET_CHOSEN = 329;
inline constexpr unsigned IDS_SHEET_SMALLEST = 330;
inline constexpr unsigned IDS_SHEET_CURVE_HEADING = 331;
inline constexpr unsigned IDS_SHEET_SIGNATURES = 332;
inline constexpr unsigned IDS_SHEET_ROWS_HEADING = 333;
inline constexpr unsigned IDS_SHEET_TOTALS_HEADING = 334;
inline constexpr unsigned IDS_SHEET_COLUMN_NUMBER = 335;
inline constexpr unsigned IDS_SHEET_COLUMN_SECTION = 336;
inline constexpr unsigned IDS_SHEET_SUM_HEAD_LOSS = 337;
inline constexpr unsigned IDS_SHEET_LOCAL_SHARE = 338;
inline constexpr unsigned IDS_SHEET_LOCAL_LOSS = 339;
inline constexpr unsigned IDS_SHEET_START_ELEVATION = 340;
inline constexpr unsigned IDS_SHEET_END_ELEVATION = 341;
inline constexpr unsigned IDS_SHEET_RESIDUAL_HEAD = 342;
inline constexpr unsigned IDS_SHEET_REQUIRED_HEAD = 343;
inline constexpr unsigned IDS_SHEET_CONTINUED = 344;
inline constexpr unsigned IDS_SHEET_PROGRAM = 345;
inline constexpr unsigned IDS_PDF_UNAVAILABLE = 346;
inline constexpr unsigned IDS_PRINT_FAILED = 347;
inline constexpr unsigned IDS_SHEET_STEPS_NOTE = 348;
inline constexpr unsigned IDS_SHEET_VERDICT = 349;
inline constexpr unsigned IDS_SHEET_NONE_CHOSEN = 350;
inline constexpr unsigned IDS_SHEET_NOMINAL_SERIES = 351;
inline constexpr unsigned IDS_SHEET_TOTAL_LOSS = 352;
inline constexpr unsigned IDS_SHEET_COLUMN_PIPE = 353;
inline constexpr unsigned IDS_SHEET_COLUMN_BORE = 354;
inline constexpr unsigned IDS_SHEET_COLUMN_FRICTION = 355;
inline constexpr unsigned IDS_SHEET_COLUMN_FRICTION_SUM = 356;

inline constexpr int IDC_PIPE_LENGTH = 1000;
inline constexpr int IDC_MANNING_N = 1001;
inline constexpr int IDC_PIPE_DIAMETER = 1002;
inline constexpr int IDC_FLOW_RATE = 1003;
inline constexpr int IDC_CALCULATE = 1004;
inline constexpr int IDC_PRESSURE_DROP = 1005;

inline constexpr int IDC_SIZING_LENGTH = 1006;
inline constexpr int IDC_SIZING_MANNING_N = 1007;
inline constexpr int IDC_SIZING_FLOW_RATE = 1008;
inline constexpr int IDC_HEAD_LOSS_LIMIT = 1009;
inline constexpr int IDC_CHOOSE_SIZE = 1010;
inline constexpr int IDC_SMALLEST_DIAMETER = 1011;  // read-only
inline constexpr int IDC_SIZE_TABLE = 1012;
inline constexpr int IDC_HEAD_LOSS_CURVE = 1013;
// Beside the table's heading: why no size is selected, once for the table.
inline constexpr int IDC_SIZE_TABLE_NOTE = 1014;    // read-only
inline constexpr int IDC_PIPE_SERIES = 1015;        // the series the table lists
inline constexpr int IDC_VELOCITY_RULE = 1016;      // a typed maximum, or the building-supply bands
inline constexpr int IDC_MAX_VELOCITY = 1017;       // m/s; empty for none
inline constexpr int IDC_FORMULA = 1018;            // the head-loss formula
inline constexpr int IDC_COEFFICIENT_LABEL = 1019;  // names the coefficient the second field holds
inline constexpr int IDC_SHEET_PROJECT = 1200;
inline constexpr int IDC_SHEET_ENGINEER = 1201;
inline constexpr int IDC_SHEET_PREVIEW = 1202;
inline constexpr int IDC_SHEET_PREVIOUS_PAGE = 1203;
inline constexpr int IDC_SHEET_NEXT_PAGE = 1204;
inline constexpr int IDC_SHEET_PAGE_NUMBER = 1205;  // read-only
inline constexpr int IDC_STATIC = -1;
