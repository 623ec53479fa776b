// Editing the trail table: rows inserted, deleted, selected and changed at once; trails inverted.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::OnInsertarDatos() {}
void CSendaroDlg::OnBorrarDatos() {}
void CSendaroDlg::OnEditCambiarDatosSeleccionados() {}
void CSendaroDlg::OnHerramientasSeleccionarTodas() {}
void CSendaroDlg::OnHerramientasSeleccionarTodosLosTrackPoints() {}
void CSendaroDlg::OnHerramientasSeleccionarTodosLosWayPoints() {}
void CSendaroDlg::OnToolsInvertTrail() {}
