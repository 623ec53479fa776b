// Trails and way points read back from the drawing, points located by a click in it, and the automatic zoom.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::OnCadImportarTrailCartesianas() {}
void CSendaroDlg::OnCadImportarWayPointsCartesian() {}
void CSendaroDlg::OnCadImportarTrailUTMXYZ() {}
void CSendaroDlg::OnCadImportarWayPointsUTMXYZ() {}
void CSendaroDlg::OnCadLocateTrackPointClickingOnCad() {}
void CSendaroDlg::OnCadLocateWayPointClickingOnCad() {}
void CSendaroDlg::OnCadTamZoomAutomatico() {}
void CSendaroDlg::OnViewAutomaticZoomInCartesian() {}
void CSendaroDlg::OnViewAutomaticZoomInUTMXYZ() {}
void CSendaroDlg::ZoomFilaPinchada() {}
