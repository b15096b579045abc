#pragma once

// The hydraulic calculation table's window: its template, controls, texts and
// the calculator's system-menu command that opens it.
inline constexpr unsigned IDD_TABLE_DIALOG = 200;
inline constexpr unsigned IDM_TABLE = 0x0040;  // low four bits clear, below the system's 0xF000

inline constexpr unsigned IDS_TABLE = 200;  // the system menu's item
// The grid's column headings, in the order the columns stand.
inline constexpr unsigned IDS_TABLE_COLUMN_SECTION = 201;
inline constexpr unsigned IDS_TABLE_COLUMN_FLOW = 202;
inline constexpr unsigned IDS_TABLE_COLUMN_DIAMETER = 203;
inline constexpr unsigned IDS_TABLE_COLUMN_LENGTH = 204;
inline constexpr unsigned IDS_TABLE_COLUMN_MANNING_N = 205;
inline constexpr unsigned IDS_TABLE_COLUMN_BORE = 206;
inline constexpr unsigned IDS_TABLE_COLUMN_VELOCITY = 207;
inline constexpr unsigned IDS_TABLE_COLUMN_GRADIENT = 208;
inline constexpr unsigned IDS_TABLE_COLUMN_FRICTION = 209;
inline constexpr unsigned IDS_TABLE_COLUMN_FRICTION_SUM = 210;
// The status line's texts.
inline constexpr unsigned IDS_TABLE_READY = 211;
inline constexpr unsigned IDS_TABLE_VELOCITY_LOW = 212;
inline constexpr unsigned IDS_TABLE_VELOCITY_HIGH = 213;
inline constexpr unsigned IDS_TABLE_ROW_NOT_COMPUTED = 214;
inline constexpr unsigned IDS_TABLE_UNTITLED = 215;
inline constexpr unsigned IDS_TABLE_SAVE_CHANGES = 216;
inline constexpr unsigned IDS_TABLE_FILE_FILTER = 217;
inline constexpr unsigned IDS_TABLE_BAD_LINES = 218;
inline constexpr unsigned IDS_TABLE_CANNOT_OPEN = 219;
inline constexpr unsigned IDS_TABLE_CANNOT_SAVE = 220;
inline constexpr unsigned IDS_TABLE_NEGATIVE = 221;
inline constexpr unsigned IDS_TABLE_NOTHING_TO_PASTE = 222;
inline constexpr unsigned IDS_TABLE_PASTE_REFUSED = 223;

inline constexpr int IDC_TABLE_GRID = 1100;
inline constexpr int IDC_TABLE_INSERT_ROW = 1101;
inline constexpr int IDC_TABLE_DELETE_ROW = 1102;
inline constexpr int IDC_TABLE_MOVE_UP = 1103;
inline constexpr int IDC_TABLE_MOVE_DOWN = 1104;
inline constexpr int IDC_TABLE_UNDO = 1105;
inline constexpr int IDC_TABLE_REDO = 1106;
inline constexpr int IDC_TABLE_OPEN = 1107;
inline constexpr int IDC_TABLE_SAVE = 1108;
inline constexpr int IDC_TABLE_COPY = 1109;
inline constexpr int IDC_TABLE_PASTE = 1110;
inline constexpr int IDC_TABLE_FRICTION_SUM = 1111;  // read-only
inline constexpr int IDC_TABLE_LOCAL_SHARE = 1112;
inline constexpr int IDC_TABLE_LOCAL_LOSS = 1113;  // read-only
inline constexpr int IDC_TABLE_TOTAL_LOSS = 1114;  // read-only
inline constexpr int IDC_TABLE_SOURCE_LEVEL = 1115;
inline constexpr int IDC_TABLE_END_LEVEL = 1116;
inline constexpr int IDC_TABLE_RESIDUAL_HEAD = 1117;
inline constexpr int IDC_TABLE_SOURCE_HEAD = 1118;  // read-only
inline constexpr int IDC_TABLE_STATUS = 1119;
inline constexpr int IDC_TABLE_SAVE_AS = 1120;
// 1121 to 1129 (and 1131): the labels of the totals and the note under them, by number
// only, so a larger window can move them with their fields.
inline constexpr unsigned IDS_TABLE_REFUSED_IN_ROW = 224;
inline constexpr unsigned IDS_TABLE_PASTE_INTO_TYPED = 225;
inline constexpr unsigned IDS_TABLE_COLUMN_FORMULA = 226;
inline constexpr int IDC_TABLE_DEFAULT_FORMULA = 1130;  // the run's default formula
inline constexpr int IDC_TABLE_DEFAULT_FORMULA_LABEL = 1131;
