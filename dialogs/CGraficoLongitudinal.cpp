/*
 * Draws the elevation profile of a trail and converts pixels back to distance and elevation. A
 * paint first fixes the drawing area and the margins, then derives the ranges and scales from
 * them, and then draws the axes, the grid and the curves, in that order. All these steps share the
 * fields set at the start of the paint, so a helper called before CalcularDimensiones would work
 * with the scales of an earlier one. DibujarCapa comes last because it moves the painter's origin,
 * which the axes and the grid do not expect.
 */
#include "dialogs/CGraficoLongitudinal.h"

#include "core/settings/CDefectoSendaro.h"
#include "platform/base/NumberText.h"
#include "platform/win/Color.h"
#include "trail/CLibreriaSendaro.h"

#include <QPainter>

#include <cmath>

namespace {

/// The row of the top of the drawing area and the pixels kept free right of the X axis.
constexpr int kTopMargin = 17;
constexpr int kRightMargin = 5;
constexpr int kTickLength = 5;

/// A scale of 0 would make every pixel the same distance or elevation.
double nonZero(double scale)
{
    // An exact 0 is replaced because the scales are also divisors, in DameCoordenadas, rowOf and
    // the calculation of the exaggeration.
    return scale == 0.0 ? 0.001 : scale;
}

/// A step that a settings file could hold but the options dialog never stores would never reach the end.
bool isUsableStep(double step)
{
    return std::isfinite(step) && step > 0.0;
}

QPen linePen(RgbValue colour, int width)
{
    return QPen(toQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

/// A line of one point would be a dot.
void drawLine(QPainter& painter, const QPoint* points, qsizetype count)
{
    // The cast is there because drawPolyline takes its count as an int.
    if (count > 1)
        painter.drawPolyline(points, static_cast<int>(count));
}

QString numberText(double value)
{
    return formatText("%1.1lf", value);
}

} // namespace

CGraficoLongitudinal::CGraficoLongitudinal(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Inverts columnOf and rowOf. With a left margin of 40 and 0.5 pixels per metre, column 140 is 200
// m. With a height of 300, a bottom margin of 20, an offset of 10, 2 pixels per metre and a lowest
// elevation of 100, row 170 is (110 - 10) / 2 + 100 = 150 m. Nothing is clamped, so a pixel left
// of the Y axis gives a negative distance.
bool CGraficoLongitudinal::DameCoordenadas(int x, int y, double& distancia, double& cota) const
{
    distancia = (x - margenIzquierdo) / escalaX;
    cota = ((rectangulo.height() - margenInferior - y) - desplazamiento) / escalaY + cotaMin;
    return true;
}

// Levels are multiples of the step. From 100 with a step of 50 the result is 150, as the level
// must lie strictly above; from -30 it is 0, where truncation would give 50. The step must not be
// 0, which callers check with isUsableStep.
double CGraficoLongitudinal::firstLevelAbove(double lowest, double step)
{
    // The floor, not the truncation: below zero that would go up a level too far and skip one.
    return (std::floor(lowest / step) + 1.0) * step;
}

void CGraficoLongitudinal::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!lib || !dft)
        return;

    // The area inside the frame is moved to (0, 0), and the painter with it, so that rows and
    // columns below need no allowance for the frame's width.
    rectangulo = QRect(QPoint(0, 0), contentsRect().size());
    QPainter painter(this);
    painter.translate(contentsRect().topLeft());
    painter.setClipRect(rectangulo);

    const QColor background = toQColor(dft->perfilColorFondo);
    painter.fillRect(rectangulo, background);
    // Texts are written on a box of the background, over the grid and the curves.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(background);

    // The sample text sets the room for the elevation texts, and the 5 pixels more hold the tick.
    // A text as wide as the sample starts exactly at column 0; a wider one starts left of it and
    // is clipped.
    const QFontMetrics metrics = painter.fontMetrics();
    margenIzquierdo = dft->perfilTextosY ? metrics.horizontalAdvance("00000.0") + 5 : 5;
    margenInferior = dft->perfilTextosX ? metrics.height() + 5 : 5;
    // Fewer than two track points make no curve: the background stays empty and the scales keep
    // their previous values.
    if (!ruta || ruta->trackPoints.size() < 2)
        return;

    CalcularDimensiones();
    drawAxesAndLabels(painter);
    drawGrid(painter);
    DibujarCapa(painter);
}

// Needs the rectangle and both margins of this paint. It chooses the elevation range from the
// curves shown, then the horizontal scale from the length, and last the vertical scale, which
// depends on both.
void CGraficoLongitudinal::CalcularDimensiones()
{
    const auto statistic = [this](TrailStatistic which, bool fromModel) {
        return CLibreriaSendaro::DameDatosRuta(ruta, which, fromModel);
    };
    const bool gps = dft->perfilVerGPS;
    const bool model = dft->perfilVerMDT;

    distanciaMin = 0.0;
    distanciaMax = statistic(TrailStatistic::Length, false);
    // Without either curve, the range is still that of the GPS.
    const bool onlyModel = model && !gps;
    cotaMin = statistic(TrailStatistic::LowestElevation, onlyModel);
    cotaMax = statistic(TrailStatistic::HighestElevation, onlyModel);
    // With both curves the range covers the two, so that neither leaves the drawing area.
    if (gps && model) {
        cotaMin = std::min(cotaMin, statistic(TrailStatistic::LowestElevation, true));
        cotaMax = std::max(cotaMax, statistic(TrailStatistic::HighestElevation, true));
    }

    const int W = rectangulo.width();
    const int H = rectangulo.height();
    exageracion = dft->perfilEscalaVertical;
    // A trail of length 0 counts as 0.1 m long here, to avoid a division by zero.
    const double length = distanciaMax == 0.0 ? 0.1 : distanciaMax;
    escalaX = nonZero((W - margenIzquierdo - kRightMargin) / length);
    escalaY = nonZero(exageracion * escalaX);

    const int available = H - margenInferior - kTopMargin;
    const double range = cotaMax - cotaMin;
    // The wanted exaggeration gives way when the curve would not fit, or when the settings ask for
    // the full height. At 0.05 pixels per metre across and V = 10, the vertical scale is 0.5 and a
    // range of 800 m needs 400 pixels; with 300 available the scale becomes 0.375 and V is
    // corrected to 7.5, the value shown in the corner.
    if (escalaY * range > std::abs(available) || dft->perfilEscalaMaxima) {
        escalaY = nonZero(available / (range == 0.0 ? 0.1 : range));
        exageracion = escalaY / escalaX;
    }
    const int drawn = static_cast<int>(range * escalaY);
    // Half of the unused height goes below the curve, which centres it. A flat trail has a drawn
    // height of 0 and so runs through the middle.
    desplazamiento = drawn < available ? (available - drawn) / 2 : 0;
}

// Counts from the elevation at the X axis, which lies below cotaMin by the offset. Levels between
// the two thus give a positive number, and the cast rounds them in the same direction as the
// levels above.
int CGraficoLongitudinal::rowOf(double elevation) const
{
    const double lowest = cotaMin - desplazamiento / escalaY;
    return rectangulo.height() - margenInferior - static_cast<int>((elevation - lowest) * escalaY);
}

int CGraficoLongitudinal::columnOf(double distance) const
{
    return margenIzquierdo + static_cast<int>(distance * escalaX);
}

void CGraficoLongitudinal::drawAxesAndLabels(QPainter& painter) const
{
    const int axisX = rectangulo.height() - margenInferior;
    const int right = rectangulo.width() - kRightMargin;
    painter.setPen(QPen(toQColor(dft->perfilColorTexto), 1));
    painter.drawPolyline(QPolygon({{margenIzquierdo, kTopMargin}, {margenIzquierdo, axisX}, {right, axisX}}));

    painter.setPen(QPen(toQColor(dft->perfilColorTextoEjes), 1));
    const QFontMetrics metrics = painter.fontMetrics();
    const double step = dft->perfilIntervaloTextosX;
    if (dft->perfilTextosX && isUsableStep(step)) {
        // Distances are multiplied out instead of summed, so rounding errors do not build up. The
        // end is exclusive: with a step of 1000, a trail of 3000 m gets texts at 0, 1000 and 2000.
        for (int i = 0; i * step < distanciaMax; ++i) {
            const double distance = i * step;
            const int column = columnOf(distance);
            painter.drawLine(column, axisX, column, axisX + kTickLength - 1);
            const QString text = numberText(distance);
            const int width = metrics.horizontalAdvance(text);
            painter.drawText(QRect(column - width / 2, axisX + kTickLength, width, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, text);
        }
    }

    const double levelStep = dft->perfilIntervaloTextosY;
    if (dft->perfilTextosY && isUsableStep(levelStep)) {
        // The levels span the whole height, including the free strips of the offset below and
        // above the curve.
        const double lowest = cotaMin - desplazamiento / escalaY;
        const double highest = cotaMax + desplazamiento / escalaY;
        const double first = firstLevelAbove(lowest, levelStep);
        for (int i = 0; first + i * levelStep < highest; ++i) {
            const double level = first + i * levelStep;
            const int row = rowOf(level);
            painter.drawLine(margenIzquierdo - kTickLength, row, margenIzquierdo - 1, row);
            const QString text = numberText(level);
            const int width = metrics.horizontalAdvance(text);
            // The text ends where the tick begins and is centred on its row.
            painter.drawText(QRect(margenIzquierdo - kTickLength - width, row - metrics.height() / 2, width,
                                   metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, text);
        }
    }
}

void CGraficoLongitudinal::drawGrid(QPainter& painter) const
{
    const int axisX = rectangulo.height() - margenInferior;
    const int right = rectangulo.width() - kRightMargin;
    painter.setPen(QPen(toQColor(dft->perfilColorRejilla), 1));

    const double step = dft->perfilPasoRejillaVertical;
    if (dft->perfilRejillaVertical && isUsableStep(step)) {
        // Starts at 1 because the line at distance 0 would be the Y axis itself.
        for (int i = 1; i * step < distanciaMax; ++i) {
            const int column = columnOf(i * step);
            // Stops one pixel short of the X axis so that the grid, drawn later, does not paint
            // over it; the horizontal lines start one pixel right of the Y axis for the same
            // reason.
            painter.drawLine(column, axisX - 1, column, kTopMargin);
        }
    }

    const double levelStep = dft->perfilPasoRejillaHorizontal;
    if (dft->perfilRejillaHorizontal && isUsableStep(levelStep)) {
        const double highest = cotaMax + desplazamiento / escalaY;
        // The same limits as for the elevation texts, so with equal steps each line meets its
        // text.
        const double first = firstLevelAbove(cotaMin - desplazamiento / escalaY, levelStep);
        for (int i = 0; first + i * levelStep < highest; ++i) {
            const int row = rowOf(first + i * levelStep);
            painter.drawLine(margenIzquierdo + 1, row, right, row);
        }
    }
}

// Writes the exaggeration in the top left corner while the origin is still there, then moves the
// origin to the crossing of the axes, where curvePoint expects it. The model's curve is drawn
// after the GPS one and covers it where they meet.
void CGraficoLongitudinal::DibujarCapa(QPainter& painter)
{
    painter.setPen(toQColor(dft->perfilColorTexto));
    const QFontMetrics metrics = painter.fontMetrics();
    const QString scale = formatText("V: %1.1lf", exageracion);
    painter.drawText(QRect(3, 0, metrics.horizontalAdvance(scale), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, scale);

    painter.translate(margenIzquierdo, rectangulo.height() - margenInferior);
    if (dft->perfilVerGPS) {
        drawCurve(painter, false);
        drawWayPointLines(painter, false);
    }
    if (dft->perfilVerMDT) {
        drawCurve(painter, true);
        // With both curves a way point has one line, at its GPS elevation.
        if (!dft->perfilVerGPS)
            drawWayPointLines(painter, true);
    }
}

// The height is negated because rows grow downwards. It is valid for drawing only after
// DibujarCapa has moved the origin.
QPoint CGraficoLongitudinal::curvePoint(double distance, double elevation) const
{
    return {static_cast<int>(distance * escalaX),
            -(static_cast<int>((elevation - cotaMin) * escalaY) + desplazamiento)};
}

// Collects the pixels of the curve in one walk along the trail and then draws them, in two parts
// if a point is marked, with the cross between them.
void CGraficoLongitudinal::drawCurve(QPainter& painter, bool fromModel)
{
    // Points that fall on the pixel before them add nothing to the line, and a long trail has many.
    curve_.clear();
    // A position in curve_, not in the trail: the two differ as soon as a point has been skipped.
    // It stays -1 when the cross is off or the highlighted index is outside the trail.
    qsizetype marker = -1;
    double along = 0.0;
    int index = 0;
    for (const _TRACKPOINT& point : ruta->trackPoints) {
        // The first point has no predecessor and stays at distance 0. Both ends are passed with
        // height 0, so the elevations do not enter the distance.
        if (point.anterior) {
            along += geometria.distancia_reducida({point.anterior->x, point.anterior->y, 0.0},
                                                  {point.x, point.y, 0.0});
        }
        const QPoint pixel = curvePoint(along, fromModel ? point.zMDT : point.zGPS);
        const bool marked = verMarca && index == indiceResaltado;
        // The marked point is added even on the pixel of the one before, so that the cross has an
        // entry of its own.
        if (marked || curve_.isEmpty() || curve_.back() != pixel) {
            if (marked)
                marker = curve_.size();
            curve_.append(pixel);
        }
        ++index;
    }

    const QPen pen = fromModel ? linePen(dft->perfilColorMDT, dft->perfilAnchoMDT)
                               : linePen(dft->perfilColorGPS, dft->perfilAnchoGPS);
    painter.setPen(pen);
    if (marker < 0) {
        drawLine(painter, curve_.constData(), curve_.size());
        return;
    }
    // Both parts contain the marked point, which leaves no gap. If it is the first or the last of
    // the curve, one part has a single point and drawLine skips it.
    drawLine(painter, curve_.constData(), marker + 1);
    const QPoint centre = curve_[marker];
    const int r = dft->perfilRadioMarca;
    painter.setPen(linePen(dft->perfilColorTexto, 2));
    painter.drawLine(centre + QPoint(-r, -r), centre + QPoint(r, r));
    painter.drawLine(centre + QPoint(-r, r), centre + QPoint(r, -r));
    // The curve goes on from the marked point.
    painter.setPen(pen);
    drawLine(painter, curve_.constData() + marker, curve_.size() - marker);
}

void CGraficoLongitudinal::drawWayPointLines(QPainter& painter, bool fromModel) const
{
    painter.setPen(linePen(dft->perfilColorWayPoints, dft->perfilAnchoWayPoints));
    // One walk for all the way points: a long trail with many would otherwise take seconds.
    for (const CLibreriaSendaro::WayPointAlong& along : CLibreriaSendaro::wayPointsAlong(ruta)) {
        if (!along.nearest)
            continue;
        const QPoint top = curvePoint(along.distance, fromModel ? along.nearest->zMDT : along.nearest->zGPS);
        // Runs from the X axis, row 0 after the move of the origin, up to the curve.
        painter.drawLine(top.x(), 0, top.x(), top.y());
    }
}
