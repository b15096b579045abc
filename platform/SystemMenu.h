#pragma once

class CMenu;

// The platform's own items of a dialog window's system menu, which a window
// system's menus hold from the start. A fixed-size dialog can only be moved
// and closed, so they are Move, a separator and Close, with the texts the
// Chinese desktop gives them. A windowing layer that keeps the menu itself
// (CMenuItems) puts them in when it makes the window.
void AppendStandardSystemMenuItems(CMenu& menu);
