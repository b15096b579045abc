#pragma once

class QCoreApplication;

// Makes the toolkit's own texts (standard buttons, edit menus, their access
// keys) speak the program's language, Simplified Chinese, whatever the
// locale: the program's resources are in that one language, and a window
// must not mix it with another. Loads only the toolkit's base catalogue.
// Without it installed the toolkit keeps its English texts; a diagnostic
// line says so.
void LoadToolkitTranslation(QCoreApplication& application);
