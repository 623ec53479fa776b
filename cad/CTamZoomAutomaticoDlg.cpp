/*
 * Describes a small dialog with one number box and hands it to OptionDialog together with the
 * field that ties the box to TamZoom. The base class is built before TamZoom has its value, so the
 * field list may bind the member but must not read it there.
 */
#include "cad/CTamZoomAutomaticoDlg.h"

namespace {

constexpr int kTamano = 41240;

DialogTemplate zoomSizeTemplate()
{
    using enum ControlKind;
    return {CTamZoomAutomaticoDlg::IDD,
            "Size of automatic zoom",
            {348, 60},
            {{Static,
              41306,
              {4, 16, 295, 12},
              "Size of zoom in the CAD when double click with the mouse on the header of rows in the table"},
             {Edit, kTamano, {300, 16, 44, 12}},
             {Button, IDOK, {119, 40, 50, 14}, "OK"},
             {Button, IDCANCEL, {177, 40, 50, 14}, "Cancel"}}};
}

} // namespace

// The field keeps a reference to TamZoom, which it reads only once the dialog opens.
CTamZoomAutomaticoDlg::CTamZoomAutomaticoDlg(double tamZoom, QWidget* pParent)
    : OptionDialog(zoomSizeTemplate(),
                   {Field::real(kTamano, TamZoom, 3, NumberRange::between(0.001, 1000000.0),
                                "Please enter a number between 0.001 and 1000000.")},
                   pParent),
      TamZoom(tamZoom)
{
}
