#pragma once

#include "core/geometry/CGeometria.h"

#include <QFrame>
#include <QPolygon>

class CDefectoSendaro;
class CLibreriaSendaro;
struct _RUTA;

/// The longitudinal profile of a trail: elevation against the distance walked, as one curve of the GPS
/// elevations and one of the terrain model's, with a line at each way point and a cross at one track point.
///
/// It paints with the options of the settings, which it reads at every paint, and draws nothing at all
/// without its library and settings. The fields are those of the last paint; the window that owns the graph
/// sets the trail and the highlighted index and then repaints. Mouse input goes through to the window.
class CGraficoLongitudinal : public QFrame {
public:
    explicit CGraficoLongitudinal(QWidget* parent = nullptr);

    /// The distance along the trail and the elevation of a pixel of the client area, by the scales of the
    /// last paint. Always true.
    bool DameCoordenadas(int x, int y, double& distancia, double& cota) const;

    /// The first of the levels `step` apart that lies strictly above `lowest`: where the elevation texts and
    /// the horizontal grid lines begin.
    static double firstLevelAbove(double lowest, double step);

    CLibreriaSendaro* lib = nullptr;
    CDefectoSendaro* dft = nullptr;
    _RUTA* ruta = nullptr;

    QRect rectangulo;          ///< The client area of the last paint, at (0, 0).
    int desplazamiento = 0;    ///< Pixels between the X axis and the lowest elevation.
    double exageracion = 1.0;  ///< The vertical exaggeration V: how much `escalaY` exceeds `escalaX`.
    double distanciaMin = 0.0; ///< Always 0.
    double distanciaMax = 0.0; ///< The length of the trail.
    double cotaMin = 0.0;      ///< Of the elevations shown.
    double cotaMax = 0.0;
    double escalaX = 1.0; ///< Pixels per metre.
    double escalaY = 1.0;
    int indiceResaltado = 0; ///< The track point that the cross marks, counted from 0.
    bool verMarca = true;    ///< Whether the cross is drawn.
    int margenIzquierdo = 0; ///< Pixels left of the Y axis.
    int margenInferior = 0;  ///< Pixels below the X axis.
    CGeometria geometria;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CalcularDimensiones();
    void drawAxesAndLabels(QPainter& painter) const;
    void drawGrid(QPainter& painter) const;
    void DibujarCapa(QPainter& painter);
    void drawCurve(QPainter& painter, bool fromModel);
    void drawWayPointLines(QPainter& painter, bool fromModel) const;

    int rowOf(double elevation) const;
    int columnOf(double distance) const;
    /// A point of a curve, with the origin on the Y axis at the X axis.
    QPoint curvePoint(double distance, double elevation) const;

    QPolygon curve_; ///< Kept from paint to paint, so that a long trail allocates once.
};
