/*
 * Drives a real, exposed profile window with simulated mouse, keyboard and resizing, and checks
 * what it shows, stores and reports. The fixture builds two trails in its own library, and open()
 * hands the window that library, the settings and an event log, so a test can prepare settings
 * before opening and read the window's effects from them afterwards. Positions on the graph come
 * from pointOf(), which needs the scales of a painted graph, so open() has to come first. Events
 * are compared as whole lists, so an unexpected extra one fails a test too.
 */
#include "dialogs/CLongitudinalProfileDlg.h"

#include "controls/ControlEvents.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/base/NumberText.h"
#include "platform/win/Color.h"
#include "platform/win/KeepFocusQuery.h"
#include "tests/support/ControlEventLog.h"
#include "tests/support/ScriptedUiServices.h"
#include "trail/CLibreriaSendaro.h"

#include <QCheckBox>
#include <QTest>

#include <cmath>

namespace {

enum Id {
    kViewGps = 41201,
    kViewModel = 41202,
    kCoordinates = 18299,
    kWayPoint = 18300,
};

using Event = ControlEvent;
using RecordingReceiver = ControlEventLog;

// Argument-dependent lookup does not search an unnamed namespace, so EXPECT_EQ would not find this
// operator. The tests therefore write EXPECT_TRUE(a == b).
bool operator==(const WindowPlacement& a, const WindowPlacement& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// QRect::right() and bottom() name the last pixel inside, while a placement's edges lie one past
// it. QRect(130, 90, 700, 260) has right() 829 and bottom() 349, and gives {130, 90, 830, 350}.
WindowPlacement placementOf(const QRect& rectangle)
{
    return {rectangle.left(), rectangle.top(), rectangle.right() + 1, rectangle.bottom() + 1};
}

class ProfileWindowTest : public testing::Test {
protected:
    ProfileWindowTest()
    {
        // Points stand 100 apart in x at a constant y, so index i lies at distance 100 * i. The
        // way points below are therefore at about 1200, 3000 and 4700 on a trail 5900 long, and
        // the distances in the tests rest on that.
        ramp = addTrail(60, [](int i) { return 700.0 + 250.0 * std::sin(i / 12.0) + 2.0 * i; });
        bare = addTrail(11, [](int i) { return 100.0 + 10.0 * i; });
        addWayPoint(ramp, 12, 4, u"Fuente");
        addWayPoint(ramp, 30, 9, u"Cima del Pico");
        addWayPoint(ramp, 47, 11, u"Refugio");
    }

    _RUTA* addTrail(int points, double (*elevation)(int))
    {
        _RUTA* ruta = lib.IncluyeDato(lib.rutas);
        for (int i = 0; i < points; ++i) {
            _TRACKPOINT* point = lib.IncluyeDato(ruta->trackPoints);
            point->x = 100.0 * i;
            point->y = 4'000'000.0;
            point->zGPS = elevation(i);
            // The model elevation stays between 10 and 40 below the GPS one, because the cosine
            // term moves -25 by at most 15. The two curves never meet, so neither can hide the
            // other from the colour test.
            point->zMDT = point->zGPS - 25.0 + 15.0 * std::cos(i / 3.0);
        }
        return ruta;
    }

    // `trackPoint` is an index that must already exist in the trail. The way point is set about
    // 4.5 units off it, so comparing for equal coordinates would not match the two, yet with 100
    // between track points that one is still clearly the nearest.
    void addWayPoint(_RUTA* ruta, int trackPoint, int numero, const char16_t* nombre)
    {
        _WAYPOINT* point = lib.IncluyeDato(ruta->wayPoints);
        point->x = ruta->trackPoints.at(trackPoint)->x + 2.0;
        point->y = ruta->trackPoints.at(trackPoint)->y - 4.0;
        point->numero = numero;
        point->nombre = nombre;
    }

    std::unique_ptr<CLongitudinalProfileDlg> open(_RUTA* ruta)
    {
        auto window = std::make_unique<CLongitudinalProfileDlg>(ruta, &lib, &dft, &receiver, keepFocus);
        window->Create();
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // one, hence EXPECT here: a window that fails to show is reported and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The graph learns its scales when it paints.
        window->grafico->repaint();
        return window;
    }

    /// The point of the window over the graph's pixel of a distance, half way down.
    static QPoint pointOf(const CLongitudinalProfileDlg& window, double distance)
    {
        const CGraficoLongitudinal& graph = *window.grafico;
        // With a margin of 40 and a scale of 0.1, distance 1230 would give column 40 + 123 = 163.
        // The cast drops the fraction, so the pixel can stand for a slightly smaller distance than
        // the one asked for.
        const int column = graph.margenIzquierdo + static_cast<int>(distance * graph.escalaX);
        return graph.geometry().topLeft() + graph.contentsRect().topLeft() +
               QPoint(column, graph.height() / 2);
    }

    /// What the coordinate field should show for a point of the window.
    static QString coordinatesAt(const CLongitudinalProfileDlg& window, QPoint point)
    {
        const CGraficoLongitudinal& graph = *window.grafico;
        // Takes away the same two offsets that pointOf() adds: the graph's place in the window and
        // its frame. The expected numbers come from the graph's own conversion, so the tests check
        // the window's mapping and formatting, not the graph's arithmetic.
        const QPoint inside = point - graph.geometry().topLeft() - graph.contentsRect().topLeft();
        double distance = 0.0, elevation = 0.0;
        graph.DameCoordenadas(inside.x(), inside.y(), distance, elevation);
        return formatText("%1.3lf, %1.3lf", distance, elevation);
    }

    CLibreriaSendaro lib;
    CDefectoSendaro dft;
    RecordingReceiver receiver;
    bool keepFocus = true;
    _RUTA* ramp;
    _RUTA* bare;
};

TEST_F(ProfileWindowTest, ShowsBothCurvesWithTextsGridAndCross)
{
    dft.perfilIntervaloTextosX = 1000.0;
    dft.perfilPasoRejillaHorizontal = 50.0;
    const auto window = open(ramp);
    window->resize(820, 330);
    window->grafico->indiceResaltado = 30;
    window->grafico->update();

    EXPECT_EQ(window->windowTitle(), "Longitudinal profile");
    EXPECT_TRUE(window->IsDlgButtonChecked(kViewGps));
    EXPECT_TRUE(window->IsDlgButtonChecked(kViewModel));
    // This is the text before any pointer move. It has no space after the comma, unlike the format
    // in coordinatesAt(), so it cannot be mistaken for an updated one.
    EXPECT_EQ(window->GetDlgItemText(kCoordinates), "0.000,0.000");
    QTest::mouseMove(window->windowHandle(), pointOf(*window, 3000.0));
    EXPECT_EQ(window->GetDlgItemText(kWayPoint), "Nº 9: Cima del Pico");
    EXPECT_TRUE(window->grab().save(artefactPath("profile/profile-window.png")));
}

TEST_F(ProfileWindowTest, ClicksOnTheGraphPickTheNearestWayPointOrTheTrackPointAtThatDistance)
{
    // 4100 is 1100 past the way point at 3000 but 600 short of the one at 4700, so the last wins.
    // For the right button, 2520 is nearest to track point 25 at 2500, and 480 to point 5 at 500
    // rather than point 4 at 400. Indices follow the order of insertion, not `numero`.
    const struct {
        const char* what;
        _RUTA* ruta;
        Qt::MouseButton button;
        double distance;
        std::vector<Event> expected;
    } cases[] = {
        {"left near the first way point",
         ramp,
         Qt::LeftButton,
         1230.0,
         {{WM_LONGITUDINAL, PROFILE_WAYPOINT_PICKED, ramp->wayPoints.at(0)}}},
        {"left nearer the last",
         ramp,
         Qt::LeftButton,
         4100.0,
         {{WM_LONGITUDINAL, PROFILE_WAYPOINT_PICKED, ramp->wayPoints.at(2)}}},
        {"right",
         ramp,
         Qt::RightButton,
         2520.0,
         {{WM_LONGITUDINAL, PROFILE_TRACKPOINT_PICKED, ramp->trackPoints.at(25)}}},
        {"left without way points", bare, Qt::LeftButton, 500.0, {}},
        {"right without way points",
         bare,
         Qt::RightButton,
         480.0,
         {{WM_LONGITUDINAL, PROFILE_TRACKPOINT_PICKED, bare->trackPoints.at(5)}}},
        {"middle", ramp, Qt::MiddleButton, 1230.0, {}},
    };
    for (const auto& c : cases) {
        const auto window = open(c.ruta);
        // Cleared after opening, so that the comparison sees just what the click causes.
        receiver.events.clear();
        QTest::mouseClick(window->windowHandle(), c.button, {}, pointOf(*window, c.distance));
        EXPECT_EQ(receiver.events, c.expected) << c.what;
    }

    const auto window = open(ramp);
    receiver.events.clear();
    const QRect graph = window->grafico->geometry();
    // One column left of the graph, then two rows below bottom(), its last row. Two are needed
    // because the next test treats a point one pixel past the bottom right corner as still over
    // the graph.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, graph.topLeft() - QPoint(1, 0));
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, graph.bottomLeft() + QPoint(0, 2));
    EXPECT_TRUE(receiver.events.empty());
}

TEST_F(ProfileWindowTest, TheFieldsFollowThePointerOverTheGraphAndItsBorder)
{
    const auto window = open(ramp);
    const QRect graph = window->grafico->geometry();

    // The order matters: the last point leaves the way point field as the check after the loop
    // expects it. 4600 is 100 away from the way point at 4700 and 1600 from the one at 3000.
    for (const QPoint point :
         {graph.topLeft(), graph.bottomRight() + QPoint(1, 1), pointOf(*window, 4600.0)}) {
        QTest::mouseMove(window->windowHandle(), point);
        EXPECT_EQ(window->GetDlgItemText(kCoordinates), coordinatesAt(*window, point));
    }
    EXPECT_EQ(window->GetDlgItemText(kWayPoint), "Nº 11: Refugio");

    // Moves just outside the graph must leave both fields as they were, not clear them.
    const QString shown = window->GetDlgItemText(kCoordinates);
    QTest::mouseMove(window->windowHandle(), graph.topLeft() - QPoint(0, 1));
    QTest::mouseMove(window->windowHandle(), graph.bottomRight() + QPoint(2, 1));
    EXPECT_EQ(window->GetDlgItemText(kCoordinates), shown);
    EXPECT_EQ(window->GetDlgItemText(kWayPoint), "Nº 11: Refugio");

    window->setTrail(bare);
    QTest::mouseMove(window->windowHandle(), pointOf(*window, 100.0));
    EXPECT_EQ(window->GetDlgItemText(kWayPoint), "");
}

TEST_F(ProfileWindowTest, WithoutATrailTheGraphShowsItsBackgroundAndTheLastScales)
{
    // The colour value keeps red in its lowest byte, so 0x203040 is red 0x40, green 0x30 and blue
    // 0x20, the order that qRgb() takes below.
    dft.perfilColorFondo = 0x203040;
    const auto window = open(ramp);
    const double scale = window->grafico->escalaX;

    window->setTrail(nullptr);
    EXPECT_EQ(window->ruta, nullptr);
    EXPECT_EQ(window->grafico->ruta, nullptr);
    // Only the inside of the frame is grabbed. A leftover curve, grid line or text that meets a
    // sampled pixel would differ from the background.
    const QImage image = window->grafico->grab(window->grafico->contentsRect()).toImage();
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            ASSERT_EQ(image.pixel(x, y), qRgb(0x40, 0x30, 0x20)) << x << ", " << y;
    }

    // pointOf() still works here because the graph keeps the scales of the trail it last painted.
    const QPoint point = pointOf(*window, 1000.0);
    QTest::mouseMove(window->windowHandle(), point);
    EXPECT_EQ(window->grafico->escalaX, scale);
    EXPECT_EQ(window->GetDlgItemText(kCoordinates), coordinatesAt(*window, point));
    EXPECT_EQ(window->GetDlgItemText(kWayPoint), "");
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, point);
    EXPECT_TRUE(receiver.events.empty());
}

TEST_F(ProfileWindowTest, TheCheckBoxesSwitchTheCurvesAtOnce)
{
    const auto window = open(ramp);
    // Each call to grab() renders the widget anew, so a switched curve is seen without waiting for
    // a paint event. The match is exact, so a curve needs at least one pixel in its pure colour.
    const auto hasColour = [&](RgbValue colour) {
        const QImage image = window->grafico->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == toQColor(colour).rgb())
                    return true;
            }
        }
        return false;
    };
    // Without this first proof that the colour can be found, its absence later would mean nothing.
    ASSERT_TRUE(hasColour(dft.perfilColorMDT));

    click(*window, kViewModel);
    EXPECT_FALSE(dft.perfilVerMDT);
    EXPECT_FALSE(hasColour(dft.perfilColorMDT));
    EXPECT_TRUE(hasColour(dft.perfilColorGPS));

    // The model curve is off at this point, so after the first click neither curve is on, and the
    // second brings back the model alone.
    click(*window, kViewGps);
    click(*window, kViewModel);
    EXPECT_FALSE(dft.perfilVerGPS);
    EXPECT_TRUE(dft.perfilVerMDT);
    EXPECT_FALSE(hasColour(dft.perfilColorGPS));
    EXPECT_TRUE(hasColour(dft.perfilColorMDT));
}

TEST_F(ProfileWindowTest, OnlyTheCloseBoxClosesTheWindowAndItSaysSoOnce)
{
    const auto window = open(ramp);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_Enter);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(receiver.events.empty());

    window->close();
    EXPECT_FALSE(window->isVisible());
    // Closing a window that is already hidden must add no second event.
    window->close();
    EXPECT_EQ(receiver.events, (std::vector<Event>{{WM_LONGITUDINAL, PROFILE_CLOSED, nullptr}}));
}

TEST_F(ProfileWindowTest, TheReceiverMayDeleteTheWindowWhenItHearsOfTheClosing)
{
    // The window is destroyed while its own close() is still running, so the closing path must not
    // touch its members once the receiver has been told. The check right after close() also
    // requires the event to arrive directly, not through the event queue.
    struct Deleter : ControlEventReceiver {
        void onControlEvent(unsigned, int code, void*) override
        {
            if (code == PROFILE_CLOSED)
                window.reset();
        }
        std::unique_ptr<CLongitudinalProfileDlg> window;
    } deleter;
    deleter.window = std::make_unique<CLongitudinalProfileDlg>(ramp, &lib, &dft, &deleter, keepFocus);
    deleter.window->Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(deleter.window.get()));
    deleter.window->close();
    EXPECT_EQ(deleter.window, nullptr);
}

TEST_F(ProfileWindowTest, AnswersTheKeepFocusQueryAsTheMainWindowSays)
{
    const auto window = open(ramp);
    // The variable changes after the window was opened, so the answer has to come from its current
    // value and not from one saved at construction.
    for (const bool keep : {true, false, true}) {
        keepFocus = keep;
        EXPECT_EQ(wantsToKeepFocus(*window), keep);
    }
}

TEST_F(ProfileWindowTest, ThePlacementIsStoredOnEveryMoveButNotWhileMinimisedAndAppliedAtTheNextOpening)
{
    ASSERT_FALSE(dft.ventanaPerfil.isPlaced());
    auto window = open(ramp);
    EXPECT_TRUE(dft.ventanaPerfil == placementOf(window->geometry()));

    window->move(300, 200);
    EXPECT_TRUE(dft.ventanaPerfil == placementOf(window->geometry()));
    window->setGeometry(130, 90, 700, 260);
    EXPECT_TRUE(dft.ventanaPerfil == placementOf(QRect(130, 90, 700, 260)));
    const WindowPlacement stored = dft.ventanaPerfil;

    // The geometry set while minimised must not replace the stored placement, or the next opening
    // would use 300 x 150.
    window->showMinimized();
    window->setGeometry(10, 10, 300, 150);
    EXPECT_TRUE(dft.ventanaPerfil == stored);

    // Destroying the old window first keeps two windows from being alive during the reopening, as
    // a plain assignment would open the new one before deleting the old.
    window.reset();
    window = open(ramp);
    EXPECT_EQ(window->geometry(), QRect(130, 90, 700, 260));
}

TEST_F(ProfileWindowTest, TheGraphAndTheFieldsFollowTheRightAndBottomEdgesOfALargeEnoughWindow)
{
    // An edge is followed from a width of 201 and a height of 101 upwards; at 200 or 100 that
    // direction stays as it was. The two directions are independent, as the mixed cases show.
    const struct {
        QSize client;
        bool followsRight, followsBottom;
    } cases[] = {
        {{820, 330}, true, true},  {{201, 101}, true, true},  {{200, 330}, false, true},
        {{820, 100}, true, false}, {{190, 90}, false, false},
    };
    for (const auto& c : cases) {
        // Set again for each case, because the window of the case before has stored its own last
        // geometry here.
        dft.ventanaPerfil = WindowPlacement{200, -1, 400, 400};
        const auto window = open(ramp);
        const QRect graph = window->grafico->geometry();
        const QRect coordinates = window->control(kCoordinates).geometry();
        const QRect wayPoint = window->control(kWayPoint).geometry();

        window->resize(c.client);
        // A platform that refuses so small a size would make the checks below meaningless, so the
        // test stops here.
        ASSERT_EQ(window->size(), c.client);
        const QRect graphNow = window->grafico->geometry();
        const QRect coordinatesNow = window->control(kCoordinates).geometry();
        const QRect wayPointNow = window->control(kWayPoint).geometry();
        const int width = c.client.width();
        const int height = c.client.height();
        const auto what = testing::Message() << c.client.width() << " x " << c.client.height();

        EXPECT_EQ(graphNow.topLeft(), graph.topLeft()) << what;
        // x() + width() is one past the last column, unlike right(). At 820 x 330 the graph must
        // end at 814 and 324; in a direction not followed it keeps the edge it had before the
        // resize.
        EXPECT_EQ(graphNow.x() + graphNow.width(), c.followsRight ? width - 6 : graph.x() + graph.width())
            << what;
        EXPECT_EQ(graphNow.y() + graphNow.height(), c.followsBottom ? height - 6 : graph.y() + graph.height())
            << what;
        EXPECT_EQ(coordinatesNow.size(), coordinates.size()) << what;
        EXPECT_EQ(coordinatesNow.x() + coordinatesNow.width(),
                  c.followsRight ? width - 6 : coordinates.x() + coordinates.width())
            << what;
        EXPECT_EQ(wayPointNow.x(), wayPoint.x()) << what;
        // The coordinate field slides without changing size, while this field keeps its left edge
        // and stretches until 6 pixels before it.
        EXPECT_EQ(wayPointNow.x() + wayPointNow.width(),
                  c.followsRight ? coordinatesNow.x() - 6 : wayPoint.x() + wayPoint.width())
            << what;
    }
}

} // namespace
