#pragma once

// The framework's part of a program's run, as every host's entry point runs
// it once its toolkit is up and its windowing layer installed: the program's
// resources (AfxProgramDescription) become the ones the framework looks in, the application's names
// are derived from the program file (a title string first, as AfxWinInit
// does), then InitInstance runs, and ExitInstance gives the exit status. A
// failure that gets this far has no window left to show it in: it is written
// on standard error and the status is 1; so it is without an application object.
int AfxWinMain();
