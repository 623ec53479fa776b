// The Configure commands of the main window and what each shows at once after OK, the two tool windows
// opened and closed from the tool strip, the pick of a track point by a click on the map, the capture of the
// map and the about box. The user is played by ScriptedUiServices; the map reads its tiles from a folder of
// the test. Pictures go to build/artefacts/mainwindow-settings/.

#include "controls/CToolBarTrailsEditionDlg.h"
#include "controls/ControlEvents.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "controls/ToolBarEditTrails.h"
#include "controls/ToolBarSendaro.h"
#include "core/language/StringTable.h"
#include "core/ui/CColorStaticST.h"
#include "dialogs/CGraficoLongitudinal.h"
#include "dialogs/CLongitudinalProfileDlg.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "mainwindow/SendaroMenu.h"
#include "platform/map/tiles/MapProviderTable.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/MapTiles.h"
#include "tests/support/ScriptedUiServices.h"
#include "tests/support/TestPhotos.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

#include <algorithm>
#include <map>

using testing::_;
using testing::Return;

namespace {

// The number of positions of the menu bar that enabledMenus() asks about: all of them are enabled
// normally, none during an edition.
constexpr int kMenus = 8;
// Serves twice: as the text expected after a capture, and as an old text that a failed capture has
// to take away.
const QString kSavedStatus = "\".jpg\" image saved to disk...";

/// The colour that most of a widget shows as it paints itself: its background.
QColor backgroundColour(QWidget& widget)
{
    // grab() makes the widget paint itself into a picture, whose pixels are counted by colour. The
    // letters of a text cover fewer pixels than what lies behind them, so the commonest colour is
    // the background. Of two equally common ones the smaller value wins, as the map is sorted. The
    // widget must have a size.
    const QImage picture = widget.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const auto commonest = std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second);
    return QColor(commonest->first);
}

/// The main window on trails of its own, each a line of points given as (latitude, longitude):
/// "Ridge" runs east along latitude 40 and turns back over its own line, "Lake" comes down from the north
/// and meets Ridge's second segment, "Ford" lies far away.
class SettingsCommands : public testing::Test {
protected:
    SettingsCommands()
    {
        removeSettings();
        // Two providers of the table read the test's folders, the window's first and another one.
        writeFile(MapProviderTable::userFile(),
                  QString(R"({"BingHybridMapProvider": {"url": "%1"}, "YahooMapProvider": {"url": "%2"}})")
                      .arg(MapProvider::localFolder(tiles_.path(), 19).urlTemplate,
                           MapProvider::localFolder(otherTiles_.path(), 19).urlTemplate)
                      .toUtf8());
        // The trails are written to a file that the settings name, and the window reads them from
        // there when it is created. None of them is put into window.lib by hand.
        CLibreriaSendaro library;
        addTrail(library, "Ridge", {{40.0, -3.010}, {40.0, -3.000}, {40.0, -2.990}, {40.0, -3.005}});
        addTrail(library, "Lake", {{40.001, -3.000}, {40.0, -2.994}});
        addTrail(library, "Ford", {{41.0, -4.0}, {41.0, -3.99}});
        EXPECT_TRUE(library.EscribirFicheroRutas(trails_));
        changeSettings([this](CDefectoSendaro& settings) { settings.ficheroRutas = trails_; });
    }
    // The window goes in this body, while the scripted services and the folders still exist.
    ~SettingsCommands() override
    {
        window.modificado = false;
        window.DestroyWindow();
        // Objects given to deleteLater() wait for an event loop, which no longer runs here. This
        // deletes them now, before the members they may refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This file lies outside the test's folders and would not go with them. Left behind, it
        // would send the maps of later tests to folders that no longer exist.
        QFile::remove(MapProviderTable::userFile());
    }

    static void addTrail(CLibreriaSendaro& library, const char* name,
                         std::initializer_list<std::pair<double, double>> points)
    {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        ruta->nombre = QString(name);
        for (const auto& [latitud, longitud] : points) {
            _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
            point->latitud = latitud;
            point->longitud = longitud;
        }
    }

    // `trails` is the number that the window has to find at its start: 0 for a test that has
    // removed the trail file. As this function asserts, the tests wrap its call in
    // ASSERT_NO_FATAL_FAILURE.
    void open(int trails = 3)
    {
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A set size, so that the map and the saved pictures do not depend on the desktop.
        window.resize(1000, 720);
        ASSERT_EQ(window.lib.rutas.size(), trails);
        // Makes sure that the map reads the tiles of the test's folder before a test relies on it.
        ASSERT_EQ(map().gMapControl1.Provider().urlTemplate,
                  MapProvider::localFolder(tiles_.path(), 19).urlTemplate);
    }

    TableSendaro& table() { return *window.tablaRutas; }
    GridView& grid() { return table().ultraGrid1; }
    GMapSendaro& map() { return *window.mapa; }
    QToolButton& profileButton() { return *window.barraHerramientas->buttonProfile; }
    QToolButton& editionButton() { return *window.barraHerramientas->buttonMapEdition; }
    _RUTA* trail(int index) { return window.lib.DameRutaSegunIndice(index); }
    _TRACKPOINT* tp(int ruta, int index)
    {
        return CLibreriaSendaro::DameTrackPointSegunIndice(trail(ruta), index);
    }

    // Each enabled menu adds 1, so the result runs from 0 to kMenus.
    int enabledMenus()
    {
        int enabled = 0;
        for (int position = 0; position < kMenus; ++position)
            enabled += window.GetMenu()->IsMenuItemEnabledAt(position);
        return enabled;
    }

    /// The pointer goes to a place of the map, and the left button clicks there.
    void clickMapAt(LatLng position)
    {
        QWidget& widget = map().gMapControl1;
        // The place is turned into a pixel of the map as it is shown now, so zoom and position
        // have to be set before the call, and the place has to lie in the view.
        const QPoint local = map().gMapControl1.FromLatLngToLocal(position);
        QMouseEvent move(QEvent::MouseMove, local, widget.mapToGlobal(local), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&widget, &move);
        // As Qt reports it, the left button is among the pressed ones in the press event and no
        // longer in the release event. sendEvent() delivers at once, so the map has handled the
        // click when this function returns.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, local, widget.mapToGlobal(local), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(&widget, &event);
        }
    }

    /// A click that runs a settings dialog; `user` works it and ends it.
    void runCommand(int id, int templateId, const std::function<void(Dialog&)>& user)
    {
        // The expectation comes first because the dialog runs inside the menu command: `user` is
        // called while chooseMenuItem() has not yet returned, and has to end the dialog itself.
        // The check afterwards reports a dialog that did not open at this command and not at a
        // later one.
        ui.expectDialog(templateId, user);
        EXPECT_EQ(window.chooseMenuItem(id), Dialog::MenuChoice::Chosen) << id;
        ui.verifyAndReset();
    }

    QTemporaryDir folder_;
    QTemporaryDir tiles_;
    QTemporaryDir otherTiles_;
    // Built from folder_, so it must stay below it in the order of the members.
    const QString trails_ = folder_.filePath("walks.trl");
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    CSendaroDlg window{nullptr};
};

// ---- The settings dialogs

TEST_F(SettingsCommands, EachConfigureCommandRunsItsDialogOnTheLiveSettings)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QString chosenFolder = folder_.filePath("imports");
    QDir().mkpath(chosenFolder);
    // Set in memory only. The dialog shows it all the same, which proves that it is given the
    // window's live settings.
    window.dft.dirExcel = u"/opt/sheets/";
    // A case pairs the command with the template of the dialog it has to open, and the control
    // worked with the setting it has to change. The first one types nothing: it reads the folder
    // shown, and OK has to leave it as it is.
    const struct {
        const char* what;
        int command, templateId;
        std::function<void(Dialog&)> work; ///< before OK
        std::function<bool(const CDefectoSendaro&)> stored;
    } cases[] = {
        {"spreadsheet folder", ID_CONFIG_WHEREISPROGRAMEXCEL, 18319,
         [](Dialog& dialog) { EXPECT_EQ(dialog.GetDlgItemText(41307), "/opt/sheets/"); },
         [](const CDefectoSendaro& s) { return s.dirExcel.toQString() == "/opt/sheets/"; }},
        {"folders", ID_CONFIG_FOLDERS, 22350,
         [&](Dialog& dialog) {
             // Expected just before the click that asks for it, so that a folder dialog at any
             // other moment of the test is not covered.
             EXPECT_CALL(ui, chooseFolder(_, _)).WillOnce(Return(chosenFolder));
             click(dialog, 41150);
         },
         [&](const CDefectoSendaro& s) { return s.dirImportar.toQString() == chosenFolder; }},
        {"program options", ID_CONFIG_OPTIONS, 22351, [](Dialog& dialog) { typeInto(dialog, 41243, "64"); },
         [](const CDefectoSendaro& s) { return s.anchoMiniatura == 64; }},
        {"map options", ID_CONFIG_MAPOPTIONS, 18321, [](Dialog& dialog) { typeInto(dialog, 41243, "7"); },
         [](const CDefectoSendaro& s) { return s.anchoRuta == 7; }},
        {"KML options", ID_CONFIG_KMLFILEOPTIONS, 18323,
         [](Dialog& dialog) { typeInto(dialog, 41240, "100"); },
         [](const CDefectoSendaro& s) { return s.kmlOpacidadLinea == 100; }},
        {"profile graphic options", ID_CONFIG_LONGITUDINALPROFILEGRAPHIC, 18324,
         [](Dialog& dialog) { typeInto(dialog, 41240, "250"); },
         [](const CDefectoSendaro& s) { return s.perfilIntervaloTextosX == 250; }},
        {"edition options", ID_CONFIG_MAPEDITIONMODEOPTIONS, 22353,
         [](Dialog& dialog) { typeInto(dialog, 41240, "9"); },
         [](const CDefectoSendaro& s) { return s.edicionDistanciaSeleccion == 9; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runCommand(c.command, c.templateId, [&](Dialog& dialog) {
            c.work(dialog);
            click(dialog, IDOK);
        });
        EXPECT_TRUE(c.stored(window.dft));
    }

    // The about box, which empties the status text first.
    window.stringEstado = "An old text";
    runCommand(ID_HELP_ACERCADE, 32744, [&](Dialog& dialog) {
        // Looked at while the box is open, because the text has to be gone before the box appears
        // and not only after it.
        EXPECT_EQ(window.stringEstado, "");
        click(dialog, IDOK);
    });
}

TEST_F(SettingsCommands, ProgramOptionsAfterOkRefillTheGridAndTakeTheRowHeightsAndColoursCancelNot)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Cancel goes first, so that it is tested on a window that has not taken any options yet; OK
    // then starts from the same look.
    for (const int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        GridModel& rows = table().ultraDataSource1;
        // What the grid and the two texts show now, to compare with after Cancel.
        const int trailHeight = rows.RootBand().DefaultRowHeight;
        const int wayPointHeight = rows.FindBand("wps")->DefaultRowHeight;
        const QColor status = backgroundColour(*window.textoEstado);
        const QColor coordinates = backgroundColour(*window.textoCoordenadas);
        // A trail that only a refill brings into the grid.
        CLibreriaSendaro::IncluyeDato(window.lib.IncluyeDato(window.lib.rutas)->trackPoints);
        // The new trail is in the library but not yet in the grid. In the Cancel pass there are 4
        // trails and the grid keeps 3 rows; in the OK pass there are 5, and the refill shows them
        // all, the one of the first pass included.
        const int trails = int(window.lib.rutas.size());
        // Removed, so that a file found while the dialog is open can only have been written by
        // this command.
        QFile::remove(window.ficheroLayout.toQString());

        runCommand(ID_CONFIG_OPTIONS, 22351, [&](Dialog& dialog) {
            EXPECT_TRUE(QFile::exists(window.ficheroLayout.toQString()))
                << "the layout went into its file first";
            typeInto(dialog, 41245, "33");
            typeInto(dialog, 41246, "27");
            // The answers are given in the order of the clicks: the first button, of the status
            // text, gets the red and the second, of the coordinates, the blue.
            EXPECT_CALL(ui, chooseColor(_))
                .WillOnce(Return(RGB(200, 30, 30)))
                .WillOnce(Return(RGB(30, 30, 200)))
                .RetiresOnSaturation();
            click(dialog, 41323);
            click(dialog, 41326);
            click(dialog, button);
        });
        // The window shows the options only after OK.
        const bool ok = button == IDOK;
        // The values go into the settings at OK, the colours as they are picked.
        EXPECT_EQ(window.dft.altoFilaRuta, ok ? 33 : 20);
        // The same for both buttons, since a picked colour is in the settings even when the dialog
        // is cancelled. What tells Cancel from OK is the text in the window, which keeps its old
        // background.
        EXPECT_EQ(window.dft.colorFondoEstado, RGB(200, 30, 30));
        EXPECT_EQ(rows.RootBand().DefaultRowHeight, ok ? 33 : trailHeight);
        EXPECT_EQ(rows.FindBand("wps")->DefaultRowHeight, ok ? 27 : wayPointHeight);
        EXPECT_EQ(backgroundColour(*window.textoEstado), ok ? QColor(200, 30, 30) : status);
        EXPECT_EQ(backgroundColour(*window.textoCoordenadas), ok ? QColor(30, 30, 200) : coordinates);
        EXPECT_EQ(rows.Rows().Count(), ok ? trails : trails - 1);
        // The refill builds all rows anew, and the trail that was active has to be so again
        // afterwards.
        EXPECT_EQ(window.rutaActiva, trail(0)) << "the active trail stays active";
        // Put the colours back for the next case.
        window.dft.colorFondoEstado = RGB(255, 255, 255);
        window.dft.colorFondoCoordenadas = RGB(255, 255, 255);
    }
    window.grab().save(artefactPath("mainwindow-settings/options-applied.png"));
}

// The same entries are made twice, ended by Cancel and by OK. Only OK may change the map, and even
// then the initial zoom and position typed in the dialog must not move the view; the redraw moves
// it to the trails.
TEST_F(SettingsCommands, MapOptionsAfterOkChangeTheProviderAndGridLinesAtOnceButNotTheView)
{
    ASSERT_NO_FATAL_FAILURE(open());
    MapWidget& view = map().gMapControl1;
    const QString firstUrl = view.Provider().urlTemplate;
    const QString otherUrl = MapProvider::localFolder(otherTiles_.path(), 19).urlTemplate;
    // The edition window has to be open, because its own copy of the way-point switch is checked
    // as well.
    QTest::mouseClick(&editionButton(), Qt::LeftButton);
    ASSERT_TRUE(window.edicionDlg && window.edicionDlg->barra);
    ToolBarEditTrails& edition = *window.edicionDlg->barra;
    // The dialog's box is clicked, not set, so it goes off only if it was on before.
    ASSERT_TRUE(window.dft.verWayPoints);

    for (const int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        // The map looks elsewhere, so that the redraw of OK shows.
        view.SetZoom(6);
        view.SetPosition({50.0, 10.0});
        // A copy to compare with: a redraw of the trails puts another overlay in its place, so an
        // equal one means that nothing was drawn.
        const auto routes = map().routeOverlay;
        runCommand(ID_CONFIG_MAPOPTIONS, 18321, [&](Dialog& dialog) {
            // "YahooMapProvider", the 16th.
            qobject_cast<QComboBox*>(&dialog.control(41131))->setCurrentIndex(15);
            // An initial position and a zoom of 3, far from what the map shows, so that a view
            // moved by them would be noticed.
            typeInto(dialog, 41240, "10.5");
            typeInto(dialog, 41241, "20.25");
            typeInto(dialog, 41242, "3");
            click(dialog, 41201);
            click(dialog, 41202);
            click(dialog, button);
        });
        const bool ok = button == IDOK;
        // The setting is a position counted from 0, so the 16th provider is 15; 2 is the one that
        // the window started with.
        EXPECT_EQ(window.dft.proveedorMapa, ok ? 15 : 2);
        EXPECT_EQ(view.Provider().urlTemplate, ok ? otherUrl : firstUrl);
        EXPECT_EQ(view.ShowTileGridLines(), ok);
        EXPECT_EQ(map().routeOverlay != routes, ok) << "redrawn";
        // The initial view waits for the next start; the redraw shows the trails.
        EXPECT_NE(view.Zoom(), 3);
        if (ok) {
            // The middle of Ridge lies far from the place of latitude 50 and longitude 10 set
            // above, so seeing it means that the view has moved to the trails.
            EXPECT_TRUE(view.CurrentViewArea().contains({40.0, -3.0}));
        } else {
            EXPECT_EQ(view.Zoom(), 6);
            EXPECT_EQ(view.Position(), (LatLng{50.0, 10.0}));
        }
        // "View waypoints on map" went off; the edition window's way-point buttons follow it.
        EXPECT_EQ(window.dft.verWayPoints, !ok);
        EXPECT_EQ(edition.verWayPoints, !ok);
        // Back to the first state for the next case.
        window.dft.proveedorMapa = 2;
        window.dft.verRejillaMapa = false;
        window.dft.verWayPoints = true;
    }
}

// The command is run without a profile window, where it only has to do no harm, and then with one,
// whose picture has to change without being asked.
TEST_F(SettingsCommands, ProfileGraphicOptionsAfterOkShowInTheOpenProfile)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // No profile open: nothing to repaint.
    runCommand(ID_CONFIG_LONGITUDINALPROFILEGRAPHIC, 18324, [](Dialog& dialog) { click(dialog, IDOK); });

    QTest::mouseClick(&profileButton(), Qt::LeftButton);
    ASSERT_TRUE(window.perfilDlg && window.perfilDlg->grafico);
    CLongitudinalProfileDlg& profile = *window.perfilDlg;
    // The colour is read from the screen, so the window must really be shown there first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&profile));
    // What the screen shows of the graph's middle: the picture that the graph last painted.
    const auto shown = [&] {
        // Events still waiting are handled first, among them a repaint that was asked for. The
        // picture is then taken from the screen and not with grab() on the graph: that would make
        // it paint itself anew and show the new colour even if the command had forgotten the
        // repaint.
        QCoreApplication::processEvents();
        const QImage screen = profile.screen()->grabWindow(profile.winId()).toImage();
        const QWidget& graph = *profile.grafico;
        // Four pixels below the upper edge, at half the width; the place is converted because the
        // picture is of the whole window.
        return screen.pixelColor(graph.mapTo(&profile, QPoint(graph.width() / 2, 4)));
    };
    const QColor before = shown();
    // If the graph had this colour from the start, the check at the end would prove nothing.
    ASSERT_NE(before, QColor(20, 140, 60));
    runCommand(ID_CONFIG_LONGITUDINALPROFILEGRAPHIC, 18324, [&](Dialog& dialog) {
        EXPECT_CALL(ui, chooseColor(_)).WillOnce(Return(RGB(20, 140, 60)));
        click(dialog, 41328);
        click(dialog, IDOK);
    });
    EXPECT_EQ(shown(), QColor(20, 140, 60));
}

// ---- The tool windows

TEST_F(SettingsCommands, EachToolStripButtonPressedTwiceOpensAndClosesItsWindowWithItsCheckInStep)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The flags are held by reference and the windows are fetched by a function, so each check
    // reads the state of that moment. A pointer stored here would still be the null of before the
    // opening.
    const struct {
        const char* what;
        QToolButton& button;
        const bool& open;
        std::function<Dialog*()> window;
    } cases[] = {
        {"profile", profileButton(), window.perfilAbierto, [&]() -> Dialog* { return window.perfilDlg; }},
        {"edition", editionButton(), window.edicionAbierta, [&]() -> Dialog* { return window.edicionDlg; }},
    };
    // The edition window's "Activate move vertex" shows the map's state as the window opens.
    map().moverVertice = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(&c.button, Qt::LeftButton);
        EXPECT_TRUE(c.open);
        ASSERT_TRUE(c.window());
        EXPECT_TRUE(c.window()->isVisible());
        EXPECT_TRUE(c.button.isChecked());
        // Only in the second case is there an edition window; the profile alone has no such
        // button.
        if (window.edicionDlg) {
            ASSERT_TRUE(window.edicionDlg->barra);
            EXPECT_TRUE(window.edicionDlg->barra->buttonMoveVertex->isChecked());
        }
        // The second click on the same button closes the window, and its pointer must be null
        // again, not left on a closed window.
        QTest::mouseClick(&c.button, Qt::LeftButton);
        EXPECT_FALSE(c.open);
        EXPECT_FALSE(c.window());
        EXPECT_FALSE(c.button.isChecked());
    }
    // The menu commands are the same toggles.
    for (const int id : {ID_TOOLS_LONGITUDINALPROFILE, ID_MAP_EDITIONMODE}) {
        EXPECT_EQ(window.chooseMenuItem(id), Dialog::MenuChoice::Chosen);
        EXPECT_TRUE(id == ID_MAP_EDITIONMODE ? editionButton().isChecked() : profileButton().isChecked());
    }
    EXPECT_TRUE(window.perfilAbierto && window.edicionAbierta);
    // The profile takes the trail that is active, which after the start is the first one.
    EXPECT_EQ(window.perfilDlg->ruta, trail(0));
    EXPECT_TRUE(window.dft.edicionAbierta);
    window.grab().save(artefactPath("mainwindow-settings/main-window.png"));
    window.perfilDlg->grab().save(artefactPath("mainwindow-settings/profile-window.png"));
    window.edicionDlg->grab().save(artefactPath("mainwindow-settings/edition-window.png"));
}

TEST_F(SettingsCommands, TheProfileWithoutAnActiveTrailShowsTheErrorAndStaysUnchecked)
{
    // The constructor wrote this file and the settings still name it. Removed before the window is
    // created, it leaves a start without trails, and so without an active one.
    QFile::remove(trails_);
    ASSERT_NO_FATAL_FAILURE(open(0));
    ASSERT_FALSE(window.rutaActiva);
    ui.expectError("Need one trail active to open the longitudinal profile.");
    QTest::mouseClick(&profileButton(), Qt::LeftButton);
    ui.verifyAndReset();
    EXPECT_FALSE(window.perfilAbierto);
    EXPECT_FALSE(window.perfilDlg);
    // The click alone would check the button, so it has to be taken back when the window does not
    // open.
    EXPECT_FALSE(profileButton().isChecked());
}

// The edition belongs to the map and not to its tool window. Closing that window must not unlock
// the table and the menus, and the window opened again has to be able to end the edition.
TEST_F(SettingsCommands, TheEditionWindowClosedDuringAnEditionLeavesTheWindowWaitingForItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(open());
    QTest::mouseClick(&editionButton(), Qt::LeftButton);
    ASSERT_TRUE(window.edicionDlg);
    // The event that the edition strip sends for its button, given to the main window directly.
    window.onControlEvent(WM_TOOLBAREDITTRAILS, EDIT_SELECT, nullptr);
    ASSERT_EQ(map().modoEdicion, 2);
    ASSERT_FALSE(table().isEnabled());

    QTest::mouseClick(&editionButton(), Qt::LeftButton);
    EXPECT_FALSE(window.edicionDlg);
    EXPECT_FALSE(window.dft.edicionAbierta);
    EXPECT_FALSE(editionButton().isChecked());
    EXPECT_EQ(map().modoEdicion, 2) << "the edition goes on";
    EXPECT_FALSE(table().isEnabled());
    // The locked state outlasts the tool window, otherwise another command could change the trails
    // in the middle of an edition.
    EXPECT_EQ(enabledMenus(), 0);

    QTest::mouseClick(&editionButton(), Qt::LeftButton);
    ASSERT_TRUE(window.edicionDlg);
    EXPECT_TRUE(editionButton().isChecked());
    EXPECT_FALSE(table().isEnabled());
    // The end of the edition asks whether to save. With No it still ends, and the table and all
    // menus are free again.
    EXPECT_CALL(ui, messageBox(QString("Do you want to save changes?"), QString("Question"),
                               MB_YESNOCANCEL | MB_ICONQUESTION))
        .WillOnce(Return(IDNO));
    window.onControlEvent(WM_TOOLBAREDITTRAILS, EDIT_EXIT, nullptr);
    EXPECT_EQ(map().modoEdicion, 0);
    EXPECT_TRUE(table().isEnabled());
    EXPECT_EQ(enabledMenus(), kMenus);
}

// The state is followed over a whole life of the window, with the tool window closed and with it
// open, from the stored setting to the start, the close and the setting again.
TEST_F(SettingsCommands, AnEditionWindowOpenAtTheLastCloseOpensAgainAtTheStart)
{
    for (const bool wasOpen : {false, true}) {
        SCOPED_TRACE(wasOpen);
        // Changed before open(), as the window reads the settings when it is created. The same
        // window object is created and destroyed in both passes.
        changeSettings([&](CDefectoSendaro& settings) { settings.edicionAbierta = wasOpen; });
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(window.edicionAbierta, wasOpen);
        ASSERT_EQ(window.edicionDlg != nullptr, wasOpen);
        EXPECT_EQ(editionButton().isChecked(), wasOpen);
        if (wasOpen) {
            EXPECT_TRUE(window.edicionDlg->isVisible());
            ASSERT_TRUE(window.edicionDlg->barra);
            EXPECT_EQ(window.edicionDlg->barra->buttonMoveVertex->isChecked(), map().moverVertice);
        }
        window.DestroyWindow();
        EXPECT_FALSE(window.edicionDlg) << "no tool window outlives the main window";
        // The tool window goes down with the main one, but this does not count as closing it: the
        // setting still says open, so the next start opens it again.
        readSettings([&](const CDefectoSendaro& settings) { EXPECT_EQ(settings.edicionAbierta, wasOpen); });
    }
}

// ---- A click on the map

TEST_F(SettingsCommands, AClickOnTheMapActivatesTheNearerEndOfTheFirstSegmentWithinThePickDistance)
{
    ASSERT_NO_FATAL_FAILURE(open());
    enum Trails { RidgeAlone, LakeActiveRidgeSelected, LakeAlone, RidgeAndLake };
    // In `picked`, "0.2" means the third point of the first trail. As an example, longitude
    // -3.0075 lies on Ridge's first segment, 0.0025 degrees from its start at -3.010 and 0.0075
    // from its end at -3.000, so "0.0" is picked.
    const struct {
        const char* what;
        Trails trails;
        LatLng click;
        int pixelsNorth; ///< from the click
        int pickDistance;
        const char* picked; ///< "trail.point", or nothing
    } cases[] = {
        {"far from every trail", RidgeAndLake, {40.0005, -3.008}, 0, 5, ""},
        {"nearer the start of the first segment", RidgeAlone, {40.0, -3.0075}, 0, 5, "0.0"},
        {"nearer its end", RidgeAlone, {40.0, -3.0025}, 0, 5, "0.1"},
        // The fourth point came back over the second segment, which comes first.
        {"on two segments, nearer the start of the first", RidgeAlone, {40.0, -2.998}, 0, 5, "0.1"},
        {"on two segments, nearer the end of the first", RidgeAlone, {40.0, -2.992}, 0, 5, "0.2"},
        {"within the pick distance", RidgeAlone, {40.0, -3.0075}, 3, 5, "0.0"},
        {"beyond the pick distance", RidgeAlone, {40.0, -3.0075}, 8, 5, ""},
        {"within a wider pick distance", RidgeAlone, {40.0, -3.0075}, 8, 12, "0.0"},
        // Where the two trails meet, the first in the list wins, though the other is active.
        {"where the trails meet", LakeActiveRidgeSelected, {40.0, -2.994}, 0, 5, "0.2"},
        {"where the trails meet, the first trail not selected", LakeAlone, {40.0, -2.994}, 0, 5, "1.1"},
        {"on a trail not selected", RidgeAlone, {40.00085, -2.9991}, 0, 5, ""},
        {"on a selected trail that is not active", RidgeAndLake, {40.00085, -2.9991}, 0, 5, "1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.dft.edicionDistanciaSeleccion = c.pickDistance;
        // The active trail and the selected ones are set apart from each other: in one case Lake
        // is active while both are selected, and Ridge still wins because it comes first in the
        // list.
        const int active = c.trails == LakeActiveRidgeSelected || c.trails == LakeAlone ? 1 : 0;
        grid().ClearSelection();
        // Making a trail's row active also clears the track point picked by the case before, which
        // is asserted below.
        grid().SetActiveRow(table().TrailRow(active));
        if (c.trails == LakeActiveRidgeSelected || c.trails == RidgeAndLake)
            grid().SelectRows({table().TrailRow(0), table().TrailRow(1)}, false);
        else
            grid().SelectRow(table().TrailRow(active), false);
        ASSERT_EQ(window.rutaActiva, trail(active));
        ASSERT_EQ(window.tpActivo, nullptr);
        // Close enough that a pixel is about a metre.
        MapWidget& view = map().gMapControl1;
        view.SetZoom(17);
        // The place of the click is in the middle of the map, so it is in view and a few pixels
        // more to the north are too.
        view.SetPosition(c.click);
        // The degrees of one pixel at this zoom, by which the click is moved. With 0 the cases
        // beside the line would click right on it.
        ASSERT_GT(map().unPixelGeograficas, 0.0);
        // Taken just before the click, to show that one that finds nothing leaves the selection as
        // it was.
        const auto selectedBefore = grid().SelectedRows();
        const auto routes = map().routeOverlay;

        // 3 pixels off the line are within a pick distance of 5; 8 pixels are beyond it, but
        // within one of 12.
        clickMapAt({c.click.lat + c.pixelsNorth * map().unPixelGeograficas, c.click.lng});

        // Checked for a hit and a miss alike: the search must leave no trail marked.
        for (const _RUTA& ruta : window.lib.rutas)
            EXPECT_FALSE(ruta.marcada);
        // An empty text starts with its closing zero, which stands for a click that picks nothing.
        if (*c.picked == 0) {
            EXPECT_EQ(window.tpActivo, nullptr);
            EXPECT_EQ(window.rutaActiva, trail(active));
            EXPECT_EQ(grid().SelectedRows(), selectedBefore);
            continue;
        }
        // The trail and the point are the first and the third character, each a single digit, so a
        // case can name no position above 9.
        const int ruta = c.picked[0] - '0';
        const int point = c.picked[2] - '0';
        EXPECT_EQ(window.rutaActiva, trail(ruta));
        EXPECT_EQ(window.tpActivo, tp(ruta, point));
        // The picked point's row has to be the active row and the only selected one, so the trails
        // selected before are no longer selected.
        const GridRow row = table().TrackPointRow(ruta, point);
        EXPECT_EQ(grid().ActiveRow(), row);
        EXPECT_EQ(grid().SelectedRows(), std::vector<GridRow>{row});
        EXPECT_EQ(map().routeOverlay, routes) << "only the selection is drawn again";
    }
}

// ---- The capture

TEST_F(SettingsCommands, TheCaptureWritesTheMapInTheFormatOfTheChosenName)
{
    ASSERT_NO_FATAL_FAILURE(open());
    window.dft.dirImagenes = folder_.path();
    // Waits until the tiles are on the map, so that the capture is not taken of a map still
    // loading. It is asserted, as the rest would only repeat the failure.
    QImage tilesReady = settledMapPicture(tiles_.path(), map().gMapControl1);
    ASSERT_FALSE(tilesReady.isNull());
    const QSize mapSize = map().gMapControl1.size();
    // The dialog offers jpg for both, so the ending of the returned name has to decide the format.
    for (const QString name : {"capture.jpg", "capture.png"}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder_.filePath(name);
        EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce([&](const FileDialogRequest& request) {
            EXPECT_EQ(request.filter, "JPEG file (*.jpg) | *.jpg|All files (*.*) | *.*||");
            EXPECT_EQ(request.defaultExtension, "jpg");
            EXPECT_EQ(request.startFolder, folder_.path());
            EXPECT_EQ(request.fileName, "");
            EXPECT_TRUE(request.confirmOverwrite);
            // Read from within the dialog, as the old status has to be gone before the user is
            // asked for a name.
            EXPECT_EQ(window.stringEstado, "");
            return path;
        });
        window.stringEstado = "An old text";
        QTest::mouseClick(window.barraHerramientas->buttonCapture, Qt::LeftButton);
        ui.verifyAndReset();
        // The size is read back from the written file and has to be that of the map alone, not of
        // the whole window.
        EXPECT_EQ(identifiedSize(path), mapSize);
        EXPECT_EQ(QImage(path).format() == QImage::Format_Invalid, false);
        EXPECT_EQ(window.stringEstado, kSavedStatus);
        // The text is compared in the variable and in the widget, because one could be set without
        // the other.
        EXPECT_EQ(window.textoEstado->text(), kSavedStatus);
        // QFile::copy() does not write over an existing file, so the picture of an earlier run is
        // removed first.
        QFile::remove(artefactPath("mainwindow-settings/" + name));
        QFile::copy(path, artefactPath("mainwindow-settings/" + name));
    }
}

// Every case has to end with the error, no file and an empty status. An old message of success
// that stayed would be taken for the result of this capture.
TEST_F(SettingsCommands, ACaptureThatCannotBeWrittenSaysSoAndShowsNoSavedStatus)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QString readOnly = folder_.filePath("read only");
    QDir().mkpath(readOnly);
    // Without the right to write, no file can be created in the folder; it can still be read and
    // entered.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    // A path that goes through this file as if it were a folder cannot be opened by anyone.
    writeFile(folder_.filePath("a file"), "not a folder");
    struct Case {
        const char* what;
        QString path;
    };
    std::vector<Case> cases{{"under a file", folder_.filePath("a file/capture.jpg")},
                            {"of a format without a writer", folder_.filePath("capture.xyz")}};
    // The owner of everything writes into a read-only folder all the same.
    if (geteuid() != 0)
        cases.push_back({"in a read-only folder", readOnly + "/capture.jpg"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The status of an earlier capture.
        window.stringEstado = kSavedStatus;
        // Puts the old text into the bar as well, so that the check of the widget after the
        // failure really sees it go.
        window.EscribirBarraEstado(false);
        EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce(Return(c.path));
        ui.expectError("There have been a error trying read/write in a file");
        EXPECT_EQ(window.chooseMenuItem(ID_TOOLS_CAPTUREMAPGRAPHIC), Dialog::MenuChoice::Chosen);
        ui.verifyAndReset();
        EXPECT_FALSE(QFile::exists(c.path));
        EXPECT_EQ(window.stringEstado, "");
        EXPECT_EQ(window.textoEstado->text(), "");
    }
    // The right to write is given back, so that the temporary folder can be removed with all its
    // content.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Cancel writes nothing and shows nothing new.
    window.stringEstado = "An old text";
    // An empty name stands for a cancelled dialog. The status is emptied before the dialog opens,
    // so it stays empty after Cancel too, and no error is expected.
    EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce(Return(QString()));
    window.OnToolsCaptureMapGraphic();
    EXPECT_EQ(window.stringEstado, "");
}

} // namespace
