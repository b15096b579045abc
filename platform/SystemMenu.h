#pragma once

class CMenu;

// Puts the platform's own items into a dialog window's new system menu. A
// fixed-size dialog can only be moved and closed, so they are Move, a
// separator and Close, with the texts the Chinese desktop gives them.
void AppendStandardSystemMenuItems(CMenu& menu);
