// The main window's hosted controls: how the map, the division bar, the main tool strip and the capture start
// and work inside it. The map reads tiles that the test makes in a local folder; pictures go to
// build/artefacts/toolstrips/.

#include "controls/DivisionBar.h"
#include "controls/GMapSendaro.h"
#include "controls/ToolBarSendaro.h"
#include "dialogs/CGraficoRutas.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/map/tiles/MapProviderTable.h"
#include "platform/win/Color.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/MapTiles.h"
#include "tests/support/ScriptedUiServices.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Opens a real main window on saved settings and looks at what its controls took from them. A test
// writes the settings first, calls open(), compares the controls with the window's own records,
// and calls DestroyWindow() before it goes round again with other settings on the same window
// object.
class MainWindowControls : public testing::Test {
protected:
    // Members are built before this body runs, so `window` already exists when the settings are
    // removed. The tests count on Create() to read the settings, since they change them after
    // construction too.
    MainWindowControls() { removeSettings(); }

    void open()
    {
        // ASSERT_TRUE leaves just this function, so callers wrap open() in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    MapWidget& map() const { return window.mapa->gMapControl1; }

    /// A trail file with one trail through these positions and the view of the map stored in its header.
    QString trailFile(const std::vector<LatLng>& positions, int zoom, LatLng centre)
    {
        // A library apart from the window's writes the file, so the window meets the trail through
        // loading alone. The name walk.trl returns in the capture test, where the automatic
        // picture must be called walk.trl.jpg.
        CLibreriaSendaro library;
        library.configuracion.zoomMapa = zoom;
        library.configuracion.latitudMapa = centre.lat;
        library.configuracion.longitudMapa = centre.lng;
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        for (const LatLng position : positions) {
            _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
            point->latitud = position.lat;
            point->longitud = position.lng;
        }
        const QString path = files.filePath("walk.trl");
        // EXPECT, not ASSERT: a fatal assertion returns without a value and so cannot stand in a
        // function that returns a path.
        EXPECT_TRUE(library.EscribirFicheroRutas(path));
        return path;
    }

    // Declared ahead of `window` and so destroyed after it: the folders, the scripted services and
    // the captured command line last as long as the window that uses them.
    QTemporaryDir files;
    QTemporaryDir tiles;
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    CSendaroDlg window{nullptr};
};

TEST_F(MainWindowControls, TheMapStartsWithTheProviderAndTheViewOfTheSettings)
{
    const LocalProvider yahoo("YahooMapProvider", tiles.path());
    const struct {
        int provider;
        QString url; ///< of the provider the map should have; the default one's when empty
        bool gridLines;
        int zoom;
        LatLng centre;
    } cases[] = {
        {15, yahoo.url, true, 9, {41.5, -4.25}},
        {2, {}, false, 13, {37.0, -6.0}},
        // Beyond the table, the default provider.
        {99, {}, false, 12, {40.0, -3.0}},
    };
    for (const auto& [provider, url, gridLines, zoom, centre] : cases) {
        changeSettings([&](CDefectoSendaro& settings) {
            settings.proveedorMapa = provider;
            settings.verRejillaMapa = gridLines;
            settings.zoomMapa = zoom;
            settings.latitudMapa = centre.lat;
            settings.longitudMapa = centre.lng;
        });
        ASSERT_NO_FATAL_FAILURE(open());
        GMapSendaro& mapa = *window.mapa;
        EXPECT_EQ(&window.control(IDC_GMAP_SENDARO), &mapa);
        EXPECT_EQ(mapa.Papa, &window);
        EXPECT_EQ(mapa.dft, &window.dft);
        EXPECT_EQ(mapa.lib, &window.lib);
        EXPECT_EQ(mapa.stringEstado, &window.stringEstado);

        // An empty url takes the expectation from the default index, so the 99 of the last case is
        // not itself looked up here; the window has to come to the default on its own.
        const MapProvider& expected = url.isEmpty() ? mapa.DameProveedor(MapProviderTable::kDefaultIndex)
                                                    : mapa.DameProveedor(provider);
        EXPECT_EQ(map().Provider(), expected) << provider;
        if (!url.isEmpty()) {
            EXPECT_EQ(map().Provider().urlTemplate, url);
        }
        EXPECT_EQ(map().ShowTileGridLines(), gridLines);
        EXPECT_EQ(map().Zoom(), zoom);
        EXPECT_NEAR(map().Position().lat, centre.lat, 1e-9);
        EXPECT_NEAR(map().Position().lng, centre.lng, 1e-9);
        EXPECT_GT(mapa.unPixelGeograficas, 0.0);
        window.DestroyWindow();
    }
}

TEST_F(MainWindowControls, TheViewSavedWithTheTrailFileReplacesTheSettingsView)
{
    const std::vector<LatLng> trail{{39.4, -2.6}, {39.5, -2.5}};
    const struct {
        int zoom;                        ///< in the trail file's header
        std::optional<int> expectedZoom; ///< none: the view fits the trail, which the start made active
        LatLng expectedCentre;
        double tolerance;
    } cases[] = {{14, 14, {39.45, -2.55}, 1e-9}, {-1, std::nullopt, {39.45, -2.55}, 1e-3}};
    // The settings ask for zoom 10 at 41, -4 in both cases, which must leave no trace. Zoom 14 in
    // the header is taken as it stands; -1 makes the view fit the trail, whose middle, (39.4 +
    // 39.5) / 2 and (-2.6 - 2.5) / 2, is 39.45, -2.55. The fitted centre is computed, hence its
    // wider tolerance.
    for (const auto& [zoom, expectedZoom, expectedCentre, tolerance] : cases) {
        const QString path = trailFile(trail, zoom, {39.45, -2.55});
        changeSettings([&](CDefectoSendaro& settings) {
            settings.ficheroRutas = path;
            settings.zoomMapa = 10;
            settings.latitudMapa = 41.0;
            settings.longitudMapa = -4.0;
        });
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_EQ(window.lib.rutas.size(), 1);
        if (expectedZoom) {
            EXPECT_EQ(map().Zoom(), *expectedZoom) << zoom;
        } else {
            for (const LatLng position : trail)
                EXPECT_TRUE(map().CurrentViewArea().contains(position)) << zoom;
        }
        EXPECT_NEAR(map().Position().lat, expectedCentre.lat, tolerance) << zoom;
        EXPECT_NEAR(map().Position().lng, expectedCentre.lng, tolerance) << zoom;
        // The degrees of a pixel are those of the final view (the map has grown a little since).
        const double perPixel = window.mapa->unPixelGeograficas;
        // Worked out anew from the present view after the first value was read. One zoom level
        // doubles the scale, so a value left from the settings' zoom 10 would be 16 times that of
        // zoom 14, far outside the one percent allowed.
        window.mapa->CalculaUnPixelGeograficas();
        EXPECT_NEAR(perPixel, window.mapa->unPixelGeograficas, window.mapa->unPixelGeograficas / 100);
        window.DestroyWindow();
    }
}

TEST_F(MainWindowControls, TheDivisionBarStartsAtTheSettingAndItsReleaseStoresTheNewShare)
{
    // The larger the share, the lower the grid, in whole numbers: a bar of 400 pixels at 250 gives
    // 400 - 250 * 400 / 1000 + 85 = 385, and at 1000 gives 85. The cases below show settings
    // outside 0 to 1000 brought to the nearer end.
    const auto gridHeightFor = [&](int value) {
        const int bar = window.barraDivision->height();
        return bar - value * bar / 1000 + 85;
    };
    const struct {
        int setting;
        int value;
    } cases[] = {{250, 250}, {1500, 1000}, {-3, 0}};
    for (const auto& [setting, value] : cases) {
        changeSettings([&](CDefectoSendaro& settings) { settings.posicionDivision = setting; });
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(&window.control(IDC_DIVISION_BAR), window.barraDivision);
        EXPECT_EQ(window.barraDivision->Papa, &window);
        EXPECT_EQ(window.barraDivision->ultraTrackBar1->value(), value) << setting;
        EXPECT_EQ(window.control(IDC_TABLE_SENDARO).height(), gridHeightFor(value)) << setting;
        window.DestroyWindow();
    }

    ASSERT_NO_FATAL_FAILURE(open());
    QSlider& slider = *window.barraDivision->ultraTrackBar1;
    // Read rather than assumed, since this window starts from what the last case left in the
    // settings.
    const int before = slider.value();
    // A click on the track above the handle takes the share up a step.
    const QPoint above = slider.mapTo(&window, QPoint(slider.width() / 2, 3));
    // Sent to the native window in its own coordinates, so Qt finds the slider under the point as
    // it does for a real click.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, above);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, above);
    ASSERT_GT(slider.value(), before);
    EXPECT_EQ(window.dft.posicionDivision, slider.value());
    EXPECT_EQ(window.control(IDC_TABLE_SENDARO).height(), gridHeightFor(slider.value()));
}

TEST_F(MainWindowControls, TheToolStripReportsToTheWindowAndShowsTheEditionWindowSetting)
{
    for (const bool open : {true, false}) {
        changeSettings([&](CDefectoSendaro& settings) { settings.edicionAbierta = open; });
        // The loop variable hides the method of the same name, hence `this->`.
        ASSERT_NO_FATAL_FAILURE(this->open());
        ToolBarSendaro& strip = *window.barraHerramientas;
        EXPECT_EQ(&window.control(IDC_TOOLBAR_SENDARO), &strip);
        EXPECT_EQ(strip.Papa, &window);
        EXPECT_EQ(strip.buttonMapEdition->isChecked(), open);
        EXPECT_FALSE(strip.buttonProfile->isChecked());
        window.DestroyWindow();
    }
}

TEST_F(MainWindowControls, ACaptureTakesTheMapAsItIsAlsoWithTheWindowHidden)
{
    const LocalProvider bing("BingHybridMapProvider", tiles.path());
    // The middle point is the southernmost, so the trail makes a V on the map: its vertex must
    // have the trail's colour, and 20 pixels below it there is no line.
    const std::vector<LatLng> trail{{40.01, -3.03}, {39.995, -3.0}, {40.012, -2.97}};
    const QString path = trailFile(trail, 13, {40.0, -3.0});
    changeSettings([&](CDefectoSendaro& settings) { settings.ficheroRutas = path; });
    ASSERT_NO_FATAL_FAILURE(open());
    window.resize(900, 700);
    _RUTA* ruta = window.lib.rutas.first();
    ruta->seleccionada = true;
    window.mapa->DibujarGMapRutas(false);
    settledMapPicture(tiles.path(), map());

    CGraficoRutas& capture = *window.graficoRutas;
    EXPECT_EQ(&window.control(IDC_GRAFICO_RUTAS), &capture);
    EXPECT_FALSE(capture.isVisible());
    EXPECT_EQ(capture.geometry(), window.mapa->geometry());
    window.hide();

    const QString chosen = files.filePath("capture.png");
    ASSERT_TRUE(capture.grabarImagenDisco(chosen));
    const QImage picture(chosen);
    EXPECT_EQ(picture.size(), window.mapa->size());
    const QPoint vertex = map().FromLatLngToLocal(trail[1]);
    EXPECT_EQ(picture.pixelColor(vertex), toQColor(window.dft.coloresRuta[0]));
    // And nothing like it where the trail is not.
    EXPECT_NE(picture.pixelColor(vertex + QPoint(0, 20)), toQColor(window.dft.coloresRuta[0]));

    // Without a name, after the trail file in the Images folder.
    ASSERT_TRUE(capture.grabarImagenDisco());
    const QString automatic = QDir(window.dft.dirImagenes.toQString()).filePath("walk.trl.jpg");
    // identify reads the format from the content, so a PNG under a .jpg name would fail here.
    EXPECT_EQ(runTool("/usr/bin/identify", {"-format", "%m %w %h", automatic}),
              QString("JPEG %1 %2").arg(picture.width()).arg(picture.height()).toUtf8());
    // The automatic picture lies in the folder that the settings name, outside the test's own, and
    // so is removed by hand.
    QFile::remove(automatic);
}

TEST_F(MainWindowControls, OnTheSampleTrailsWithTheMap)
{
    const LocalProvider bing("BingHybridMapProvider", tiles.path());
    changeSettings([](CDefectoSendaro& settings) {
        settings.ficheroRutas = QString(SAMPLE_TRAILS);
        settings.edicionAbierta = true;
    });
    ASSERT_NO_FATAL_FAILURE(open());
    window.resize(1000, 720);
    for (_RUTA& ruta : window.lib.rutas)
        ruta.seleccionada = true;
    window.mapa->DibujarGMapRutas(true);
    settledMapPicture(tiles.path(), map());
    EXPECT_TRUE(window.grab().save(artefactPath("toolstrips/main-window-map.png")));
}

} // namespace
