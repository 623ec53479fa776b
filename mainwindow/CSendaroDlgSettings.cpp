// The Configure commands, the tool windows, the map capture and the about box.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::OnToolsCaptureMapGraphic() {}
void CSendaroDlg::OnToolsLongitudinalprofile() {}
void CSendaroDlg::OnMapEditionMode() {}
void CSendaroDlg::OnConfigWhereisprogramexcel() {}
void CSendaroDlg::OnConfigFolders() {}
void CSendaroDlg::OnConfigOptions() {}
void CSendaroDlg::OnConfigMapOptions() {}
void CSendaroDlg::OnConfigMapEditionModeOptions() {}
void CSendaroDlg::OnConfigKmlFileOptions() {}
void CSendaroDlg::OnConfigLongitudinalProfileGraphic() {}
void CSendaroDlg::OnHelpAcercaDe() {}
void CSendaroDlg::SeleccionarRutaTrackPointMap() {}
