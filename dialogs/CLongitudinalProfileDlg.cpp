/*
 * Draws a trail's longitudinal profile in a tool window and turns pointer positions on it into
 * readings and picks. Mouse events reach the window itself; pointOnGraph converts them to distance
 * and elevation, and the handlers then fill the two text fields or report to `papa`. `grafico` is
 * set in OnInitDialog and cleared in OnDestroy, and resizing, activation changes and mouse
 * handling test it because they may run outside that span.
 */
#include "dialogs/CLongitudinalProfileDlg.h"

#include "controls/ControlEvents.h"
#include "core/settings/CDefectoSendaro.h"
#include "core/ui/StoredPlacement.h"
#include "core/ui/TraducirVentana.h"
#include "platform/base/NumberText.h"
#include "trail/CLibreriaSendaro.h"

#include <QMouseEvent>

namespace {

enum Id {
    kViewGps = 41201,
    kViewModel = 41202,
    kGraph = 18295,
    kCoordinates = 18299,
    kWayPoint = 18300,
};

/// Above these client sizes the graph and the fields follow the right and bottom edges.
constexpr int kFollowWidth = 200;
constexpr int kFollowHeight = 100;
constexpr int kEdgeGap = 6;

DialogTemplate profileTemplate()
{
    using enum ControlKind;
    using namespace ControlStyle;
    return {18318,
            "Longitudinal profile",
            {327, 116},
            {{CheckBox, kViewGps, {4, 4, 50, 12}, "View Z GPS"},
             {CheckBox, kViewModel, {56, 4, 50, 12}, "View Z DTM"},
             {Static, kWayPoint, {108, 4, 124, 12}, {}, Centered},
             {Static, kCoordinates, {236, 4, 88, 12}, "0.000,0.000", RightAligned | Sunken},
             {Static, kGraph, {4, 20, 320, 92}, {}, Sunken}},
            DialogFrame::Resizable};
}

// The null test comes first, so a window without a trail can ask this too.
bool hasTrackAndWayPoints(const _RUTA* ruta)
{
    return ruta && !ruta->trackPoints.empty() && !ruta->wayPoints.empty();
}

} // namespace

CLongitudinalProfileDlg::CLongitudinalProfileDlg(_RUTA* rutaActiva, CLibreriaSendaro* libreria,
                                                 CDefectoSendaro* defecto, ControlEventReceiver* avisar,
                                                 const bool& conservarFocus, QWidget* pParent)
    : ToolWindow(profileTemplate(), conservarFocus, pParent), ruta(rutaActiva), lib(libreria), dft(defecto),
      papa(avisar)
{
    // The graph lets the mouse through, and the pointer is followed without a button held.
    setMouseTracking(true);
}

CLongitudinalProfileDlg::~CLongitudinalProfileDlg() = default;

void CLongitudinalProfileDlg::setTrail(_RUTA* nueva)
{
    // The trail is held twice: the mouse handlers read this member, the graph its own copy. Both
    // must change together, or one would go on using the old trail. Before the window opens only
    // the member is set, and OnInitDialog passes it on.
    ruta = nueva;
    if (grafico) {
        grafico->ruta = nueva;
        grafico->update();
    }
}

void CLongitudinalProfileDlg::OnInitDialog()
{
    TraducirVentana(*this);
    placement_ = std::make_unique<StoredPlacement>(*this, dft->ventanaPerfil);
    CheckDlgButton(kViewGps, dft->perfilVerGPS);
    CheckDlgButton(kViewModel, dft->perfilVerMDT);
    // toggleView uses `grafico` without testing it, which works because a click is handled only
    // after the graph has been bound below.
    onClick(kViewGps, [this] { toggleView(kViewGps, dft->perfilVerGPS); });
    onClick(kViewModel, [this] { toggleView(kViewModel, dft->perfilVerMDT); });

    grafico = &bindControl<CGraficoLongitudinal>(kGraph);
    grafico->lib = lib;
    grafico->dft = dft;
    grafico->ruta = ruta;
}

void CLongitudinalProfileDlg::toggleView(int id, bool& setting)
{
    // `setting` refers into the settings object that the graph was given as well, so the new value
    // is in place before the repaint is requested.
    setting = IsDlgButtonChecked(id);
    grafico->update();
}

void CLongitudinalProfileDlg::OnDestroy()
{
    placement_.reset();
    // From here on resizing, activation changes and mouse events find no graph and do nothing.
    grafico = nullptr;
}

void CLongitudinalProfileDlg::reportClosed()
{
    if (papa)
        papa->onControlEvent(WM_LONGITUDINAL, PROFILE_CLOSED, nullptr);
}

void CLongitudinalProfileDlg::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    // A resize can arrive before OnInitDialog has bound the graph, when there is nothing to lay
    // out yet.
    if (!grafico)
        return;
    const int width = this->width();
    const int height = this->height();
    QRect graph = grafico->geometry();
    if (width > kFollowWidth) {
        // QRect's right edge is the last pixel inside, hence the extra 1: at width 500 the edge is
        // 493, which leaves pixels 494 to 499 as the gap. setRight keeps the left side, so the
        // graph stretches.
        graph.setRight(width - kEdgeGap - 1);
        QWidget& coordinates = control(kCoordinates);
        QRect place = coordinates.geometry();
        // moveRight keeps the field's width, so the coordinates slide along with the window's
        // edge.
        place.moveRight(width - kEdgeGap - 1);
        coordinates.setGeometry(place);
        QWidget& wayPoint = control(kWayPoint);
        QRect wayPointPlace = wayPoint.geometry();
        // The way point field takes up the room that is left, ending one gap before the
        // coordinates. It therefore has to be placed after them.
        wayPointPlace.setRight(place.left() - kEdgeGap - 1);
        wayPoint.setGeometry(wayPointPlace);
    }
    // Height is judged apart from width, so a wide but low window still stretches sideways. At or
    // below a limit that direction keeps its last geometry instead of collapsing.
    if (height > kFollowHeight)
        graph.setBottom(height - kEdgeGap - 1);
    grafico->setGeometry(graph);
}

void CLongitudinalProfileDlg::changeEvent(QEvent* event)
{
    Dialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && grafico)
        grafico->update();
}

std::optional<std::pair<double, double>> CLongitudinalProfileDlg::pointOnGraph(QPoint point) const
{
    if (!grafico)
        return std::nullopt;
    const QRect place = grafico->geometry();
    // The right and bottom edges lie just beyond the last pixel.
    if (!place.adjusted(0, 0, 1, 1).contains(point))
        return std::nullopt;
    // The point goes from window to control coordinates and then loses the frame. With the graph
    // at (10, 40) and a frame of 1 pixel, (110, 90) becomes (99, 49), and a point on the frame
    // itself can give -1.
    const QPoint inside = point - place.topLeft() - grafico->contentsRect().topLeft();
    std::pair<double, double> position;
    grafico->DameCoordenadas(inside.x(), inside.y(), position.first, position.second);
    return position;
}

void CLongitudinalProfileDlg::mouseMoveEvent(QMouseEvent* event)
{
    const auto position = pointOnGraph(event->position().toPoint());
    // Off the graph both fields keep their last texts.
    if (!position)
        return;
    const auto [distance, elevation] = *position;
    SetDlgItemText(kCoordinates, formatText("%1.3lf, %1.3lf", distance, elevation));
    // Without track points or way points there is no nearest one to look up, and the null result
    // empties the field below.
    const _WAYPOINT* nearest =
        hasTrackAndWayPoints(ruta) ? CLibreriaSendaro::DameWayPointSegunDistancia(ruta, distance) : nullptr;
    SetDlgItemText(kWayPoint, nearest ? formatText("Nº %1d: %s", nearest->numero,
                                                   qUtf8Printable(nearest->nombre.toQString()))
                                      : QString());
}

void CLongitudinalProfileDlg::mousePressEvent(QMouseEvent* event)
{
    const auto position = pointOnGraph(event->position().toPoint());
    // Both kinds of pick need a receiver and a track to measure the distance along.
    if (!position || !papa || !ruta || ruta->trackPoints.empty())
        return;
    const double distance = position->first;
    // A left click on a trail without way points falls through to the right button's test and
    // reports nothing.
    if (event->button() == Qt::LeftButton && hasTrackAndWayPoints(ruta)) {
        papa->onControlEvent(WM_LONGITUDINAL, PROFILE_WAYPOINT_PICKED,
                             CLibreriaSendaro::DameWayPointSegunDistancia(ruta, distance));
    } else if (event->button() == Qt::RightButton) {
        papa->onControlEvent(WM_LONGITUDINAL, PROFILE_TRACKPOINT_PICKED,
                             CLibreriaSendaro::DameTrackPointSegunDistancia(ruta, distance));
    }
}
