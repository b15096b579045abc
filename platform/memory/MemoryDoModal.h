#pragma once

#include <functional>

class CDialog;
class MemoryControlHost;

// CDialog::DoModal for tests: makes a MemoryControlHost from the dialog's
// template, opens it and then runs this callback in place of the user's actions
// in the modal run. The callback ends the dialog (through EndDialog) or leaves
// it open, in which case DoModal returns -1 as if the run had been broken off.
using ModalRun = std::function<void(CDialog& dialog, MemoryControlHost& host)>;

// Sets the callback for every later DoModal; returns the one it replaces.
ModalRun SetModalRun(ModalRun run);
