// The reports of the hosted controls and the tool windows, each to the handler of its sender. They arrive
// while the sender waits, and may arrive inside a command of this window.

#include "mainwindow/CSendaroDlg.h"

#include "controls/DivisionBar.h"

void CSendaroDlg::onControlEvent(unsigned message, int code, void* record)
{
    switch (message) {
    case WM_TABLESENDARO:
        OnTableSendaroGestionarMensajes(code, record);
        break;
    case WM_GMAPSENDARO:
        OnGMapSendaroGestionarMensajes(code, record);
        break;
    case WM_LONGITUDINAL:
        OnLongitudinalGestionarMensajes(code, record);
        break;
    case WM_TOOLBAREDITTRAILS:
        OnToolBarEditTrailsGestionarMensajes(code, record);
        break;
    case WM_TOOLBARSENDARO:
        OnToolBarSendaroGestionarMensajes(code, record);
        break;
    case WM_DIVISIONBAR:
        OnDivisionBarCambiaValor();
        break;
    default:
        break;
    }
}

void CSendaroDlg::OnTableSendaroGestionarMensajes(int, void*) {}

void CSendaroDlg::OnGMapSendaroGestionarMensajes(int, void*) {}

void CSendaroDlg::OnLongitudinalGestionarMensajes(int, void*) {}

void CSendaroDlg::OnToolBarEditTrailsGestionarMensajes(int, void*) {}

void CSendaroDlg::OnToolBarSendaroGestionarMensajes(int, void*) {}

/// The division bar was released: its value is the new share of the map, kept in the settings.
void CSendaroDlg::OnDivisionBarCambiaValor()
{
    dft.posicionDivision = barraDivision->ultraTrackBar1->value();
    RecalcularTamSegunDivBar();
}
