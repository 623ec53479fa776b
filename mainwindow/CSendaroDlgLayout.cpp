// How the main window lays out its controls: the division bar shares the height between the grid and the map,
// and the status lines keep to the bottom.

#include "controls/DivisionBar.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "core/ui/CColorStaticST.h"
#include "dialogs/CGraficoRutas.h"
#include "mainwindow/CSendaroDlg.h"

#include <QResizeEvent>

#include <algorithm>
#include <initializer_list>

namespace {

/// A rectangle as the layout rules give it: the right and bottom edges lie just outside it.
struct Edges {
    int left;
    int top;
    int right;
    int bottom;
};

Edges edgesOf(const QWidget& control)
{
    const QRect place = control.geometry();
    return {place.x(), place.y(), place.x() + place.width(), place.y() + place.height()};
}

void place(QWidget& control, const Edges& edges)
{
    control.setGeometry(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
}

template <class Change>
void change(QWidget& control, Change changeEdges)
{
    Edges edges = edgesOf(control);
    changeEdges(edges);
    place(control, edges);
}

// The rules' margins, in pixels.
constexpr int kGridBelowBar = 85;
constexpr int kMapBelowGrid = 6;
constexpr int kMapAboveBottom = 30;
constexpr int kLinesTopAboveBottom = 24;
constexpr int kLinesBottomAboveBottom = 4;
constexpr int kRightMargin = 6;
constexpr int kBetweenLines = 6;
// A window this high or this wide, or less, keeps its layout in that direction.
constexpr int kLeastHeightToLayOut = 370;
constexpr int kLeastWidthToLayOut = 200;

} // namespace

int CSendaroDlg::divisionValue() const
{
    return barraDivision->ultraTrackBar1->value();
}

void CSendaroDlg::showMovingControls(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{mapa, textoCoordenadas, textoEstado})
        control->setVisible(shown);
}

void CSendaroDlg::RecalcularTamSegunDivBar()
{
    if (!tablaRutas)
        return;
    showMovingControls(false);

    const int bar = barraDivision->height();
    const int mapShare = divisionValue();
    int gridBottom = 0;
    change(*tablaRutas, [&](Edges& grid) {
        grid.bottom = grid.top + (bar - mapShare * bar / 1000) + kGridBelowBar;
        gridBottom = grid.bottom;
    });
    const int clientBottom = GetClientRect().height();
    for (QWidget* map : std::initializer_list<QWidget*>{mapa, graficoRutas}) {
        change(*map, [&](Edges& edges) {
            edges.top = gridBottom + kMapBelowGrid;
            edges.bottom = clientBottom - kMapAboveBottom;
        });
    }
    for (QWidget* line : std::initializer_list<QWidget*>{textoCoordenadas, textoEstado}) {
        change(*line, [&](Edges& edges) {
            edges.top = clientBottom - kLinesTopAboveBottom;
            edges.bottom = clientBottom - kLinesBottomAboveBottom;
        });
    }

    showMovingControls(true);
}

void CSendaroDlg::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    const unsigned type = isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    const QRect client = GetClientRect();
    OnSize(type, client.width(), client.height());
}

void CSendaroDlg::OnSize(unsigned nType, int cx, int cy)
{
    if (!tablaRutas || redimensionando || nType == SIZE_MINIMIZED)
        return;
    showMovingControls(false);
    redimensionando = true;

    if (cy > kLeastHeightToLayOut) {
        // The bar grows and shrinks with the window, and the grid and the map with it.
        change(*barraDivision, [&](Edges& edges) { edges.bottom = cy - distanciaBarraFondo; });
        RecalcularTamSegunDivBar();
    }
    if (cx > kLeastWidthToLayOut) {
        int gridRight = 0;
        change(*tablaRutas, [&](Edges& grid) { gridRight = grid.right = cx - kRightMargin; });
        for (QWidget* map : std::initializer_list<QWidget*>{mapa, graficoRutas})
            change(*map, [&](Edges& edges) { edges.right = gridRight; });
        int coordinatesLeft = 0;
        change(*textoCoordenadas, [&](Edges& edges) {
            const int width = edges.right - edges.left;
            edges.right = gridRight;
            edges.left = coordinatesLeft = gridRight - width;
        });
        change(*textoEstado, [&](Edges& edges) { edges.right = coordinatesLeft - kBetweenLines; });
    }

    redimensionando = false;
    showMovingControls(true);
}
