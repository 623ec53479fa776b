// The terrain model of the main window: its build from height tiles, the per-trail model file and the DTM
// commands.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::FicheroMDT(bool, _RUTA*) {}
