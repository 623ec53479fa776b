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

    /// 3.2808 when the trail file shows lengths in feet, else 1.
    double FeetFactor() const;

private:
    QVariant CellDataRequested(const GridRow& row, int column) override;
    bool CellDataUpdated(const GridRow& row, int column, const QVariant& value) override;
    void RowCountChanged(GridRowCollection& rows) override;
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
