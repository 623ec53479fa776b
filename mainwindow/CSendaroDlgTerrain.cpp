// The terrain model of the main window: its build from height tiles, the per-trail model file and the DTM
// commands.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::FicheroMDT(bool, _RUTA*) {}
void CSendaroDlg::OnFileDTMExportKMZCurvado() {}
void CSendaroDlg::OnFileDTMExportKMZTriangulacion() {}
void CSendaroDlg::OnFileDTMExportKMZPuntos() {}
void CSendaroDlg::OnDTMView3DElevation() {}
void CSendaroDlg::OnDTMViewCurves() {}
void CSendaroDlg::OnDTMViewCurvesDirectors() {}
void CSendaroDlg::OnDTMReCalculateDTM() {}
void CSendaroDlg::OnDTMRecalculateContourLines() {}
void CSendaroDlg::OnDTMCalculateLongitudinalProfile() {}
void CSendaroDlg::OnDTMCalculateZTrail() {}
void CSendaroDlg::OnDrawDTMCopyZMDTtoZGPS() {}
void CSendaroDlg::OnDTMOptions() {}
