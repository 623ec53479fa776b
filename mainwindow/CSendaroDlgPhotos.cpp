// Photos loaded by their dates, and the photo viewer.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::OnFileCargarFotos() {}
void CSendaroDlg::OnToolsImagesViewer() {}
