// The main window's answers to the reports of its controls and tool windows: one table over every code of
// every sender, sent as the sender sends it once it has done its part, and then the user's own ways to the
// same reports (clicks on the grid, the map and the tool strips; the close boxes of the tool windows).
// Pictures go to build/artefacts/mainwindow/.

#include "controls/CToolBarTrailsEditionDlg.h"
#include "controls/DivisionBar.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "controls/TableSendaroColumns.h"
#include "controls/ToolBarEditTrails.h"
#include "controls/ToolBarSendaro.h"
#include "core/language/CFicheroIdioma.h"
#include "core/language/StringTable.h"
#include "core/settings/CDirIni.h"
#include "core/ui/CColorStaticST.h"
#include "dialogs/CLongitudinalProfileDlg.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/base/Unicode.h"
#include "platform/map/MarkerPainter.h"
#include "platform/win/KeepFocusQuery.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/MapTiles.h"
#include "tests/support/ScriptedUiServices.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <set>

using testing::Return;

namespace {

/// "File" to "Help".
constexpr int kMenus = 8;
// writeModelOf() triangulates a grid of 10 by 10, hence 100 points. The two must change together,
// since the cases tell a loaded model from none by this count.
constexpr int kModelPoints = 100;

/// What a report may change in the window, in words, so that a failure says what differs. Records are
/// named by their positions: "1" the second trail, "1.3" its fourth point; "" none, "?" one not in the list.
struct Seen {
    // `estado` is the text the window holds, `statusLine` what the label shows. They part when the
    // text is emptied without being written: the label then keeps the former words.
    QString estado, statusLine, coordinates;
    double rz = 0.0;
    std::string rutaActiva, tpActivo, wpActivo;
    // The first two are set by a row activation and used up by the selection change that follows:
    // `redibujarTramos` when another point of the trail already shown was activated, so that the
    // cross alone moves, and `wayPointActivado` when a way point was, so that the map is not
    // zoomed to the trail.
    bool redibujarTramos = false, wayPointActivado = false, modificado = false;
    /// Per trail: "S" shown (selected), "M" marked, then its selected track points and way points.
    std::vector<std::string> trails;
    // A row is written as its band and positions, such as "Rutas 1", "TrackPoints 0" for the
    // header row over the points of the first trail, or "tps 0.3" for one of those points. Without
    // an active row this is "none".
    std::string activeRow;
    std::vector<std::string> selectedRows, openRows;
    bool actualizarMapa = false, gridEnabled = false;
    int menusEnabled = 0;
    // As the cases show it: 0 outside an edition, 1 while a trail is drawn or edited, 2 in the
    // select state, 3 when the next click places a way point, 4 when it deletes a trail and 5 when
    // it moves a way point.
    int modoEdicion = 0;
    bool moverVertice = false, moverRuta = false, unirRuta = false, pincharPuntoInicial = false;
    // -1 points means that no trail is being edited. `activeVertex` counts from 0, so the last of
    // three vertices is 2. `trailRoutes` counts the stored trails on the map together with a new
    // one.
    int editedPoints = -1, activeVertex = 0, trailRoutes = 0, redPins = 0;
    std::string mapTrail;
    /// Of the map since the report came: "kept", or "rebuilt" by a full redraw.
    std::string layers;
    /// "kept", "moved" at the same zoom, or "zoomed".
    std::string view;
    // Also true when no shown trail has two points or more, as there is then nothing to look for.
    bool seesShownTrails = false;
    int crosses = 0, runPoints = 0;
    bool perfilAbierto = false, profileWindow = false, profileChecked = false;
    std::string profileTrail;
    // Index of the point marked in the profile's graph; -1 without a profile window or graph.
    int highlighted = -1;
    bool edicionAbierta = false, editionWindow = false, editionChecked = false, editionSetting = false;
    bool moveVertexChecked = false;
    int division = 0, gridHeight = 0;
    // The active slot of the first trail and of its first way point. The cells beside them hold
    // the colour of the picture shown, as "#00ff00", or nothing without a picture.
    int trailPhoto = 0, wayPointPhoto = 0;
    std::string trailPhotoCell, wayPointPhotoCell;
    int modelPoints = 0;

    bool operator==(const Seen&) const = default;

    // One "name: value" line per field, in a fixed order and number, because same() compares two
    // states line by line. A field left out here would not be compared at all, except `rz`, which
    // same() also checks by itself.
    std::vector<std::string> lines() const
    {
        // Lists become one line whatever their length, as "[S- | -- | --]", so that the lines
        // after them keep their places.
        const auto join = [](const std::vector<std::string>& items) {
            std::string text;
            for (const std::string& item : items)
                text += (text.empty() ? "" : " | ") + item;
            return '[' + text + ']';
        };
        const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
        return {
            "estado: " + estado.toStdString(),
            "status line: " + statusLine.toStdString(),
            "coordinates: " + coordinates.toStdString(),
            "rz: " + std::to_string(rz),
            "rutaActiva: " + rutaActiva,
            "tpActivo: " + tpActivo,
            "wpActivo: " + wpActivo,
            "redibujarTramos: " + flag(redibujarTramos),
            "wayPointActivado: " + flag(wayPointActivado),
            "modificado: " + flag(modificado),
            "trails: " + join(trails),
            "active row: " + activeRow,
            "selected rows: " + join(selectedRows),
            "open rows: " + join(openRows),
            "ActualizarGMapSendaro: " + flag(actualizarMapa),
            "grid enabled: " + flag(gridEnabled),
            "menus enabled: " + std::to_string(menusEnabled),
            "modoEdicion: " + std::to_string(modoEdicion),
            "moverVertice: " + flag(moverVertice),
            "moverRuta: " + flag(moverRuta),
            "unirRuta: " + flag(unirRuta),
            "pincharPuntoInicial: " + flag(pincharPuntoInicial),
            "edited points: " + std::to_string(editedPoints),
            "active vertex: " + std::to_string(activeVertex),
            "trail routes: " + std::to_string(trailRoutes),
            "red pins: " + std::to_string(redPins),
            "map's rutaActiva: " + mapTrail,
            "layers: " + layers,
            "view: " + view,
            "sees the shown trails: " + flag(seesShownTrails),
            "crosses: " + std::to_string(crosses),
            "run points: " + std::to_string(runPoints),
            "perfilAbierto: " + flag(perfilAbierto),
            "profile window: " + flag(profileWindow),
            "profile button: " + flag(profileChecked),
            "profile trail: " + profileTrail,
            "highlighted: " + std::to_string(highlighted),
            "edicionAbierta: " + flag(edicionAbierta),
            "edition window: " + flag(editionWindow),
            "edition button: " + flag(editionChecked),
            "edition setting: " + flag(editionSetting),
            "move vertex button: " + flag(moveVertexChecked),
            "division: " + std::to_string(division),
            "grid height: " + std::to_string(gridHeight),
            "trail photo: " + std::to_string(trailPhoto),
            "way point photo: " + std::to_string(wayPointPhoto),
            "trail photo cell: " + trailPhotoCell,
            "way point photo cell: " + wayPointPhotoCell,
            "model points: " + std::to_string(modelPoints),
        };
    }
};

/// The lines in which two states differ.
testing::AssertionResult same(const Seen& seen, const Seen& expected)
{
    const std::vector<std::string> got = seen.lines();
    const std::vector<std::string> wanted = expected.lines();
    std::string differences;
    for (std::size_t line = 0; line < got.size(); ++line) {
        if (got[line] != wanted[line])
            differences += "\n    " + got[line] + "   (expected " + wanted[line] + ")";
    }
    // std::to_string() writes six decimals, so 0.0000001 and 0 give the same line. The numbers
    // themselves are therefore compared as well.
    if (differences.empty() && seen.rz == expected.rz)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differences;
}

/// What a receiver got, in order, from the controls of the window that it stands in front of.
struct Recorder : ControlEventReceiver {
    void onControlEvent(unsigned message, int code, void* record) override
    {
        // Logged before it is passed on, so a report that raises others while it is being answered
        // stands ahead of them and the log keeps the order of arrival.
        log.push_back(std::to_string(message) + ' ' + std::to_string(code));
        next->onControlEvent(message, code, record);
    }

    // Must be set before the first report comes, since onControlEvent() calls it without asking
    // whether it is there.
    ControlEventReceiver* next = nullptr;
    std::vector<std::string> log;
};

/// The main window on a copy of the sample trails, with a map that reads its tiles from a folder of the test.
class MainWindowEvents : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open()); }
    void TearDown() override { close(); }

    // Puts the window in the state that the cases start from: default settings, a new copy of the
    // sample, a fixed size and local tiles. The settings name the trail file before the window is
    // made, so that its start loads it.
    void open()
    {
        removeSettings();
        // QFile::copy() does not overwrite, so an earlier copy has to go first; otherwise a
        // reopened window would load the changes that an earlier case saved.
        QFile::remove(trails_);
        EXPECT_TRUE(QFile::copy(SAMPLE_TRAILS, trails_));
        // The copy takes over the permissions of its source. With a read-only sample, the cases
        // that save would have nothing they could write to.
        QFile::setPermissions(trails_, QFile::ReadOwner | QFile::WriteOwner);
        changeSettings([this](CDefectoSendaro& settings) { settings.ficheroRutas = trails_; });
        window_ = std::make_unique<CSendaroDlg>(nullptr);
        window_->Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // A known size, since the views, the zoom that fits a trail and the clicks given in pixels
        // depend on it.
        window_->resize(1000, 720);
        map().gMapControl1.SetProvider(MapProvider::localFolder(tiles_.path(), 19));
        // The cases name trails 0, 1 and 2, and a new one becomes 3.
        ASSERT_EQ(w().lib.rutas.size(), 3);
    }

    void close()
    {
        // There may be nothing to close: TearDown() also runs after a failed opening.
        if (!window_)
            return;
        // Cleared so that what a case changed plays no part in the closing.
        w().modificado = false;
        w().DestroyWindow();
        window_.reset();
        // Windows that closed themselves go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives a case of a table its own window, settings and trail file. Pointers got from trail(),
    // tp() or wp() before this call belong to the former window and must be fetched again.
    void reopen()
    {
        close();
        open();
    }

    CSendaroDlg& w() { return *window_; }
    TableSendaro& table() { return *w().tablaRutas; }
    GridView& grid() { return table().ultraGrid1; }
    GMapSendaro& map() { return *w().mapa; }

    // By the position at the time of the call: once the first trail is deleted, trail(0) is the
    // record that trail(1) was. A test that deletes keeps the pointer instead.
    _RUTA* trail(int index) { return w().lib.DameRutaSegunIndice(index); }
    _TRACKPOINT* tp(int ruta, int index)
    {
        return CLibreriaSendaro::DameTrackPointSegunIndice(trail(ruta), index);
    }
    _WAYPOINT* wp(int ruta, int index)
    {
        return CLibreriaSendaro::DameWayPointSegunIndice(trail(ruta), index);
    }

    // Hands the report straight to the window, without its sender. What the sender would have done
    // beforehand, such as setting the table's `tpActivo` or the map's `rx` and `ry`, has to be
    // done by the caller.
    void send(unsigned message, int code, void* record = nullptr)
    {
        w().onControlEvent(message, code, record);
    }

    // ---- What a user does first.

    /// A click on a row: it becomes the active row and the only selected one.
    void clickRow(const GridRow& row)
    {
        // Activation goes first, as the flags it sets are meant for the selection change that
        // comes after it.
        grid().SetActiveRow(row);
        grid().SelectRow(row, false);
    }

    /// The map looks at another part of the world.
    void lookElsewhere()
    {
        // A low zoom far from the trails. A redraw that fits them then shows as "zoomed", and one
        // that just brings a way point to the middle as "moved"; from the normal view either could
        // pass for "kept".
        map().gMapControl1.SetZoom(4);
        map().gMapControl1.SetPosition({60.0, 25.0});
    }

    /// Opens the profile window as its command does.
    void openProfile()
    {
        // Sets the window, the flag and the button by hand, so that a case may start with the
        // profile open without relying on the command it checks. The "Longitudinal profile" case
        // shows that the command leaves the same three changed. The profile takes the trail that
        // is active now.
        w().perfilDlg = new CLongitudinalProfileDlg(w().rutaActiva, &w().lib, &w().dft, &w(), ConservarFocus);
        w().perfilDlg->Create();
        w().perfilAbierto = true;
        w().barraHerramientas->buttonProfile->setChecked(true);
    }

    /// Opens the edition tool window as its command does.
    void openEditionWindow()
    {
        // Like openProfile(), but the open state is kept twice, in the window and in its settings,
        // and both must agree with the button. The window's own command is checked by the "Edition
        // toolbar" case.
        w().edicionDlg = new CToolBarTrailsEditionDlg(&w().dft, &w(), ConservarFocus);
        w().edicionDlg->Create();
        w().edicionDlg->ConfiguraVerWayPoints();
        w().edicionAbierta = true;
        w().dft.edicionAbierta = true;
        w().barraHerramientas->buttonMapEdition->setChecked(true);
    }

    void clickMap(QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget& widget = map().gMapControl1;
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Sent directly to the map widget, so the click is answered before clickMap() returns.
            // On the release no button is held down any more, though `button` still names the one
            // let go.
            QMouseEvent event(type, local, widget.mapToGlobal(local), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton, {});
            QApplication::sendEvent(&widget, &event);
        }
    }

    /// A new trail clicked on the map, its last vertex active.
    void drawTrail(int points)
    {
        // Begins an edition, so the grid and the menus are locked from here on. In a map 1000
        // pixels wide, three points fall at x = 200, 250 and 300, the middle one 20 pixels lower:
        // some 54 pixels from one vertex to the next, so that no click hits an earlier one.
        send(WM_TOOLBAREDITTRAILS, EDIT_CREATE);
        const QSize size = map().gMapControl1.size();
        for (int point = 0; point < points; ++point)
            clickMap({size.width() / 5 + 50 * point, size.height() / 2 + (point % 2) * 20});
        // Needs at least one point: the trail under edition is looked for after the clicks. A
        // failure here returns from drawTrail() alone; the table's loop asks HasFatalFailure()
        // after its arrangement for that reason.
        ASSERT_TRUE(map().crearRuta);
        ASSERT_EQ(map().crearRuta->Points().size(), std::size_t(points));
    }

    /// A model of kModelPoints points in the model file of a trail, with the model's data shown on the map.
    void writeModelOf(const _RUTA* ruta)
    {
        CVoronoi model;
        ASSERT_TRUE(triangulate(model, tileGrid(10, 10)));
        // The file is named by the trail's id, which is how the window finds a model when that
        // trail becomes active. Its folder may not exist yet and is made first.
        const QString path = w().ficheroMDT(ruta->id);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(model.EscribirArchivoMDT(path, nullptr));
        w().dft.verDatosMDT = true;
    }

    /// A file of a colour for a photo slot, in the test's folder.
    QString photo(QColor colour)
    {
        // One file per colour: red, #ff0000, becomes min/ff0000_min.jpg. Two slots of a case need
        // two colours, or they would share a file.
        const QString path = folder_.filePath(QString("min/%1_min.jpg").arg(colour.name().mid(1)));
        QDir().mkpath(folder_.filePath("min"));
        // Saved as PNG in spite of the .jpg name. Its pixels come back exactly, where JPEG could
        // shift them and the comparison with "#00ff00" would fail; Qt knows the format by the
        // content.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    // ---- What the window shows.

    std::string trailName(const _RUTA* ruta) const
    {
        if (!ruta)
            return "";
        // Negative when the list does not hold the trail. Such a pointer shows as "?" and not as
        // an empty name, so a window left pointing at a trail that has gone is told from one
        // without a trail.
        const int index = window_->lib.DameIndiceSegunRuta(ruta);
        return index < 0 ? "?" : std::to_string(index);
    }

    template <class Point>
    std::string pointName(const Point* point) const
    {
        if (!point)
            return "";
        // Goes through the lists comparing addresses and does not read the point itself, so a
        // point that is in no list gives "?". The second trail's fourth point gives "1.3".
        int trail = 0;
        for (const _RUTA& ruta : window_->lib.rutas) {
            int index = 0;
            for (const auto& candidate : points(ruta, point)) {
                if (&candidate == point)
                    return std::to_string(trail) + '.' + std::to_string(index);
                ++index;
            }
            ++trail;
        }
        return "?";
    }
    // The pair picks the list by the type of the pointer alone, which lets pointName() serve both
    // kinds of point. The pointer is not used, so its value does not matter.
    static const auto& points(const _RUTA& ruta, const _TRACKPOINT*) { return ruta.trackPoints; }
    static const auto& points(const _RUTA& ruta, const _WAYPOINT*) { return ruta.wayPoints; }

    /// The positions of the selected points, after `label`; nothing without any.
    template <class List>
    static std::string selectedOf(const List& points, const char* label)
    {
        // Points 0 and 3 selected give " tp:0,3" with the label " tp:". The label brings its own
        // space, so the text can follow the trail's flags directly, as in "S- tp:0,3".
        std::string positions;
        int index = 0;
        for (const auto& point : points) {
            if (point.seleccionado)
                positions += (positions.empty() ? "" : ",") + std::to_string(index);
            ++index;
        }
        return positions.empty() ? "" : label + positions;
    }

    std::string rowName(const GridRow& row)
    {
        if (!row.IsValid())
            return "none";
        // The root row is the trail's, whatever the depth of the row, so its index is the trail's
        // position. The row's own index counts within its parent and is added just for the points,
        // where it says something more.
        const std::string trail = std::to_string(row.RootRow().Index());
        const std::string point = '.' + std::to_string(row.Index());
        switch (table().BandOf(row)) {
        case TableSendaro::Band::Rutas:
            return "Rutas " + trail;
        case TableSendaro::Band::TrackPoints:
            return "TrackPoints " + trail;
        case TableSendaro::Band::Tps:
            return "tps " + trail + point;
        case TableSendaro::Band::Waypoints:
            return "Waypoints " + trail;
        case TableSendaro::Band::Wps:
            return "wps " + trail + point;
        case TableSendaro::Band::None:
            break;
        }
        return "?";
    }

    std::string cellColour(const GridRow& row, int column)
    {
        // Asks the data source, not the painted grid, so the row need not be in sight. The
        // pictures used have one colour, so the corner pixel speaks for the whole.
        const QVariant value = table().ultraDataSource1.CellValue(row, column);
        const QImage picture = value.value<QImage>();
        return picture.isNull() ? "" : picture.pixelColor(0, 0).name().toStdString();
    }

    /// The state now; the layers and the view are compared with those of the last call of before().
    Seen seen()
    {
        // Reads from the window, the grid, the map and the tool windows, and changes none of them.
        // It needs at least one trail with a way point, for the photo slots; a test that empties
        // the list must look at the window directly.
        CSendaroDlg& d = w();
        Seen s;
        s.estado = d.stringEstado;
        s.statusLine = d.textoEstado->text();
        s.coordinates = d.textoCoordenadas->text();
        s.rz = map().rz;
        s.rutaActiva = trailName(d.rutaActiva);
        s.tpActivo = pointName(d.tpActivo);
        s.wpActivo = pointName(d.wpActivo);
        s.redibujarTramos = d.redibujarTramos;
        s.wayPointActivado = d.wayPointActivado;
        s.modificado = d.modificado;
        for (const _RUTA& ruta : d.lib.rutas) {
            std::string flags = std::string(ruta.seleccionada ? "S" : "-") + (ruta.marcada ? "M" : "-");
            flags += selectedOf(ruta.trackPoints, " tp:") + selectedOf(ruta.wayPoints, " wp:");
            s.trails.push_back(flags);
        }
        s.activeRow = rowName(grid().ActiveRow());
        for (const GridRow& row : grid().SelectedRows())
            s.selectedRows.push_back(rowName(row));
        for (int index = 0; index < d.lib.rutas.size(); ++index) {
            // Three rows of a trail can be open: its own and the header rows of its track points
            // and its way points. They are listed in this order for each trail, which is the order
            // the expectations use.
            for (const GridRow& row :
                 {table().TrailRow(index), table().TrackPointsRow(index), table().WayPointsRow(index)}) {
                if (grid().IsExpanded(row))
                    s.openRows.push_back(rowName(row));
            }
        }
        s.actualizarMapa = table().ActualizarGMapSendaro;
        s.gridEnabled = table().isEnabled();
        // Adds 1 for each enabled menu: kMenus when the menus are free, 0 during an edition. A
        // single menu left out of step shows as a number in between.
        for (int position = 0; position < kMenus; ++position)
            s.menusEnabled += d.GetMenu()->IsMenuItemEnabledAt(position);

        GMapSendaro& m = map();
        s.modoEdicion = m.modoEdicion;
        s.moverVertice = m.moverVertice;
        s.moverRuta = m.moverRuta;
        s.unirRuta = m.unirRuta;
        s.pincharPuntoInicial = m.pincharPuntoInicial;
        s.editedPoints = m.crearRuta ? int(m.crearRuta->Points().size()) : -1;
        s.activeVertex = m.nPuntoActivo;
        if (m.routeOverlay) {
            // Routes of other kinds may lie in the same overlay and are passed over. A trail being
            // drawn counts too, which is why the count falls when an unfinished one is given up.
            for (const auto& route : m.routeOverlay->Routes) {
                const MapRecord::Kind kind = route->Record.kind;
                s.trailRoutes += kind == MapRecord::Kind::Trail || kind == MapRecord::Kind::NewTrail;
            }
        }
        if (m.markOverlay) {
            for (const auto& marker : m.markOverlay->Markers)
                s.redPins += marker->Kind == MarkerKind::RedPin;
        }
        s.mapTrail = trailName(m.rutaActiva);
        // A full redraw makes a new overlay, so the same object means that no such redraw took
        // place, however alike the two might look.
        s.layers = m.routeOverlay == routesBefore_ ? "kept" : "rebuilt";
        const MapWidget& view = m.gMapControl1;
        // The zoom is asked first, so "zoomed" covers a view that changed its centre as well.
        // "moved" therefore promises an unchanged zoom.
        s.view = view.Zoom() != zoomBefore_ ? "zoomed" : view.Position() != centreBefore_ ? "moved" : "kept";
        s.seesShownTrails = true;
        for (const _RUTA& ruta : d.lib.rutas) {
            // A trail of fewer than two points has no line that the view could show or miss.
            if (!ruta.seleccionada || ruta.trackPoints.size() < 2)
                continue;
            for (const _TRACKPOINT& point : ruta.trackPoints)
                s.seesShownTrails =
                    s.seesShownTrails && view.CurrentViewArea().contains({point.latitud, point.longitud});
        }
        // A layer that is not on the map leaves the count at 0, the same as one without markers or
        // routes.
        if (const auto cursor = view.FindOverlay("cursor"))
            s.crosses = int(cursor->Markers.size());
        if (const auto tramos = view.FindOverlay("tramos"); tramos && !tramos->Routes.empty())
            s.runPoints = int(tramos->Routes.front()->Points().size());

        s.perfilAbierto = d.perfilAbierto;
        s.profileWindow = d.perfilDlg != nullptr;
        s.profileChecked = d.barraHerramientas->buttonProfile->isChecked();
        // Without the window the trail stays empty and the highlighted point -1, which is what the
        // cases that close the profile expect.
        if (d.perfilDlg) {
            s.profileTrail = trailName(d.perfilDlg->ruta);
            if (d.perfilDlg->grafico)
                s.highlighted = d.perfilDlg->grafico->indiceResaltado;
        }
        s.edicionAbierta = d.edicionAbierta;
        s.editionWindow = d.edicionDlg != nullptr;
        s.editionChecked = d.barraHerramientas->buttonMapEdition->isChecked();
        s.editionSetting = d.dft.edicionAbierta;
        // The button lives in the edition window, so without that window it counts as not checked,
        // even while the map itself is moving a vertex.
        s.moveVertexChecked =
            d.edicionDlg && d.edicionDlg->barra && d.edicionDlg->barra->buttonMoveVertex->isChecked();
        s.division = d.dft.posicionDivision;
        s.gridHeight = table().height();
        s.trailPhoto = trail(0)->fotoActiva;
        s.wayPointPhoto = wp(0, 0)->fotoActiva;
        s.trailPhotoCell = cellColour(table().TrailRow(0), rutas::Photos);
        s.wayPointPhotoCell = cellColour(table().WayPointRow(0, 0), wps::Photos);
        s.modelPoints = int(d.lib.mdt.puntos.size());
        return s;
    }

    /// The state before a report, to which the layers and the view of the state after it are compared.
    Seen before()
    {
        // To be called once the arrangement is done and before the report is sent: what the
        // arrangement did to the map must not be taken for an effect of the report. Tests that
        // need just the comparison call it and drop its result.
        routesBefore_ = map().routeOverlay;
        zoomBefore_ = map().gMapControl1.Zoom();
        centreBefore_ = map().gMapControl1.Position();
        Seen s = seen();
        s.layers = s.view = "kept";
        return s;
    }

    QTemporaryDir folder_;
    QTemporaryDir tiles_;
    // Built from `folder_`, which must stay declared above it. Both folders also stand above
    // `window_`, so that they outlive it.
    const QString trails_ = folder_.filePath("sample.trl");
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    std::unique_ptr<CSendaroDlg> window_;
    // A way point that no trail holds, for the case where a marker's record cannot be found in the
    // list.
    _WAYPOINT stray_;

    // A shared pointer keeps the old overlay alive. A new one can then not turn up at the same
    // address and pass for it.
    std::shared_ptr<MapOverlay> routesBefore_;
    int zoomBefore_ = 0;
    LatLng centreBefore_;
};

/// The state of the window that the first code of an edition leaves, on the active trail alone.
void editionStarted(Seen& e)
{
    // The trail is still shown and now also marked as part of the edition, the map takes it as its
    // own active trail, and the grid and the menus are locked until the edition ends. The state
    // number and the status text differ by code and are left to the case.
    e.trails[0] = "SM";
    e.mapTrail = "0";
    e.gridEnabled = false;
    e.menusEnabled = 0;
}

// Each case runs on a window of its own. The state before the report, with the changes that the
// case lists, must equal the state after it in every line of Seen, so a case also fails on an
// effect that it does not mention. A new code needs a row here that names all it changes.
TEST_F(MainWindowEvents, EveryCodeOfEverySender)
{
    const QString pointText = "Click in the next point to insert/move vertex...";
    const QString selectText = "Select WayPoint or Trail/TrackPoint to edit...";
    const QString refusal = "You must select the trail first to use this option...";
    const auto status = [](Seen& e, const QString& text) { e.estado = e.statusLine = text; };
    // Used both for codes without an effect and for commands whose effect is not part of Seen,
    // such as a dialog that is cancelled; the expectation on `ui` then shows that the command ran.
    const auto none = [](Seen&, const Seen&) {};
    // Only the held text goes; the label is expected to keep its words.
    const auto emptied = [](Seen& e, const Seen&) { e.estado.clear(); };

    // One row of the table: the report, what comes before it and what it may change. The loop
    // takes the fields in the order arrange, before(), record, send, changes.
    struct Case {
        const char* what;
        unsigned message;
        int code;
        // A function and not a pointer, because the table is built before the loop opens the
        // window whose trails the record belongs to.
        std::function<void*()> record;
        std::function<void()> arrange;
        // Also gets the state after the report, for a value that cannot be known in advance, such
        // as the time in the text of a save.
        std::function<void(Seen& expected, const Seen& seen)> changes;
        int answer = 0; ///< to the end-of-edition question; none asked when 0
        // Closing the edition window offers no Cancel, so its case says MB_YESNO; the other
        // endings of an edition ask with three buttons.
        unsigned buttons = MB_YESNOCANCEL;
    };
    // Gives the text something to lose. Without it, a code that empties the text and one that
    // leaves it alone would look the same.
    const auto old = [this] { w().stringEstado = "An old text"; };
    const auto later = emptied; // runs a command that its own group of commands builds
    // The photo viewer, which the active trail's empty photo slots give nothing to show.
    const auto noPhotoToView = [&] { ui.expectError(loadString(IDS_NO_PHOTOS_OR_NO_TRAIL)); };
    // The first code of an edition refused for want of an edited trail: the edition begins in the select
    // state.
    const auto refusedAtStart = [&](Seen& e, const Seen&) {
        editionStarted(e);
        e.modoEdicion = 2;
        status(e, refusal);
    };
    // The last vertex, number 2, is active afterwards. The expected vertex of the cases that use
    // this follows from there.
    const auto editingThreePoints = [&] {
        openEditionWindow();
        drawTrail(3);
    };

    const Case cases[] = {
        // ---- The grid. Every code but 100 empties the status text first.
        {"Delete key",
         WM_TABLESENDARO,
         TABLE_DELETE_ROWS,
         {},
         [&] {
             // The question counts one trail because the start has the first one selected. With No
             // as the answer nothing is deleted, and just the emptied text remains.
             old();
             EXPECT_CALL(ui,
                         messageBox(QString("There are 1 trail/s selected in the table.\n       Do you want "
                                            "delete it/them?"),
                                    QString("Question"), MB_YESNO | MB_ICONQUESTION))
                 .WillOnce(Return(IDNO));
         },
         emptied},
        {"Collapse, from a track point row",
         WM_TABLESENDARO,
         TABLE_COLLAPSE_ROW,
         {},
         [&] {
             clickRow(table().TrackPointRow(0, 3));
             old();
             lookElsewhere();
         },
         [](Seen& e, const Seen&) {
             // The active row goes up from the point to the header over it, which closes, while
             // the trail's own row stays open. With no point active or selected, its cross goes as
             // well.
             e.estado.clear();
             e.activeRow = "TrackPoints 0";
             e.selectedRows = {"TrackPoints 0"};
             e.openRows = {"Rutas 0"};
             e.tpActivo = "";
             e.trails[0] = "S-";
             // The header row is no track point of the trail: the whole map again, zoomed.
             e.layers = "rebuilt";
             e.view = "zoomed";
             e.seesShownTrails = true;
             e.crosses = 0;
         }},
        {"Collapse, on a trail row", WM_TABLESENDARO, TABLE_COLLAPSE_ROW, {}, old, emptied},
        {"Insert key",
         WM_TABLESENDARO,
         TABLE_INSERT_ROW,
         {},
         old,
         [](Seen& e, const Seen&) {
             // A new trail, without points, becomes the active one: the map shows it alone.
             e.estado.clear();
             // The sample has trails 0 to 2, so the new one is 3, at the end. The first loses its
             // selection to it, and with no points there is no route left to draw.
             e.rutaActiva = "3";
             e.modificado = true;
             e.trails = {"--", "--", "--", "S-"};
             e.activeRow = "Rutas 3";
             e.selectedRows = {"Rutas 3"};
             e.trailRoutes = 0;
             e.layers = "rebuilt";
             e.view = "zoomed";
         }},
        {"Activation of another trail",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] { table().rutaActiva = trail(1); },
         [](Seen& e, const Seen&) {
             // The selection moves in the records but the map keeps its layers and view: an
             // activation does not redraw, which is left to the selection change.
             e.rutaActiva = "1";
             e.trails[0] = "--";
             e.trails[1] = "S-";
         }},
        {"Activation of another trail, which has a model file",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] {
             writeModelOf(trail(1));
             table().rutaActiva = trail(1);
         },
         [](Seen& e, const Seen&) {
             e.rutaActiva = "1";
             e.trails[0] = "--";
             e.trails[1] = "S-";
             e.modelPoints = kModelPoints;
         }},
        {"Activation of another trail, with one model for all trails",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] {
             writeModelOf(trail(1));
             // With this setting the model in use stays for whichever trail is active. The trail's
             // own file is there but not read, so the count of model points remains 0.
             w().dft.fijarMDT = true;
             table().rutaActiva = trail(1);
         },
         [](Seen& e, const Seen&) {
             e.rutaActiva = "1";
             e.trails[0] = "--";
             e.trails[1] = "S-";
         }},
        {"Activation of a track point of the active trail, which has a model file",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] {
             writeModelOf(trail(0));
             table().tpActivo = tp(0, 3);
         },
         [](Seen& e, const Seen&) {
             // The trail stays the same, so its model file is not read, though it is there. The
             // flag asks the next selection change for a new cross instead of a full redraw.
             e.tpActivo = "0.3";
             e.trails[0] = "S- tp:3";
             e.redibujarTramos = true;
         }},
        {"Activation of a track point of another trail",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] {
             table().rutaActiva = trail(1);
             table().tpActivo = tp(1, 3);
         },
         [](Seen& e, const Seen&) {
             // Here `redibujarTramos` stays false, unlike in the case above: the point belongs to
             // a trail that the map does not show yet, so the whole map has to be drawn.
             e.rutaActiva = "1";
             e.tpActivo = "1.3";
             e.trails[0] = "--";
             e.trails[1] = "S- tp:3";
         }},
        {"Activation of a way point",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] { table().wpActivo = wp(0, 1); },
         [](Seen& e, const Seen&) {
             e.wpActivo = "0.1";
             e.trails[0] = "S- wp:1";
             e.wayPointActivado = true;
         }},
        {"Activation without a trail",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] { table().rutaActiva = nullptr; },
         [](Seen& e, const Seen&) {
             e.rutaActiva = "";
             e.trails[0] = "--";
         }},
        {"Activation with the profile open",
         WM_TABLESENDARO,
         TABLE_ROW_ACTIVATED,
         {},
         [&] {
             openProfile();
             table().rutaActiva = trail(1);
             table().tpActivo = tp(1, 4);
         },
         [](Seen& e, const Seen&) {
             // The open profile goes over to the new trail and marks the point activated, number
             // 4, in the same report.
             e.rutaActiva = "1";
             e.tpActivo = "1.4";
             e.trails[0] = "--";
             e.trails[1] = "S- tp:4";
             e.profileTrail = "1";
             e.highlighted = 4;
         }},
        {"Next photo of a trail", WM_TABLESENDARO, TABLE_TRAIL_PHOTO_NEXT, [&] { return trail(0); },
         [&] {
             // Slots 0 and 1 are filled and 0 is active, so the next one is 1 and the cell turns
             // from red to green.
             trail(0)->fotos[0] = photo(Qt::red);
             trail(0)->fotos[1] = photo(Qt::green);
         },
         [](Seen& e, const Seen&) {
             e.trailPhoto = 1;
             e.trailPhotoCell = "#00ff00";
         }},
        {"Next photo of a trail, gone from the disk", WM_TABLESENDARO, TABLE_TRAIL_PHOTO_NEXT,
         [&] { return trail(0); },
         [&] {
             trail(0)->fotos[0] = photo(Qt::red);
             trail(0)->fotos[1] = photo(Qt::green);
             // The slot still names the file but the file has gone, so slot 0 and its picture
             // remain.
             QFile::remove(trail(0)->fotos[1].toQString());
         },
         none},
        {"Next photo of a trail without photos",
         WM_TABLESENDARO,
         TABLE_TRAIL_PHOTO_NEXT,
         [&] { return trail(0); },
         {},
         none},
        {"Next photo of a way point", WM_TABLESENDARO, TABLE_WAYPOINT_PHOTO_NEXT, [&] { return wp(0, 0); },
         [&] {
             // A way point's photo changes just while that way point is active. The case after
             // this one sends the same report without this click, and nothing happens.
             clickRow(table().WayPointRow(0, 0));
             wp(0, 0)->fotos[0] = photo(Qt::red);
             wp(0, 0)->fotos[1] = photo(Qt::blue);
         },
         [](Seen& e, const Seen&) {
             e.wayPointPhoto = 1;
             e.wayPointPhotoCell = "#0000ff";
         }},
        {"Next photo of a way point that is not active", WM_TABLESENDARO, TABLE_WAYPOINT_PHOTO_NEXT,
         [&] { return wp(0, 0); },
         [&] {
             wp(0, 0)->fotos[0] = photo(Qt::red);
             wp(0, 0)->fotos[1] = photo(Qt::blue);
         },
         none},
        {"Double click on a photo",
         WM_TABLESENDARO,
         TABLE_PHOTO_DOUBLECLICK,
         {},
         [&] {
             old();
             noPhotoToView();
         },
         emptied},
        {"Selection change after a track point of the shown trail",
         WM_TABLESENDARO,
         TABLE_SELECTION_CHANGED,
         {},
         [&] {
             // Set by hand in place of the activation that would come before. The map then keeps
             // its layers and gains one cross, and the flag is used up.
             w().redibujarTramos = true;
             tp(0, 3)->seleccionado = true;
         },
         [](Seen& e, const Seen&) {
             e.redibujarTramos = false;
             e.crosses = 1;
         }},
        {"Selection change after another trail",
         WM_TABLESENDARO,
         TABLE_SELECTION_CHANGED,
         {},
         [&] { lookElsewhere(); },
         [](Seen& e, const Seen&) {
             e.layers = "rebuilt";
             e.view = "zoomed";
             e.seesShownTrails = true;
         }},
        {"Selection change after a way point",
         WM_TABLESENDARO,
         TABLE_SELECTION_CHANGED,
         {},
         [&] {
             // The flag from an activated way point keeps the zoom. From the far view set below,
             // the map is just moved to the point.
             w().wayPointActivado = true;
             wp(0, 1)->seleccionado = true;
             lookElsewhere();
         },
         [](Seen& e, const Seen&) {
             // Not zoomed, only brought to the selected way point, which is red.
             e.wayPointActivado = false;
             e.layers = "rebuilt";
             e.view = "moved";
             e.seesShownTrails = true;
             e.redPins = 1;
         }},
        {"Exporting a trail", WM_TABLESENDARO, TABLE_EXPORTING_TRAIL, [&] { return trail(1); }, old,
         [&](Seen& e, const Seen&) {
             status(e, "Exporting the trail " + trail(1)->nombre.toQString() + "...");
         }},
        {"Exporting no trail", WM_TABLESENDARO, TABLE_EXPORTING_TRAIL, {}, old, emptied},
        {"Selection without a data row",
         WM_TABLESENDARO,
         TABLE_SELECTION_NO_DATA,
         {},
         [&] { w().redibujarTramos = w().wayPointActivado = true; },
         [](Seen& e, const Seen&) { e.redibujarTramos = e.wayPointActivado = false; }},
        {"Elevation edited with the profile open",
         WM_TABLESENDARO,
         TABLE_ELEVATION_EDITED,
         {},
         [&] {
             openProfile();
             clickRow(table().TrackPointRow(0, 5));
             // Moved off the point on purpose: the report must bring the mark back to 5, the row
             // that is active in the grid.
             w().perfilDlg->grafico->indiceResaltado = 0;
         },
         [](Seen& e, const Seen&) { e.highlighted = 5; }},
        {"Elevation edited without the profile",
         WM_TABLESENDARO,
         TABLE_ELEVATION_EDITED,
         {},
         [&] { clickRow(table().TrackPointRow(0, 5)); },
         none},
        {"Double click on a row selector", WM_TABLESENDARO, TABLE_ROW_DOUBLECLICK, {}, old, later},
        {"Status text of a photo drop",
         WM_TABLESENDARO,
         TABLE_STATUS_TEXT,
         {},
         [&] { w().stringEstado = "1/2 -> a.jpg to \"min\" folder"; },
         [](Seen& e, const Seen&) { e.statusLine = e.estado; }},
        {"A grid code of no meaning", WM_TABLESENDARO, 99, {}, old, emptied},

        // ---- The map. The status text stays.
        {"Mouse move",
         WM_GMAPSENDARO,
         MAP_MOUSE_MOVE,
         {},
         [&] {
             // `rx` is the longitude and `ry` the latitude, and the text gives the latitude first.
             // The old elevation of 7 must not survive: with no model data shown, `rz` becomes 0
             // and the text has no third number.
             map().rx = -3.5;
             map().ry = 40.25;
             map().rz = 7.0;
         },
         [&](Seen& e, const Seen&) {
             e.coordinates = QString("40.25000000, -3.50000000 (z%1)").arg(map().gMapControl1.Zoom());
             e.rz = 0.0;
         }},
        {"Click on a way-point marker", WM_GMAPSENDARO, MAP_WAYPOINT_CLICK, [&] { return wp(1, 1); },
         [&] {
             old();
             lookElsewhere();
         },
         [](Seen& e, const Seen&) {
             // The marker's way point leads to its row, which is opened, activated and selected as
             // if clicked in the grid. The grid's reports of this change the active trail from 0
             // to 1 and redraw the map.
             e.activeRow = "wps 1.1";
             e.selectedRows = {"wps 1.1"};
             e.openRows = {"Rutas 1", "Waypoints 1"};
             e.rutaActiva = "1";
             e.wpActivo = "1.1";
             e.trails[0] = "--";
             e.trails[1] = "S- wp:1";
             // Left for the next selection change, which asks for no zoom then.
             e.wayPointActivado = true;
             e.layers = "rebuilt";
             e.view = "moved";
             e.seesShownTrails = true;
             e.redPins = 1;
             // The grid reported the row without a text.
             e.estado.clear();
         }},
        {"Click on a marker without a way point", WM_GMAPSENDARO, MAP_WAYPOINT_CLICK, {}, {}, none},
        {"Click on a way point of no trail",
         WM_GMAPSENDARO,
         MAP_WAYPOINT_CLICK,
         [&] { return &stray_; },
         {},
         none},
        {"Click on the map", WM_GMAPSENDARO, MAP_CLICK, {}, {}, none},
        {"Right click on a marker", WM_GMAPSENDARO, MAP_WAYPOINT_RIGHT_CLICK, {}, noPhotoToView, none},
        {"Status text of the map",
         WM_GMAPSENDARO,
         MAP_STATUS_TEXT,
         {},
         [&] { w().stringEstado = "Edition finished..."; },
         [](Seen& e, const Seen&) { e.statusLine = e.estado; }},
        {"A map code of no meaning", WM_GMAPSENDARO, 3, {}, old, none},

        // ---- The profile window.
        {"Way point picked in the profile", WM_LONGITUDINAL, PROFILE_WAYPOINT_PICKED,
         [&] { return wp(0, 1); }, [&] { openProfile(); },
         [](Seen& e, const Seen&) {
             e.activeRow = "wps 0.1";
             e.selectedRows = {"wps 0.1"};
             e.openRows = {"Rutas 0", "Waypoints 0"};
             e.wpActivo = "0.1";
             e.trails[0] = "S- wp:1";
             e.wayPointActivado = true;
         }},
        {"Track point picked in the profile", WM_LONGITUDINAL, PROFILE_TRACKPOINT_PICKED,
         [&] { return tp(0, 4); }, [&] { openProfile(); },
         [](Seen& e, const Seen&) {
             e.activeRow = "tps 0.4";
             e.selectedRows = {"tps 0.4"};
             e.openRows = {"Rutas 0", "TrackPoints 0"};
             e.tpActivo = "0.4";
             e.trails[0] = "S- tp:4";
             e.redibujarTramos = true;
             e.highlighted = 4;
         }},
        {"Way point of another trail picked", WM_LONGITUDINAL, PROFILE_WAYPOINT_PICKED,
         [&] { return wp(1, 0); }, [&] { openProfile(); }, none},
        {"Point picked during an edition", WM_LONGITUDINAL, PROFILE_WAYPOINT_PICKED, [&] { return wp(0, 1); },
         [&] {
             openProfile();
             // Set without starting an edition, which is enough to have the pick refused: the grid
             // must not change its row while a trail is being edited.
             map().modoEdicion = 2;
         },
         none},
        {"Nothing picked in the profile",
         WM_LONGITUDINAL,
         PROFILE_WAYPOINT_PICKED,
         {},
         [&] { openProfile(); },
         none},
        {"Profile closed",
         WM_LONGITUDINAL,
         PROFILE_CLOSED,
         {},
         [&] { openProfile(); },
         [](Seen& e, const Seen&) {
             e.perfilAbierto = e.profileWindow = e.profileChecked = false;
             e.profileTrail = "";
             e.highlighted = -1;
         }},
        {"A profile code of no meaning", WM_LONGITUDINAL, 5, {}, [&] { openProfile(); }, none},

        // ---- The main tool strip.
        {"Save",
         WM_TOOLBARSENDARO,
         TOOLBAR_SAVE,
         {},
         [&] { w().modificado = true; },
         [](Seen& e, const Seen& seen) {
             e.modificado = false;
             // The text carries the time of the save. Its beginning is checked here, and the whole
             // is then taken over from the state after the report, so the comparison does not trip
             // on it.
             EXPECT_TRUE(seen.statusLine.startsWith("File saved at ")) << seen.statusLine.toStdString();
             e.estado = e.statusLine = seen.statusLine;
         }},
        {"Save during an edition",
         WM_TOOLBARSENDARO,
         TOOLBAR_SAVE,
         {},
         [&] {
             w().modificado = true;
             map().modoEdicion = 2;
         },
         none},
        {"Import",
         WM_TOOLBARSENDARO,
         TOOLBAR_IMPORT,
         {},
         [&] { EXPECT_CALL(ui, chooseFilesToOpen).WillOnce(Return(QStringList())); },
         none},
        {"Export",
         WM_TOOLBARSENDARO,
         TOOLBAR_EXPORT,
         {},
         [&] { EXPECT_CALL(ui, chooseFileToSave).WillOnce(Return(QString())); },
         none},
        {"Change data",
         WM_TOOLBARSENDARO,
         TOOLBAR_CHANGE_DATA,
         {},
         [&] { ui.expectDialog(22348, [](Dialog& dialog) { click(dialog, IDCANCEL); }); },
         none},
        {"Select all trails",
         WM_TOOLBARSENDARO,
         TOOLBAR_TRAILS,
         {},
         {},
         [](Seen& e, const Seen&) {
             // The three trails are drawn and the selected rows are theirs. The active trail does
             // not change, so `rutaActiva` is not mentioned.
             e.trails = {"S-", "S-", "S-"};
             e.selectedRows = {"Rutas 0", "Rutas 1", "Rutas 2"};
             e.trailRoutes = 3;
             e.layers = "rebuilt";
             e.view = "moved";
         }},
        {"Select all track points",
         WM_TOOLBARSENDARO,
         TOOLBAR_TRACKPOINTS,
         {},
         {},
         [this](Seen& e, const Seen&) {
             // Taken from the loaded trail, so the case holds for a sample of another length. Each
             // point gives one selected row and one position in the trail's text, and the run
             // drawn on the map has as many points.
             const int count = int(trail(0)->trackPoints.size());
             std::string positions;
             e.selectedRows.clear();
             for (int i = 0; i < count; ++i) {
                 positions += (i ? "," : "") + std::to_string(i);
                 e.selectedRows.push_back("tps 0." + std::to_string(i));
             }
             e.trails[0] = "S- tp:" + positions;
             e.runPoints = count;
             e.layers = "rebuilt";
             e.view = "zoomed";
         }},
        {"Select all way points",
         WM_TOOLBARSENDARO,
         TOOLBAR_WAYPOINTS,
         {},
         {},
         [](Seen& e, const Seen&) {
             e.trails[0] = "S- wp:0,1,2";
             e.selectedRows = {"wps 0.0", "wps 0.1", "wps 0.2"};
             e.redPins = 3;
             e.layers = "rebuilt";
             e.view = "zoomed";
         }},
        {"Capture, cancelled",
         WM_TOOLBARSENDARO,
         TOOLBAR_CAPTURE,
         {},
         [&] {
             old();
             EXPECT_CALL(ui, chooseFileToSave).WillOnce(Return(QString()));
         },
         emptied},
        {"Images viewer", WM_TOOLBARSENDARO, TOOLBAR_VIEWER, {}, noPhotoToView, none},
        {"Longitudinal profile",
         WM_TOOLBARSENDARO,
         TOOLBAR_PROFILE,
         {},
         {},
         [](Seen& e, const Seen&) {
             // The profile opens on the active trail with its first point marked.
             e.perfilAbierto = e.profileWindow = e.profileChecked = true;
             e.profileTrail = "0";
             e.highlighted = 0;
         }},
        {"Longitudinal profile, open",
         WM_TOOLBARSENDARO,
         TOOLBAR_PROFILE,
         {},
         [&] { openProfile(); },
         [](Seen& e, const Seen&) {
             // The same command closes the window when it is open, and takes back the flag, the
             // button and the trail it showed.
             e.perfilAbierto = e.profileWindow = e.profileChecked = false;
             e.profileTrail = "";
             e.highlighted = -1;
         }},
        {"Edition toolbar",
         WM_TOOLBARSENDARO,
         TOOLBAR_MAP_EDITION,
         {},
         {},
         [](Seen& e, const Seen&) {
             e.edicionAbierta = e.editionWindow = e.editionChecked = e.editionSetting = true;
         }},
        {"Edition toolbar, open",
         WM_TOOLBARSENDARO,
         TOOLBAR_MAP_EDITION,
         {},
         [&] { openEditionWindow(); },
         [](Seen& e, const Seen&) {
             e.edicionAbierta = e.editionWindow = e.editionChecked = e.editionSetting = false;
         }},
        {"A tool strip code of no meaning", WM_TOOLBARSENDARO, 12, {}, {}, none},

        // ---- The division bar.
        {"Division bar released",
         WM_DIVISIONBAR,
         0,
         {},
         [&] { w().barraDivision->ultraTrackBar1->setValue(700); },
         [&](Seen& e, const Seen&) {
             // The slider's value is stored as it is and the grid's height follows from it: with a
             // bar of 400 pixels, 400 - 700 * 400 / 1000 + 85 = 205.
             e.division = 700;
             const int bar = w().barraDivision->height();
             e.gridHeight = bar - 700 * bar / 1000 + 85;
         }},

        // ---- The edition tool strip.
        {"Create, from a track point row",
         WM_TOOLBAREDITTRAILS,
         EDIT_CREATE,
         {},
         [&] {
             openEditionWindow();
             clickRow(table().TrackPointRow(0, 3));
         },
         [&](Seen& e, const Seen&) {
             editionStarted(e);
             // The edition is of whole trails: the trail's row stands for its point.
             e.activeRow = "Rutas 0";
             e.selectedRows = {"Rutas 0"};
             e.tpActivo = "";
             e.wayPointActivado = true;
             e.modoEdicion = 1;
             status(e, "Click in the first point of the new Trail...");
         }},
        {"Create, with two trail rows selected",
         WM_TOOLBAREDITTRAILS,
         EDIT_CREATE,
         {},
         [&] {
             openEditionWindow();
             grid().SelectRows({table().TrailRow(0), table().TrailRow(2)}, false);
         },
         [&](Seen& e, const Seen&) {
             editionStarted(e);
             // Both selected trails take part in the edition and are marked; the active one alone
             // becomes the map's own trail.
             e.trails[2] = "SM";
             e.modoEdicion = 1;
             status(e, "Click in the first point of the new Trail...");
         }},
        {"Select",
         WM_TOOLBAREDITTRAILS,
         EDIT_SELECT,
         {},
         [&] { openEditionWindow(); },
         [&](Seen& e, const Seen&) {
             editionStarted(e);
             e.modoEdicion = 2;
             status(e, selectText);
         }},
        {"Select while a trail is edited",
         WM_TOOLBAREDITTRAILS,
         EDIT_SELECT,
         {},
         [&] {
             openEditionWindow();
             // The new trail has a single point, so leaving the drawing drops it and one route
             // remains: the stored trail.
             drawTrail(1);
         },
         [&](Seen& e, const Seen&) {
             // The edit of a trail of one point ends with the trail.
             e.modoEdicion = 2;
             e.pincharPuntoInicial = true;
             e.editedPoints = -1;
             e.activeVertex = 0;
             e.trailRoutes = 1;
             status(e, selectText);
         }},
        {"Move vertex without an edited trail",
         WM_TOOLBAREDITTRAILS,
         EDIT_MOVE_VERTEX,
         {},
         [&] { openEditionWindow(); },
         refusedAtStart},
        {"Move vertex",
         WM_TOOLBAREDITTRAILS,
         EDIT_MOVE_VERTEX,
         {},
         [&] {
             openEditionWindow();
             send(WM_TOOLBAREDITTRAILS, EDIT_CREATE);
         },
         [&](Seen& e, const Seen&) {
             // Needs an edition of a trail, begun by Create, but no vertex yet. The button in the
             // edition window follows the map's flag; the next case, without that window, expects
             // the flag alone and no text.
             e.moverVertice = e.moveVertexChecked = true;
             status(e, pointText);
         }},
        {"Move vertex with the edition window closed",
         WM_TOOLBAREDITTRAILS,
         EDIT_MOVE_VERTEX,
         {},
         [&] { send(WM_TOOLBAREDITTRAILS, EDIT_CREATE); },
         [&](Seen& e, const Seen&) { e.moverVertice = true; }},
        {"New way point",
         WM_TOOLBAREDITTRAILS,
         EDIT_WAYPOINT,
         {},
         [&] { openEditionWindow(); },
         [&](Seen& e, const Seen&) {
             editionStarted(e);
             e.modoEdicion = 3;
             status(e, "Select point to insert a new WayPoint...");
         }},
        {"New way point, with way points hidden",
         WM_TOOLBAREDITTRAILS,
         EDIT_WAYPOINT,
         {},
         [&] {
             openEditionWindow();
             // A new way point could not be seen on the map. The report is therefore answered with
             // a hint, and the grid, the menus and the state of edition stay as they were.
             w().dft.verWayPoints = false;
         },
         [&](Seen& e, const Seen&) {
             // Only the hint: no edition begins that nothing would end.
             status(e,
                    "You must activate \"View WayPoints\" in the \"Configure map control options\" menu...");
         }},
        {"Delete the selected way points",
         WM_TOOLBAREDITTRAILS,
         EDIT_DELETE_WAYPOINT,
         {},
         [&] {
             openEditionWindow();
             send(WM_TOOLBAREDITTRAILS, EDIT_SELECT);
             // A red pin is how a selected way point stands on the map. The marker is turned red
             // here in place of the user's click on it.
             map().markOverlay->Markers.front()->Kind = MarkerKind::RedPin;
         },
         [&](Seen& e, const Seen&) { e.redPins = 0; }},
        {"Delete, from the view state",
         WM_TOOLBAREDITTRAILS,
         EDIT_DELETE,
         {},
         [&] { openEditionWindow(); },
         [&](Seen& e, const Seen&) {
             editionStarted(e);
             e.modoEdicion = 4;
             status(e, "Select the trail to delete...");
         }},
        {"Delete a vertex",
         WM_TOOLBAREDITTRAILS,
         EDIT_DELETE,
         {},
         editingThreePoints,
         [&](Seen& e, const Seen&) {
             // From three vertices with number 2 active, that one goes and the one before it,
             // number 1, becomes active.
             e.editedPoints = 2;
             e.activeVertex = 1;
             status(e, pointText);
         }},
        {"Previous vertex without an edited trail",
         WM_TOOLBAREDITTRAILS,
         EDIT_PREVIOUS,
         {},
         [&] { openEditionWindow(); },
         refusedAtStart},
        {"Previous vertex",
         WM_TOOLBAREDITTRAILS,
         EDIT_PREVIOUS,
         {},
         editingThreePoints,
         [&](Seen& e, const Seen&) {
             e.activeVertex = 1;
             status(e, pointText);
         }},
        {"Next vertex, from the last one",
         WM_TOOLBAREDITTRAILS,
         EDIT_NEXT,
         {},
         editingThreePoints,
         [&](Seen& e, const Seen&) {
             // After the last vertex comes the first: from 2 of three on to 0.
             e.activeVertex = 0;
             status(e, pointText);
         }},
        {"Move the edited trail",
         WM_TOOLBAREDITTRAILS,
         EDIT_MOVE,
         {},
         editingThreePoints,
         [&](Seen& e, const Seen&) {
             e.moverRuta = true;
             status(e, "Select point to move the Trail...");
         }},
        {"Move the selected way point",
         WM_TOOLBAREDITTRAILS,
         EDIT_MOVE,
         {},
         [&] {
             openEditionWindow();
             send(WM_TOOLBAREDITTRAILS, EDIT_SELECT);
             map().markOverlay->Markers.front()->Kind = MarkerKind::RedPin;
         },
         [&](Seen& e, const Seen&) {
             e.modoEdicion = 5;
             status(e, "Select point to move the last WayPoint selected...");
         }},
        {"Move with nothing to move",
         WM_TOOLBAREDITTRAILS,
         EDIT_MOVE,
         {},
         [&] { openEditionWindow(); },
         refusedAtStart},
        {"Invert",
         WM_TOOLBAREDITTRAILS,
         EDIT_INVERT,
         {},
         editingThreePoints,
         [&](Seen& e, const Seen&) {
             // Turning three vertices round carries the active one from 2 to 0, so it is still the
             // vertex clicked last.
             e.activeVertex = 0;
             status(e, pointText);
         }},
        {"Invert in the select state",
         WM_TOOLBAREDITTRAILS,
         EDIT_INVERT,
         {},
         [&] {
             openEditionWindow();
             send(WM_TOOLBAREDITTRAILS, EDIT_SELECT);
         },
         [&](Seen& e, const Seen&) { status(e, refusal); }},
        {"Break",
         WM_TOOLBAREDITTRAILS,
         EDIT_BREAK,
         {},
         [&] {
             openEditionWindow();
             drawTrail(5);
             // Five vertices leave number 4 active, and two steps back make it 2. The break there
             // leaves vertices 0 to 2, three points, under edition, and the rest becomes a route
             // of its own, one more on the map.
             send(WM_TOOLBAREDITTRAILS, EDIT_PREVIOUS);
             send(WM_TOOLBAREDITTRAILS, EDIT_PREVIOUS);
         },
         [&](Seen& e, const Seen&) {
             e.trailRoutes += 1;
             e.editedPoints = 3;
         }},
        {"Break before the trail is started",
         WM_TOOLBAREDITTRAILS,
         EDIT_BREAK,
         {},
         [&] {
             openEditionWindow();
             send(WM_TOOLBAREDITTRAILS, EDIT_CREATE);
         },
         [&](Seen& e, const Seen&) { status(e, refusal); }},
        {"Join",
         WM_TOOLBAREDITTRAILS,
         EDIT_JOIN,
         {},
         editingThreePoints,
         [&](Seen& e, const Seen&) {
             e.unirRuta = true;
             status(e, "Select Trail to join with this Trail...");
         }},
        {"Join without an edited trail",
         WM_TOOLBAREDITTRAILS,
         EDIT_JOIN,
         {},
         [&] { openEditionWindow(); },
         refusedAtStart},
        {"Exit in the view state", WM_TOOLBAREDITTRAILS, EDIT_EXIT, {}, [&] { openEditionWindow(); }, none},
        {"Exit, answered Cancel",
         WM_TOOLBAREDITTRAILS,
         EDIT_EXIT,
         {},
         [&] {
             openEditionWindow();
             drawTrail(1);
         },
         [&](Seen& e, const Seen&) {
             // The edition goes on in the select state; the trail of one point has gone.
             e.modoEdicion = 2;
             e.pincharPuntoInicial = true;
             e.editedPoints = -1;
             e.activeVertex = 0;
             e.trailRoutes = 1;
             status(e, selectText);
         },
         IDCANCEL},
        {"Exit, answered No",
         WM_TOOLBAREDITTRAILS,
         EDIT_EXIT,
         {},
         [&] {
             openEditionWindow();
             drawTrail(3);
             lookElsewhere();
         },
         [&](Seen& e, const Seen&) {
             // With No the drawn trail is dropped and the lock is taken off: the mark goes, the
             // map lets go of its trail, and the grid and the menus work again. The view returns
             // to the trails from far away.
             e.trails[0] = "S-";
             e.mapTrail = "";
             e.gridEnabled = true;
             e.menusEnabled = kMenus;
             e.modoEdicion = 0;
             e.pincharPuntoInicial = true;
             e.editedPoints = -1;
             e.activeVertex = 0;
             e.trailRoutes = 1;
             e.layers = "rebuilt";
             e.view = "zoomed";
             e.seesShownTrails = true;
             status(e, "Edition finished...");
         },
         IDNO},
        {"Exit, answered Yes",
         WM_TOOLBAREDITTRAILS,
         EDIT_EXIT,
         {},
         [&] {
             openEditionWindow();
             drawTrail(3);
             lookElsewhere();
         },
         [&](Seen& e, const Seen&) {
             e.modificado = true;
             // The new trail, after the others; the refill shows the active trail again.
             e.trails = {"S-", "--", "--", "--"};
             e.mapTrail = "";
             e.gridEnabled = true;
             e.menusEnabled = kMenus;
             e.modoEdicion = 0;
             e.pincharPuntoInicial = true;
             e.editedPoints = -1;
             e.activeVertex = 0;
             e.trailRoutes = 1;
             e.layers = "rebuilt";
             e.view = "zoomed";
             e.seesShownTrails = true;
             // The refill's reports emptied the text, not the line.
             e.estado.clear();
             e.statusLine = "Edition finished...";
             EXPECT_EQ(trail(3)->trackPoints.size(), 3);
         },
         IDYES},
        {"Edition window closed during an edition",
         WM_TOOLBAREDITTRAILS,
         EDIT_TOOLBAR_CLOSED,
         {},
         [&] {
             openEditionWindow();
             // Puts an edition under way, without which closing the window asks nothing, as the
             // case after this one expects.
             send(WM_TOOLBAREDITTRAILS, EDIT_SELECT);
             lookElsewhere();
         },
         [&](Seen& e, const Seen&) {
             e.edicionAbierta = e.editionWindow = e.editionChecked = e.editionSetting = false;
             e.trails[0] = "S-";
             e.mapTrail = "";
             e.gridEnabled = true;
             e.menusEnabled = kMenus;
             // Closing the window ends the edition as Exit does, in the same report that clears
             // the window, its flag, its button and its setting.
             e.modoEdicion = 0;
             e.layers = "rebuilt";
             e.view = "zoomed";
             e.seesShownTrails = true;
             status(e, "Edition finished...");
         },
         IDNO,
         MB_YESNO},
        {"Edition window closed in the view state",
         WM_TOOLBAREDITTRAILS,
         EDIT_TOOLBAR_CLOSED,
         {},
         [&] { openEditionWindow(); },
         [&](Seen& e, const Seen&) {
             e.edicionAbierta = e.editionWindow = e.editionChecked = e.editionSetting = false;
         }},
        {"An edition code of no meaning", WM_TOOLBAREDITTRAILS, 14, {}, [&] { openEditionWindow(); }, none},
    };

    // Collects the lines shown by the cases and looks each of them up afterwards, so a new or
    // changed status text without an entry in the language file fails here.
    CFicheroIdioma spanish;
    ASSERT_EQ(spanish.LeerFicheroIdioma(CDirIni::languageFile(), 2), CFicheroIdioma::Loaded);
    std::set<QString> shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(reopen());
        if (c.arrange)
            c.arrange();
        // An ASSERT inside drawTrail() or writeModelOf() returns from that helper alone. Without
        // this check the case would go on from a state that was not reached.
        ASSERT_FALSE(HasFatalFailure());
        // The expectation starts as the state before the report and is changed by the case further
        // down.
        Seen expected = before();
        if (c.answer) {
            EXPECT_CALL(ui, messageBox(QString("Do you want to save changes?"), QString("Question"),
                                       c.buttons | MB_ICONQUESTION))
                .WillOnce(Return(c.answer));
        }
        // The record is looked up now, after the arrangement, so that it belongs to the window
        // just opened.
        send(c.message, c.code, c.record ? c.record() : nullptr);
        // Checks and clears the expectations of this case at once. Left until the end of the test,
        // a question that was not asked could be answered by a later case.
        ui.verifyAndReset();
        const Seen after = seen();
        c.changes(expected, after);
        EXPECT_TRUE(same(after, expected));
        shown.insert(after.statusLine);
    }
    // Every text that the reports show is in the language file.
    for (const QString& text : shown) {
        // These lines hold a time, a trail's name or a file's name, so the language file cannot
        // have them as they are.
        if (!text.isEmpty() && !text.startsWith("File saved at") && !text.startsWith("Exporting the trail") &&
            !text.contains("a.jpg")) {
            EXPECT_TRUE(spanish.DameTraduccion(toView(text)))
                << "resources/Caminova.lng.txt lacks " << text.toStdString();
        }
    }
}

// ---- The user's own ways to the reports.

TEST_F(MainWindowEvents, TheMapFollowsTheRowsClickedInTheGrid)
{
    // The clicks here are mouse events to the grid, so the activation and the selection change
    // come from the grid itself, in its own order, unlike in the table of codes.
    const struct {
        const char* what;
        std::function<GridRow()> row;
        const char* layers;
        const char* view;
        int crosses;
    } cases[] = {
        // Only the cross moves: the trail is already the one shown.
        {"a track point of the active trail", [&] { return table().TrackPointRow(0, 4); }, "kept", "kept", 1},
        {"another trail", [&] { return table().TrailRow(1); }, "rebuilt", "zoomed", 0},
        // Its marker turns red where it stands; the map is not zoomed to the trail.
        {"a way point", [&] { return table().WayPointRow(0, 1); }, "rebuilt", "kept", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(reopen());
        w().resize(1000, 900);
        const GridRow row = c.row();
        grid().ExpandAncestors(row);
        grid().ScrollRowIntoView(row);
        // The far view is used only where a zoom is expected, to make sure there is one to see. It
        // would spoil the other two cases, which show that the view stays.
        if (std::string(c.view) == "zoomed")
            lookElsewhere();
        before();
        const QRect shown = grid().RowRect(row);
        ASSERT_TRUE(shown.isValid());
        // A row whose band has child bands starts with 16 pixels for the sign that opens it, and
        // the selector follows. With the row at 0 and a selector 20 wide, the click falls at 0 +
        // 16 + 10 = 26.
        const int indicator = row.Band().ChildBandCount() ? 16 : 0;
        const QPoint selector(shown.left() + indicator + row.Band().RowSelectorWidth / 2, shown.center().y());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, selector, grid().viewport()->mapToGlobal(selector), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(grid().viewport(), &event);
        }
        const Seen after = seen();
        EXPECT_EQ(after.activeRow, rowName(row));
        EXPECT_EQ(after.layers, c.layers);
        EXPECT_EQ(after.view, c.view);
        EXPECT_TRUE(after.seesShownTrails);
        EXPECT_EQ(after.crosses, c.crosses);
        // Consumed by the redraw.
        EXPECT_FALSE(w().redibujarTramos);
        EXPECT_FALSE(w().wayPointActivado);
    }
}

TEST_F(MainWindowEvents, AClickOnAWayPointMarkerSelectsItsRow)
{
    w().resize(1100, 800);
    // All the trails on the map, as a selection of every trail row shows them.
    grid().SelectRows({table().TrailRow(0), table().TrailRow(1), table().TrailRow(2)}, false);
    settledMapPicture(tiles_.path(), map().gMapControl1);
    _WAYPOINT* clicked = wp(1, 1);
    // The pins carry no number, so the right one is found by its position, which must equal that
    // of the way point exactly.
    const auto marker = std::ranges::find_if(map().markOverlay->Markers, [&](const auto& pin) {
        return pin->Position == LatLng{clicked->latitud, clicked->longitud};
    });
    ASSERT_NE(marker, map().markOverlay->Markers.end());
    // The middle of the area where the pin is painted, which need not be the position it marks.
    // The area depends on the view, so the map must have settled before.
    const QPoint at = MarkerPainter::area(**marker, map().gMapControl1.View()).center();
    // The result is dropped; the call is needed so that "rebuilt" is measured from here and not
    // from the selection of the three trails above.
    before();
    clickMap(at);

    const Seen after = seen();
    EXPECT_EQ(after.activeRow, "wps 1.1");
    EXPECT_EQ(after.selectedRows, std::vector<std::string>{"wps 1.1"});
    EXPECT_EQ(w().wpActivo, clicked);
    EXPECT_EQ(w().rutaActiva, trail(1));
    EXPECT_EQ(after.layers, "rebuilt");
    EXPECT_EQ(after.redPins, 1);
    // The click went to the marker, not to the map below it.
    EXPECT_FALSE(map().cancelarBotonIzquierdo);
    grid().ScrollRowIntoView(table().WayPointRow(1, 1));
    settledMapPicture(tiles_.path(), map().gMapControl1);
    EXPECT_TRUE(w().grab().save(artefactPath("mainwindow/main-window-way-point-clicked.png")));
}

TEST_F(MainWindowEvents, ARightClickOnAPhotoShowsTheNextUnlessItsFileIsGone)
{
    const struct {
        bool secondThere;
        int current;
        QColor shown;
    } cases[] = {{true, 1, Qt::green}, {false, 0, Qt::red}};
    for (const auto& [secondThere, current, shown] : cases) {
        ASSERT_NO_FATAL_FAILURE(reopen());
        _RUTA* ruta = trail(0);
        ruta->fotos[0] = photo(Qt::red);
        // The right click asks for slot 1. With its file there the slot becomes 1 and the cell
        // green; without it the slot stays 0 and the cell red.
        ruta->fotos[1] = photo(Qt::green);
        if (!secondThere)
            QFile::remove(ruta->fotos[1].toQString());
        const GridCell cell{table().TrailRow(0), rutas::Photos};
        grid().ScrollRowIntoView(cell.Row);
        const QPoint at = grid().CellRect(cell).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, grid().viewport()->mapToGlobal(at), Qt::RightButton,
                              type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, {});
            QApplication::sendEvent(grid().viewport(), &event);
        }
        EXPECT_EQ(ruta->fotoActiva, current) << secondThere;
        EXPECT_EQ(cellColour(cell.Row, rutas::Photos), shown.name().toStdString()) << secondThere;
    }
}

TEST_F(MainWindowEvents, TheGridsTextsOfAPhotoDropAreShownInTheStatusLine)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QString dropped = folder_.filePath("Summit.JPG");
    ASSERT_TRUE(picture.save(dropped, "JPG"));
    const GridCell cell{table().TrailRow(0), rutas::Photos};
    grid().ScrollRowIntoView(cell.Row);
    const QPoint at = grid().CellRect(cell).center();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    // A drop comes after an enter, in which the target says whether it takes the data, so both are
    // sent. They go straight to the viewport, without a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(grid().viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(grid().viewport(), &drop);

    // One file was dropped, so the text counts 1 of 1, and it names the file as dropped, capitals
    // included.
    EXPECT_EQ(w().textoEstado->text(), "1/1 -> Summit.JPG to \"min\" folder");
    EXPECT_FALSE(trail(0)->fotos[0].empty());
}

TEST_F(MainWindowEvents, DuringAnEditionTheToolStripOnlyOpensAndClosesTheEditionWindow)
{
    openEditionWindow();
    send(WM_TOOLBAREDITTRAILS, EDIT_SELECT);
    w().modificado = true;
    // The bytes before the clicks. A save during the edition would show here even if the flag of
    // changes were put back.
    const QByteArray file = readFile(trails_);
    for (QToolButton* button : {w().barraHerramientas->buttonSave, w().barraHerramientas->buttonImport})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(w().modificado);
    EXPECT_EQ(readFile(trails_), file);
    EXPECT_EQ(map().modoEdicion, 2);
    // Outside an edition the same button saves.
    EXPECT_CALL(ui, messageBox(QString("Do you want to save changes?"), QString("Question"),
                               MB_YESNOCANCEL | MB_ICONQUESTION))
        .WillOnce(Return(IDNO));
    // Ends the edition with No. The list still counts as changed, so the click on Save below has
    // something to store and clears the flag.
    send(WM_TOOLBAREDITTRAILS, EDIT_EXIT);
    QTest::mouseClick(w().barraHerramientas->buttonSave, Qt::LeftButton);
    EXPECT_FALSE(w().modificado);
}

TEST_F(MainWindowEvents, AClosedToolWindowIsDeletedOnlyAfterItsReportWasAnswered)
{
    const struct {
        bool edition;
        int answer; ///< to the question that ends the edition; none asked when 0
    } cases[] = {{false, 0}, {true, IDYES}, {true, IDNO}};
    for (const auto& [edition, answer] : cases) {
        SCOPED_TRACE(answer);
        ASSERT_NO_FATAL_FAILURE(reopen());
        // Becomes null when the window is destroyed. That lets the test see the object alive just
        // after the close and gone once the deferred deletions have run.
        QPointer<Dialog> window;
        if (edition) {
            openEditionWindow();
            // An edition must be under way for the question to be asked.
            send(WM_TOOLBAREDITTRAILS, EDIT_SELECT);
            window = w().edicionDlg;
            EXPECT_CALL(ui, messageBox(QString("Do you want to save changes?"), QString("Question"),
                                       MB_YESNO | MB_ICONQUESTION))
                .WillOnce(Return(answer));
        } else {
            openProfile();
            window = w().perfilDlg;
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        // Its close box.
        window->close();
        ui.verifyAndReset();
        // The close box runs code of the tool window, which reports to the main window and then
        // goes on. Deleted inside the report, the window would return into an object that is no
        // more.
        ASSERT_TRUE(window) << "deleted while its own code ran";
        EXPECT_FALSE(window->isVisible());
        // The main window has already let go of both pointers, although the object still exists,
        // so nothing reaches a window that waits for its deletion.
        EXPECT_FALSE(w().perfilDlg);
        EXPECT_FALSE(w().edicionDlg);
        EXPECT_FALSE(w().perfilAbierto || w().edicionAbierta);
        EXPECT_FALSE(w().barraHerramientas->buttonProfile->isChecked() ||
                     w().barraHerramientas->buttonMapEdition->isChecked());
        // Either answer ends the edition.
        EXPECT_EQ(map().modoEdicion, 0);
        EXPECT_TRUE(table().isEnabled());
        EXPECT_TRUE(w().GetMenu()->IsMenuItemEnabledAt(0) && w().GetMenu()->IsMenuItemEnabledAt(kMenus - 1));
        // No event loop runs here, so the deletions put off are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
    }
}

TEST_F(MainWindowEvents, ASavedEditionThatDeletesTheActiveTrailLeavesNothingPointingAtIt)
{
    w().resize(1100, 800);
    // The first two trails on the map, the first active, its profile open.
    grid().SelectRows({table().TrailRow(0), table().TrailRow(1)}, false);
    openProfile();
    openEditionWindow();
    // Kept as a pointer, because the position changes from 1 to 0 when the first trail goes. The
    // same record must survive the save.
    _RUTA* kept = trail(1);
    const std::size_t keptPoints = kept->trackPoints.size();
    // The point halfway between a trail's first two points, where the click meets the line and not
    // one of its vertices.
    const auto onSegment = [&](_RUTA* ruta) {
        const _TRACKPOINT* first = ruta->trackPoints.first();
        const _TRACKPOINT* second = first->siguiente;
        return map().gMapControl1.FromLatLngToLocal(
            {(first->latitud + second->latitud) / 2, (first->longitud + second->longitud) / 2});
    };
    // Brings the degrees of a pixel up to the view that the resize and the selection left, before
    // the clicks have to meet a line.
    map().CalculaUnPixelGeograficas();

    send(WM_TOOLBAREDITTRAILS, EDIT_DELETE);
    // In the delete state a click on a line removes that trail and falls back to the select state,
    // 2. There the next click on a line takes the other trail into edition, state 1.
    clickMap(onSegment(trail(0)));
    ASSERT_EQ(map().modoEdicion, 2) << "the first trail was deleted on the map";
    clickMap(onSegment(kept));
    ASSERT_EQ(map().modoEdicion, 1) << "the second trail is edited";
    // A click 25 pixels off the line adds a vertex, so the kept trail must come out one point
    // longer and the save has both a deletion and a change to carry out.
    clickMap(onSegment(kept) + QPoint(0, 25));
    EXPECT_CALL(ui, messageBox(QString("Do you want to save changes?"), QString("Question"),
                               MB_YESNOCANCEL | MB_ICONQUESTION))
        .WillOnce(Return(IDYES));
    send(WM_TOOLBAREDITTRAILS, EDIT_EXIT);

    ASSERT_EQ(w().lib.rutas.size(), 2);
    EXPECT_EQ(trail(0), kept);
    EXPECT_EQ(kept->trackPoints.size(), keptPoints + 1);
    EXPECT_EQ(table().ultraDataSource1.Rows().Count(), 2);
    // The refill made the first row's trail active, since the map's active trail went.
    EXPECT_EQ(w().rutaActiva, kept);
    EXPECT_EQ(table().rutaActiva, kept);
    EXPECT_EQ(map().rutaActiva, nullptr);
    // The profile was opened on the trail now deleted. It has to be given the new active one, or
    // its next painting would read a record that is gone.
    EXPECT_EQ(w().perfilDlg->ruta, kept);
    EXPECT_TRUE(table().isEnabled());
    for (int position = 0; position < kMenus; ++position)
        EXPECT_TRUE(w().GetMenu()->IsMenuItemEnabledAt(position));
    EXPECT_TRUE(w().modificado);
    for (const _RUTA& ruta : w().lib.rutas)
        EXPECT_FALSE(ruta.marcada);
    // The profile paints the trail it now has.
    w().perfilDlg->grafico->repaint();
}

TEST_F(MainWindowEvents, ASavedEditionThatDeletesEveryTrailLeavesTheProfileWithoutOne)
{
    w().resize(1100, 800);
    grid().SelectRows({table().TrailRow(0), table().TrailRow(1), table().TrailRow(2)}, false);
    openProfile();
    openEditionWindow();
    map().CalculaUnPixelGeograficas();
    // Takes the first route of the map away in each round, until none is left. The delete command
    // is sent again each time, since a deletion leaves the select state behind it.
    while (!map().routeOverlay->Routes.empty()) {
        const std::size_t routes = map().routeOverlay->Routes.size();
        // Refers to points inside the route about to be deleted. They are read to work out the
        // click and not used after it.
        const auto& points = map().routeOverlay->Routes.front()->Points();
        send(WM_TOOLBAREDITTRAILS, EDIT_DELETE);
        clickMap(map().gMapControl1.FromLatLngToLocal(
            {(points[0].lat + points[1].lat) / 2, (points[0].lng + points[1].lng) / 2}));
        // Also what ends the loop when a click misses: the test stops here instead of going round
        // for ever.
        ASSERT_EQ(map().routeOverlay->Routes.size(), routes - 1);
    }
    EXPECT_CALL(ui, messageBox(QString("Do you want to save changes?"), QString("Question"),
                               MB_YESNOCANCEL | MB_ICONQUESTION))
        .WillOnce(Return(IDYES));
    send(WM_TOOLBAREDITTRAILS, EDIT_EXIT);

    EXPECT_TRUE(w().lib.rutas.empty());
    EXPECT_EQ(table().ultraDataSource1.Rows().Count(), 0);
    EXPECT_EQ(w().rutaActiva, nullptr);
    EXPECT_EQ(w().perfilDlg->ruta, nullptr);
    // The graph keeps its own pointer to the trail, which must be emptied along with the window's,
    // or the repaint below would follow it to a deleted trail.
    EXPECT_EQ(w().perfilDlg->grafico->ruta, nullptr);
    w().perfilDlg->grafico->repaint();
    EXPECT_TRUE(table().isEnabled());
}

TEST_F(MainWindowEvents, ARefillInsideAReportDeliversItsRowActivationBeforeTheReportGoesOn)
{
    // Stands between the window and two of its controls, the grid and the map, and writes down
    // their reports. The exit itself is sent straight to the window and so does not appear in the
    // log.
    Recorder recorder;
    recorder.next = &w();
    table().Papa = &recorder;
    map().Papa = &recorder;
    struct EnabledWatch : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // This event comes after the state has changed, so isEnabled() already gives the new
            // one. Returning false lets the grid have the event as usual.
            if (event->type() == QEvent::EnabledChange)
                log->push_back(static_cast<QWidget*>(watched)->isEnabled() ? "grid enabled"
                                                                           : "grid disabled");
            return false;
        }
        std::vector<std::string>* log = nullptr;
    } watch;
    watch.log = &recorder.log;
    table().installEventFilter(&watch);
    openEditionWindow();
    drawTrail(2);
    EXPECT_CALL(ui, messageBox(QString("Do you want to save changes?"), QString("Question"),
                               MB_YESNOCANCEL | MB_ICONQUESTION))
        .WillOnce([&](const QString&, const QString&, unsigned) {
            // Puts the moment of the question into the same log as the reports, so that their
            // order can be compared.
            recorder.log.push_back("question");
            return IDYES;
        });
    // Drops what the opening and the drawing reported, so the first activation found is that of
    // the refill.
    recorder.log.clear();
    send(WM_TOOLBAREDITTRAILS, EDIT_EXIT);

    const std::vector<std::string>& log = recorder.log;
    // The position of the first such entry, or the length of the log when there is none. That is
    // why the activation is first asked to lie below the length.
    const auto at = [&](const std::string& entry) { return std::ranges::find(log, entry) - log.begin(); };
    const std::string activated = std::to_string(WM_TABLESENDARO) + ' ' + std::to_string(TABLE_ROW_ACTIVATED);
    ASSERT_LT(at(activated), std::ssize(log)) << testing::PrintToString(log);
    EXPECT_LT(at("question"), at(activated));
    // The refill activates a row while the exit is still being answered. The report of it has to
    // arrive at once, ahead of the step that frees the grid: handled later, the rest of the exit
    // would work with the old active trail.
    EXPECT_LT(at(activated), at("grid enabled")) << testing::PrintToString(log);
    EXPECT_EQ(w().rutaActiva, trail(0));
}

TEST_F(MainWindowEvents, TheToolWindowsKeepTheFocusAsTheModuleSays)
{
    openProfile();
    openEditionWindow();
    for (const bool keep : {true, false}) {
        // Changed after the windows were made, so they must look at the module's flag at the time
        // of asking and not at a copy from their start.
        ConservarFocus = keep;
        for (QWidget* window : std::initializer_list<QWidget*>{&w(), w().perfilDlg, w().edicionDlg})
            EXPECT_EQ(wantsToKeepFocus(*window), keep) << window->windowTitle().toStdString();
    }
    // The flag belongs to the module and outlasts the test, so it is put back for those that
    // follow.
    ConservarFocus = true;
}

TEST_F(MainWindowEvents, TheStatusLineShowsTheWholeTextTranslated)
{
    const LoadedLanguage language({{"Edition finished...", "Edición terminada..."}});
    w().stringEstado = "Edition finished...";
    // Translates the text as a whole, writes it to the line and keeps the translation as the
    // window's text too. The case below adds one word to a known text and finds no translation, so
    // a known beginning is not enough.
    w().EscribirBarraEstado(false);
    EXPECT_EQ(w().textoEstado->text(), "Edición terminada...");
    EXPECT_EQ(w().stringEstado, "Edición terminada...");
    // An untranslated text is shown as it is.
    w().stringEstado = "Edition finished... now";
    w().EscribirBarraEstado(false);
    EXPECT_EQ(w().textoEstado->text(), "Edition finished... now");
    // Emptying leaves the line alone.
    w().EscribirBarraEstado(true);
    EXPECT_EQ(w().stringEstado, "");
    EXPECT_EQ(w().textoEstado->text(), "Edition finished... now");
}

TEST_F(MainWindowEvents, TheCoordinatesLineGivesTheModelsElevationInTheModelsZone)
{
    // A model in zone 30 that reaches past the meridian where zone 31 begins, as one built around a view
    // centred in zone 30 does.
    const double west = -0.05;
    const double south = 40.0;
    ASSERT_TRUE(triangulate(w().lib.mdt, tileGrid(120, 24, west, south)));
    w().lib.mdt.configuracion.huso = 30;
    // The cursor on a sample just east of the border, where its own zone is 31.
    const LatLng east{south + 12 / 1200.0, west + 62 / 1200.0};
    ASSERT_GT(east.lng, 0.0);
    double x = 0.0;
    double y = 0.0;
    std::int16_t zone = 30;
    // Converted in zone 30, the model's, although the longitude falls in 31. In the other zone the
    // same place has quite different coordinates, and the elevation looked up with them would not
    // be the sample's.
    CGeoUTM().GeograficasUTM(east.lat, east.lng, x, y, zone, true);
    const double sample = hills(x, y);
    const LatLng outside{south + 12 / 1200.0, 0.2};

    // The expected texts hold the zoom, so it is read once, before they are put together. The
    // window reopened at the end is expected to start at the same one.
    const int zoom = map().gMapControl1.Zoom();
    const struct {
        bool modelShown;
        bool decimalComma;
        LatLng cursor;
        QString text;
        double rz;
    } cases[] = {
        {false, false, east,
         QString("%1, %2 (z%3)").arg(east.lat, 0, 'f', 8).arg(east.lng, 0, 'f', 8).arg(zoom), 0.0},
        {true, false, east,
         QString("%1, %2, %3 (z%4)")
             .arg(east.lat, 0, 'f', 8)
             .arg(east.lng, 0, 'f', 8)
             .arg(sample, 0, 'f', 2)
             .arg(zoom),
         sample},
        {true, true, east,
         QString("%1, %2, %3 (z%4)")
             .arg(east.lat, 0, 'f', 8)
             .arg(east.lng, 0, 'f', 8)
             .arg(sample, 0, 'f', 2)
             .arg(zoom),
         sample},
        // East of the model: its "no value" there.
        {true, false, outside,
         QString("%1, %2, -2.00 (z%3)").arg(outside.lat, 0, 'f', 8).arg(outside.lng, 0, 'f', 8).arg(zoom),
         -2.0},
        {false, true, outside,
         QString("%1, %2 (z%3)").arg(outside.lat, 0, 'f', 8).arg(outside.lng, 0, 'f', 8).arg(zoom), 0.0},
    };
    for (const auto& [modelShown, decimalComma, cursor, text, rz] : cases) {
        // Lives for one round, so the locale is put back before the next. The numbers must keep
        // their decimal point under it, as the expected texts do.
        std::optional<DecimalCommaLocale> comma;
        if (decimalComma)
            comma.emplace();
        w().dft.verDatosMDT = modelShown;
        map().ry = cursor.lat;
        map().rx = cursor.lng;
        // A value that no case expects, so an elevation left over from before would show. Without
        // model data it must become 0.
        map().rz = 99.0;
        send(WM_GMAPSENDARO, MAP_MOUSE_MOVE);
        EXPECT_EQ(w().textoCoordenadas->text(), text) << modelShown << decimalComma;
        EXPECT_EQ(map().rz, rz) << modelShown << decimalComma;
    }

    // Without any model, the model's "no value" too.
    ASSERT_NO_FATAL_FAILURE(reopen());
    // The new window has built no model. Its "no value" is -1, where a place outside an existing
    // model gave -2, so the two situations can be told apart on the line.
    w().dft.verDatosMDT = true;
    map().ry = east.lat;
    map().rx = east.lng;
    send(WM_GMAPSENDARO, MAP_MOUSE_MOVE);
    EXPECT_TRUE(w().textoCoordenadas->text().endsWith(", -1.00 (z" + QString::number(zoom) + ")"))
        << w().textoCoordenadas->text().toStdString();
}

} // namespace
