// Trails in from GPX files and out as GPX, KML, spreadsheet, PDF and XPS files.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::OnFileImportTrail() {}
void CSendaroDlg::OnFileExporttrail() {}
void CSendaroDlg::OnExportSelectedTrailsAll() {}
void CSendaroDlg::OnExportSelectedTrailsWayPoints() {}
void CSendaroDlg::OnExportSelectedTrailsTrackPoints() {}
