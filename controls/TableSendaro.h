#pragma once

#include "controls/ControlEvents.h"
#include "platform/base/FixedText.h"
#include "platform/grid/GridView.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <span>

class CDefectoSendaro;
class CLibreriaSendaro;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
struct _RUTA;
struct _TRACKPOINT;
struct _WAYPOINT;
struct TrailRowCache;

/// The trail table of the main window: every trail of the library as a row that opens into a row
/// "Track Points (n)" over its track points and a row "Way Points (n)" over its way points.
///
/// The table keeps no copy of the records. Each cell is read from its record when the grid shows it, and
/// each edit is written straight back. The host creates the rows (FillRows()), one root row per trail in list
/// order with the points of each trail in list order under it, so that a row's index is its record's
/// position; the table relies on that. What it keeps to read quickly (the positions of a trail's points, a
/// trail's statistics) is dropped when rows are added or removed under the trail, when a cell of the trail is
/// refreshed, and at every refill.
///
/// The table tells its host what the user did through Papa, synchronously: keys that add, delete or close
/// rows, the active row and the selection (which the table mirrors into the records' selection flags), clicks
/// on photos and row selectors, and photos dropped from the file manager or moved from one row to another.
class TableSendaro : public QWidget, private GridDataProvider {
public:
    /// The bands by their keys: "Rutas", "TrackPoints", "tps", "Waypoints", "wps".
    enum class Band { None, Rutas, TrackPoints, Tps, Waypoints, Wps };

    explicit TableSendaro(QWidget* parent = nullptr);
    ~TableSendaro() override;

    // The host reads and writes these directly; none of the pointers is owned.
    ControlEventReceiver* Papa = nullptr; ///< receives WM_TABLESENDARO
    CLibreriaSendaro* lib = nullptr;
    CDefectoSendaro* dft = nullptr;
    bool* modificado = nullptr;        ///< set by every stored edit
    QString* stringEstado = nullptr;   ///< written before a status event
    bool inicializando = true;         ///< selection and row-size events are ignored while set
    bool ActualizarGMapSendaro = true; ///< false: the next selection change asks for no map redraw
    int tipoExportacion = 0;           ///< 0 all rows, 1 without track points, 2 without way points
    _RUTA* rutaActiva = nullptr;
    _TRACKPOINT* tpActivo = nullptr;
    _WAYPOINT* wpActivo = nullptr;
    bool botonSiguiente = true; ///< the last mouse button pressed on the grid was the right one
    _RUTA* dragRuta = nullptr;
    _WAYPOINT* dragWayPoint = nullptr;

    GridModel ultraDataSource1;
    GridView ultraGrid1;

    /// The value lists, captions and header tool tips, in the loaded language. The constructor calls it.
    void InitializeLayout();

    /// Sets the row counts from the library: one root row per trail, and under each its header rows and
    /// one row per point. Rows already there stay, with their opened state; whatever was kept of the
    /// trails is dropped. Touches no point. The grid's freezing, selection and active row are the caller's.
    void FillRows();

    /// The trail of a row of any band: that of its root row's index; null past the end of the list.
    _RUTA* DameRutaSegunFila(const GridRow& drow) const;
    Band BandOf(const GridRow& row) const;
    /// The point of a "tps" or "wps" row; null for other rows and past the end of the trail's points.
    _TRACKPOINT* TrackPointOf(const GridRow& row) const;
    _WAYPOINT* WayPointOf(const GridRow& row) const;

    /// The grid rows of records by their positions; invalid where the rows are not there.
    GridRow TrailRow(int trailIndex);
    GridRow TrackPointsRow(int trailIndex);
    GridRow WayPointsRow(int trailIndex);
    GridRow TrackPointRow(int trailIndex, int pointIndex);
    GridRow WayPointRow(int trailIndex, int pointIndex);

    /// Shows the trail's row and its two header rows again, statistics computed anew.
    void RefreshTrailRow(int trailIndex);
    /// Shows the host's own text in the trail's "Time" cell until its statistics are computed again.
    void ShowTrailTime(int trailIndex, const QString& text);

    /// 3.2808 when the trail file shows lengths in feet, else 1.
    double FeetFactor() const;

    // ---- The table exports (spreadsheet, PDF, XPS). Only marked trails are exported; `tipoExportacion`
    // leaves out their track points (1) or their way points (2).

    /// True when the row (`tipo` 0) or the column headers above it (`tipo` 1) are left out of an export.
    /// Asked about the row of a marked trail, it tells the host which trail is being exported.
    bool LimpiaExportacion(const GridRow& row, int tipo);
    /// The exporters' events, for the spreadsheet and the document exporter alike: true cancels the row
    /// (and hides it when asked at its initialisation), or the header cells of the collection whose first
    /// row is `firstRow`.
    bool ExportRowExporting(const GridRow& row) { return LimpiaExportacion(row, 0); }
    bool ExportInitializeRow(const GridRow& row) { return LimpiaExportacion(row, 0); }
    bool ExportHeaderCellExporting(const GridRow& firstRow) { return LimpiaExportacion(firstRow, 1); }
    /// The grid's rows as ultraGrid1.WalkRows() gives them, through the three events above: an exporter that
    /// walks the rows needs nothing else.
    void WalkExportRows(GridRowVisitor& exporter);

private:
    // Grid events.
    void ultraGrid1_MouseDown(const QMouseEvent& e);
    bool ultraGrid1_KeyDown(QKeyEvent& e);
    void ultraGrid1_ClickCell(const GridCell& cell);
    void ultraGrid1_DoubleClickCell(const GridCell& cell);
    void ultraGrid1_DoubleClickRow();
    void ultraGrid1_AfterRowActivate();
    void ultraGrid1_AfterSelectChange();
    void ultraGrid1_AfterRowResize(const GridRow& row);
    bool ultraGrid1_SelectionDrag();
    void ultraGrid1_DragOver(QDragMoveEvent& e, const GridHit& hit);
    void ultraGrid1_DragDrop(QDropEvent& e, const GridHit& hit);

    void EnviarMensaje(int code, void* record = nullptr);
    /// The trail, and the way point of a "wps" row, of a "Photos" cell; no trail for any other cell.
    struct PhotoTarget {
        _RUTA* ruta = nullptr;
        _WAYPOINT* wayPoint = nullptr;
        GridRow row;
    };
    PhotoTarget photoTargetOf(const GridCell& cell) const;
    void dropFiles(const QStringList& files, const PhotoTarget& target);
    void dropDraggedPhoto(const PhotoTarget& target);
    /// Puts a photo into the target's first empty slot as its current photo, and shows it. A photo whose file
    /// is not there is taken out again, leaving the first photo current. False when the photo was not added.
    bool attachPhoto(const PhotoTarget& target, const QString& photo);
    /// Shows the record's current photo and photo counts again after its photos changed.
    void refreshPhotos(const PhotoTarget& target);
    void bindEvents();
    void markSelection(const std::vector<GridRow>& selected);
    /// Only the active trail and the active points keep their `seleccionada` and `seleccionado` flags.
    void unmarkAllButActive();

    QVariant CellDataRequested(const GridRow& row, int column) override;
    bool CellDataUpdated(const GridRow& row, int column, const QVariant& value) override;
    void RowCountChanged(GridRowCollection& rows) override;
    void RowsRemoved(GridRowCollection& rows, const std::vector<int>& positions) override;
    void RowRefreshed(const GridRow& row) override;

    void buildBands();
    void setLooks();
    TrailRowCache* cacheOf(const GridRow& row) const;
    QVariant trailCell(TrailRowCache& cache, int column);
    QVariant trackPointCell(const GridRow& row, const _TRACKPOINT& point, int column) const;
    QVariant wayPointCell(const _RUTA& ruta, const _WAYPOINT& point, int column);
    bool storeTrailCell(_RUTA& ruta, int column, const QVariant& value);
    bool storeWayPointCell(_WAYPOINT& point, int column, const QVariant& value);
    void stored();
    /// The thumbnail in the current slot, as a picture of its own; empty for an empty slot or a slot out of
    /// range, nothing for a missing file.
    QVariant thumbnail(std::span<const FixedText<256>> photos, int current);

    struct Thumbnail {
        QDateTime modified;
        qint64 size = 0;
        QImage picture;
    };

    GridBand& rutas_;
    GridBand& trackPoints_;
    GridBand& tps_;
    GridBand& wayPoints_;
    GridBand& wps_;
    QHash<QString, Thumbnail> thumbnails_;
};
