// Which trails a command of the main window works on: the active trail, and the trails of the selected grid
// rows when the selection is one of trail rows.

#include "controls/TableSendaro.h"
#include "mainwindow/CSendaroDlg.h"

TableSendaro::Band CSendaroDlg::bandaPrimeraSeleccionada() const
{
    if (!tablaRutas)
        return TableSendaro::Band::None;
    const std::vector<GridRow> selected = tablaRutas->ultraGrid1.SelectedRows();
    return selected.empty() ? TableSendaro::Band::None : tablaRutas->BandOf(selected.front());
}

void CSendaroDlg::marcarRutasSeleccionadas()
{
    if (rutaActiva)
        rutaActiva->marcada = true;
    if (bandaPrimeraSeleccionada() != TableSendaro::Band::Rutas)
        return;
    for (const GridRow& row : tablaRutas->ultraGrid1.SelectedRows()) {
        if (_RUTA* ruta = tablaRutas->DameRutaSegunFila(row))
            ruta->marcada = true;
    }
}

bool CSendaroDlg::variasRutasSeleccionadas() const
{
    return bandaPrimeraSeleccionada() == TableSendaro::Band::Rutas &&
           tablaRutas->ultraGrid1.SelectedRows().size() > 1;
}

void CSendaroDlg::desmarcarTodo(bool puntosTambien)
{
    for (_RUTA& ruta : lib.rutas) {
        ruta.marcada = false;
        if (!puntosTambien)
            continue;
        for (_TRACKPOINT& point : ruta.trackPoints)
            point.marcado = false;
        for (_WAYPOINT& point : ruta.wayPoints)
            point.marcado = false;
    }
}
