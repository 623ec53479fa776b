#include "cad/CSeleccionarColorDlg.h"

#include "cad/CSeleccionarColor.h"
#include "core/ui/CCuadroColor.h"
#include "core/ui/TraducirVentana.h"
#include "core/ui/defacadcol.h"

#include <QLineEdit>

#include <cstdlib>

namespace {

constexpr int kCuadro = 41114;
constexpr int kIndice = 41120;

/// The pictures' sizes in pixels. A cell of the first two is 18 pixels wide; a shade picture has 24 columns
/// of 8 pixels and 5 rows of 10, with a spare column and row that belong to no cell.
constexpr QSize kEstandarSize{162, 20};
constexpr QSize kGrisesSize{108, 20};
constexpr QSize kTonosSize{193, 51};
constexpr int kHues = 24;
constexpr int kShades = 5;

QSize sizeOf(CSeleccionarColorDlg::Paleta paleta)
{
    switch (paleta) {
    case CSeleccionarColorDlg::kEstandar:
        return kEstandarSize;
    case CSeleccionarColorDlg::kGrises:
        return kGrisesSize;
    case CSeleccionarColorDlg::kTonosPares:
    case CSeleccionarColorDlg::kTonosImpares:
        return kTonosSize;
    }
    Q_UNREACHABLE();
}

/// Drawn from the index of each pixel, so that what the user sees is what a click there gives.
QImage pictureOf(CSeleccionarColorDlg::Paleta paleta)
{
    QImage picture(sizeOf(paleta), QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (const auto index = CSeleccionarColorDlg::indiceEn(paleta, {x, y})) {
                const IndexedColor color = defacadcol[static_cast<std::size_t>(*index)];
                picture.setPixel(x, y, qRgb(color.red, color.green, color.blue));
            }
        }
    }
    return picture;
}

DialogTemplate colourPickerTemplate()
{
    using enum ControlKind;
    using Dlg = CSeleccionarColorDlg;
    // The pictures take their own size when they are put in their places.
    return {Dlg::IDD,
            "Select colour",
            {139, 151},
            {{Static, Dlg::kEstandar, {5, 4, 92, 10}},
             {Static, Dlg::kGrises, {5, 20, 62, 10}},
             {Static, Dlg::kTonosPares, {5, 38, 110, 27}},
             {Static, Dlg::kTonosImpares, {5, 71, 110, 27}},
             {Static, 41306, {20, 113, 25, 8}, "Colour"},
             {Edit, kIndice, {49, 110, 44, 12}},
             {Static, kCuadro, {97, 110, 14, 12}},
             {Button, IDOK, {16, 133, 50, 14}, "OK"},
             {Button, IDCANCEL, {72, 133, 50, 14}, "Cancel"}}};
}

} // namespace

CSeleccionarColorDlg::CSeleccionarColorDlg(std::int32_t color, QWidget* pParent)
    : Dialog(colourPickerTemplate(), pParent), colorElegido(color)
{
}

std::optional<std::int32_t> CSeleccionarColorDlg::indiceEn(Paleta paleta, QPoint punto)
{
    const int x = punto.x();
    const int y = punto.y();
    if (!QRect({0, 0}, sizeOf(paleta)).contains(punto))
        return std::nullopt;
    const int c = 1 + x / 8;
    switch (paleta) {
    case kEstandar:
        return 1 + x / 18;
    case kGrises:
        return 250 + x / 18;
    case kTonosPares: {
        // The brightest shade is the bottom row.
        const int r = 1 + std::abs(y - 50) / 10;
        return c <= kHues && r <= kShades ? std::optional(10 * c + 2 * r - 2) : std::nullopt;
    }
    case kTonosImpares: {
        const int r = 1 + y / 10;
        return c <= kHues && r <= kShades ? std::optional(10 * c + 2 * r - 1) : std::nullopt;
    }
    }
    Q_UNREACHABLE();
}

void CSeleccionarColorDlg::OnInitDialog()
{
    TraducirVentana(*this);
    CCuadroColor& cuadro = bindControl<CCuadroColor>(kCuadro);
    cuadro.esACI = true;
    control<QLineEdit>(kIndice).setReadOnly(true);
    for (const Paleta paleta : {kEstandar, kTonosImpares, kTonosPares, kGrises}) {
        CSeleccionarColor& picture = bindControl<CSeleccionarColor>(paleta, pictureOf(paleta));
        picture.onClicked = [this, paleta, &picture] {
            // A click beside the cells of a shade picture chooses nothing.
            if (const auto index = indiceEn(paleta, picture.punto)) {
                colorElegido = *index;
                mostrar();
            }
        };
    }
    mostrar();
}

void CSeleccionarColorDlg::mostrar()
{
    SetDlgItemText(kIndice, QString::number(colorElegido));
    CCuadroColor& cuadro = control<CCuadroColor>(kCuadro);
    cuadro.color = colorElegido;
    cuadro.update();
}
