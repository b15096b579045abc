/* The floor of korvale.exe's start-up under Wine (bench/startup/run --target
 * windows): a dialog of the calculator's shape that the dialog manager makes
 * from its template, with korvale.exe's manifest, and nothing else; Enter and
 * Esc end it. */

#include <windows.h>

static INT_PTR CALLBACK FloorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  (void)previous;
  (void)commandLine;
  (void)show;
  return (int)DialogBoxParamW(instance, MAKEINTRESOURCEW(100), NULL, FloorProc, 0);
}
