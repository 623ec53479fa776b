// Drawing trails, way points, the map picture and the terrain model into the drawing.

#include "mainwindow/CSendaroDlg.h"

void CSendaroDlg::OnCadDibujarImagenCartesianas() {}
void CSendaroDlg::OnCadDibujarTrailsSeleccionadosCartesianas() {}
void CSendaroDlg::OnCadDibujarWayPointsCartesian() {}
void CSendaroDlg::OnDrawDTMContourLinesCartesian() {}
void CSendaroDlg::OnCadDibujarTrailsSeleccionadosUTMXYZ() {}
void CSendaroDlg::OnCadDrawwaypointsxyzutm() {}
void CSendaroDlg::OnDrawDTMContourLines() {}
void CSendaroDlg::OnDrawDTMTriangles() {}
void CSendaroDlg::OnDrawDTM3dFaces() {}
void CSendaroDlg::OnDrawDTMPoints() {}
