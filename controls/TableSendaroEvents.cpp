// What the trail table does with the user's keys and clicks, the active row, the selection and row
// heights, and the filter of the table exports.

#include "controls/TableSendaro.h"

#include "controls/TableSendaroColumns.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/win/UiServices.h"
#include "trail/CLibreriaSendaro.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

/// The modifiers that a key "without modifiers" has none of; the keypad's own flag is not one of them.
constexpr Qt::KeyboardModifiers kModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

} // namespace

// Connects the grid's callbacks to the methods below. Each lambda captures `this`, so the
// callbacks are valid only while this table lives. The click handler is given the button but drops
// it: the handlers go by what the last mouse press stored.
void TableSendaro::bindEvents()
{
    GridView& grid = ultraGrid1;
    // The double click below decides whether a cell is edited, after telling the host.
    grid.EditOnDoubleClick = false;
    grid.OnMouseDown = [this](const QMouseEvent& e) { ultraGrid1_MouseDown(e); };
    grid.OnKeyDown = [this](QKeyEvent& e) { return ultraGrid1_KeyDown(e); };
    grid.OnClickCell = [this](const GridCell& cell, Qt::MouseButton) { ultraGrid1_ClickCell(cell); };
    grid.OnDoubleClickCell = [this](const GridCell& cell) { ultraGrid1_DoubleClickCell(cell); };
    grid.OnDoubleClickRow = [this](const GridRow&) { ultraGrid1_DoubleClickRow(); };
    grid.OnAfterRowActivate = [this] { ultraGrid1_AfterRowActivate(); };
    grid.OnAfterSelectChange = [this] { ultraGrid1_AfterSelectChange(); };
    grid.OnAfterRowResize = [this](const GridRow& row) { ultraGrid1_AfterRowResize(row); };
    grid.OnSelectionDrag = [this] { return ultraGrid1_SelectionDrag(); };
    grid.OnDragOver = [this](QDragMoveEvent& e, const GridHit& hit) { ultraGrid1_DragOver(e, hit); };
    grid.OnDragDrop = [this](QDropEvent& e, const GridHit& hit) { ultraGrid1_DragDrop(e, hit); };
}

// Calls the host directly, so its answer has run to its end when this returns, and it may have
// changed rows or records meanwhile. The code tells the receiver what `record` points to: a _RUTA
// with TABLE_EXPORTING_TRAIL, a _WAYPOINT with TABLE_WAYPOINT_PHOTO_NEXT.
void TableSendaro::EnviarMensaje(int code, void* record)
{
    if (Papa)
        Papa->onControlEvent(WM_TABLESENDARO, code, record);
}

void TableSendaro::ultraGrid1_MouseDown(const QMouseEvent& e)
{
    // True after a press of the right button, and kept until the next press, so the click and
    // double click that follow can read it.
    botonSiguiente = e.button() == Qt::RightButton;
}

// Returns true just where a message was sent for the key. Enter changes the edit mode here and
// still returns false.
bool TableSendaro::ultraGrid1_KeyDown(QKeyEvent& e)
{
    const bool editing = ultraGrid1.IsEditing();
    const bool plain = !(e.modifiers() & kModifiers);
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    const int key = e.key();

    // Tested before the active cell is looked up, so a row can be inserted when no cell is active,
    // as in an empty table. During an edit the key falls through to the tests below.
    if ((key == Qt::Key_Insert && plain) ||
        (key == Qt::Key_Plus && keypad && (e.modifiers() & Qt::ControlModifier))) {
        if (!editing) {
            EnviarMensaje(TABLE_INSERT_ROW);
            return true;
        }
    }
    const GridCell active = ultraGrid1.ActiveCell();
    if (!active.Row.IsValid())
        return false;
    if (key == Qt::Key_Minus && keypad && plain && !editing) {
        EnviarMensaje(TABLE_COLLAPSE_ROW);
        return true;
    }
    // 0 stands for no message. Delete during an edit stays 0, so it returns false and sends
    // nothing that would delete rows.
    const int code = key == Qt::Key_Delete && plain && !editing ? TABLE_DELETE_ROWS : 0;
    // The first Enter opens the cell and the second closes it and goes one cell down. The edit
    // ends before the active cell moves. The column is checked first, as it may be negative.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && active.Column >= 0 &&
        ultraDataSource1.IsCellEditable(active.Row, active.Column)) {
        if (!editing) {
            ultraGrid1.EnterEditMode();
        } else {
            ultraGrid1.ExitEditMode(true);
            ultraGrid1.ActivateCellBelow();
        }
    }
    if (code) {
        EnviarMensaje(code);
        return true;
    }
    return false;
}

// Acts on right clicks only: it opens the address of a "Url" cell or asks the host for the next
// photo of a "Photos" cell.
void TableSendaro::ultraGrid1_ClickCell(const GridCell& cell)
{
    if (!botonSiguiente || !cell.Row.IsValid())
        return;
    // A right click inside the cell being edited belongs to its editor, so it opens no address.
    const bool edited = ultraGrid1.IsEditing() && ultraGrid1.ActiveCell() == cell;
    // Addresses come from imported files: only web addresses are opened.
    switch (BandOf(cell.Row)) {
    case Band::Rutas:
        if (_RUTA* ruta = DameRutaSegunFila(cell.Row)) {
            if (cell.Column == rutas::Url && !edited && !ruta->url.empty())
                uiServices().openUrl(ruta->url.toQString());
            else if (cell.Column == rutas::Photos)
                EnviarMensaje(TABLE_TRAIL_PHOTO_NEXT, ruta);
        }
        break;
    case Band::Wps:
        if (_WAYPOINT* point = WayPointOf(cell.Row)) {
            if (cell.Column == wps::Url && !edited && !point->url.empty())
                uiServices().openUrl(point->url.toQString());
            else if (cell.Column == wps::Photos)
                EnviarMensaje(TABLE_WAYPOINT_PHOTO_NEXT, point);
        }
        break;
    default:
        break;
    }
}

// Clears the status text on every double click, even on one that does nothing else.
void TableSendaro::ultraGrid1_DoubleClickCell(const GridCell& cell)
{
    if (stringEstado)
        stringEstado->clear();
    if (botonSiguiente || !cell.Row.IsValid() || ultraGrid1.IsEditing())
        return;
    // A target has a trail only for a "Photos" cell of a trail or way point, so this also tells
    // whether the cell holds photos.
    const bool photos = photoTargetOf(cell).ruta != nullptr;
    if (!photos && !ultraDataSource1.IsCellEditable(cell.Row, cell.Column))
        return;
    // The host may change the rows while it answers.
    const QPersistentModelIndex clicked = ultraDataSource1.IndexOf(cell.Row, cell.Column);
    if (photos)
        EnviarMensaje(TABLE_PHOTO_DOUBLECLICK);
    if (!clicked.isValid())
        return;
    // The cell is built anew from the index, since its row may now stand elsewhere.
    ultraGrid1.SetActiveCell({ultraDataSource1.RowOf(clicked), clicked.column()});
    // A picture takes no typing: a "Photos" cell is only made the active cell.
    ultraGrid1.EnterEditMode();
}

void TableSendaro::ultraGrid1_DoubleClickRow()
{
    EnviarMensaje(TABLE_ROW_DOUBLECLICK);
}

// With no active row the three active pointers keep their former values, but the message is sent
// all the same. markSelection relies on `rutaActiva` being set here.
void TableSendaro::ultraGrid1_AfterRowActivate()
{
    if (const GridRow row = ultraGrid1.ActiveRow(); row.IsValid()) {
        rutaActiva = DameRutaSegunFila(row);
        tpActivo = TrackPointOf(row);
        wpActivo = WayPointOf(row);
    }
    EnviarMensaje(TABLE_ROW_ACTIVATED);
}

// Moves the grid's selection into the records' marks, then tells the host.
void TableSendaro::ultraGrid1_AfterSelectChange()
{
    if (inicializando)
        return;
    if (!lib || lib->rutas.empty() || !ultraGrid1.ActiveRow().IsValid()) {
        EnviarMensaje(TABLE_SELECTION_NO_DATA);
        return;
    }
    unmarkAllButActive();
    const std::vector<GridRow> selected = ultraGrid1.SelectedRows();
    if (!selected.empty())
        markSelection(selected);
    // A cleared flag holds back the message until rows are selected again. If it is false, an
    // event with an empty selection sends nothing and leaves it false, the next event with rows
    // sends nothing but sets it, and the one after that sends the message.
    if (ActualizarGMapSendaro)
        EnviarMensaje(TABLE_SELECTION_CHANGED);
    if (!selected.empty())
        ActualizarGMapSendaro = true;
}

// `selected` must not be empty, as its first row is read unchecked. With a trail row first and two
// way point rows after it, only the trail is marked.
void TableSendaro::markSelection(const std::vector<GridRow>& selected)
{
    // The band of the first row decides. Point rows are those of the active trail: a row of another open
    // trail stands for a point of that trail, not for the active trail's point at its index.
    const Band band = BandOf(selected.front());
    for (const GridRow& row : selected) {
        if (BandOf(row) != band)
            continue;
        _RUTA* ruta = DameRutaSegunFila(row);
        if (band == Band::Rutas && ruta) {
            ruta->seleccionada = true;
        } else if (band == Band::Tps && ruta && ruta == rutaActiva) {
            if (_TRACKPOINT* point = TrackPointOf(row))
                point->seleccionado = true;
        } else if (band == Band::Wps && ruta && ruta == rutaActiva) {
            if (_WAYPOINT* point = WayPointOf(row))
                point->seleccionado = true;
        }
    }
}

// Stores the height of the row's band, not of the single row, and only for trails and way points.
void TableSendaro::ultraGrid1_AfterRowResize(const GridRow& row)
{
    if (inicializando || !dft || !row.IsValid())
        return;
    if (BandOf(row) == Band::Rutas)
        dft->altoFilaRuta = row.Band().DefaultRowHeight;
    else if (BandOf(row) == Band::Wps)
        dft->altoFilaWayPoint = row.Band().DefaultRowHeight;
}

// ---- The export filter

bool TableSendaro::LimpiaExportacion(const GridRow& row, int tipo)
{
    // A point row is judged by its trail: if that is missing or not marked, `tipo` alone decides
    // and the band is not looked at.
    _RUTA* ruta = DameRutaSegunFila(row);
    if (!ruta || !ruta->marcada)
        return tipo == 0;
    const Band band = BandOf(row);
    // The row of a marked trail gives false for every export type, after the host has been told
    // which trail is being exported.
    if (band == Band::Rutas) {
        EnviarMensaje(TABLE_EXPORTING_TRAIL, ruta);
        return false;
    }
    // Type 1 picks out track point rows and type 2 way point rows, each with the band that groups
    // them; any other type picks out none.
    if (tipoExportacion == 1)
        return band == Band::TrackPoints || band == Band::Tps;
    if (tipoExportacion == 2)
        return band == Band::Waypoints || band == Band::Wps;
    return false;
}

void TableSendaro::WalkExportRows(GridRowVisitor& exporter)
{
    // Stands between the grid's walk and the exporter and passes on what the table lets through,
    // with the depth unchanged. It holds references and lives on the stack, so it must not be kept
    // after WalkRows returns.
    struct Filter : GridRowVisitor {
        Filter(TableSendaro& owner, GridRowVisitor& inner) : table(owner), exporter(inner) {}

        void Header(GridRowCollection& rows, int depth) override
        {
            // A header is judged by the first row beneath it.
            const GridRow first = rows.IsRoot() ? table.ultraGrid1.RootRowAt(0) : rows.Row(0);
            if (!table.ExportHeaderCellExporting(first))
                exporter.Header(rows, depth);
        }
        bool Row(const GridRow& row, int depth) override
        {
            // For a row held back, false is returned without the exporter being called.
            return !table.ExportRowExporting(row) && exporter.Row(row, depth);
        }

        TableSendaro& table;
        GridRowVisitor& exporter;
    } filter(*this, exporter);
    ultraGrid1.WalkRows(filter);
}
