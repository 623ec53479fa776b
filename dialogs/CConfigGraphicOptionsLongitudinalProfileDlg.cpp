#include "dialogs/CConfigGraphicOptionsLongitudinalProfileDlg.h"

#include "core/settings/CDefectoSendaro.h"
#include "core/ui/ProgramIcon.h"

namespace {

enum Id {
    kTextsX = 41201,
    kTextsY,
    kVerticalGrid,
    kHorizontalGrid,
    kMaximumScale,
    kTextStepX = 41240,
    kTextStepY,
    kVerticalGridStep,
    kHorizontalGridStep,
    kVerticalScale,
    kProfileWidth,
    kWayPointWidth,
    kTextColour = 41307,
    kGridColour,
    kVerticalScaleLabel = 41316,
    kProfileColour = 41319,
    kWayPointColour = 41325,
    kBackgroundColour = 41328,
    kAxesColour = 41330,
};

/// A row of a label and its edit box or swatch; a long label takes two lines.
void addRow(std::vector<ControlTemplate>& controls, int labelId, const QString& label, ControlKind kind,
            int id, int top, bool twoLines = false)
{
    const int height = twoLines ? 17 : 12;
    controls.push_back({ControlKind::Static,
                        labelId,
                        {14, top, 142, height},
                        label,
                        twoLines ? ControlStyle::MultiLine : 0u});
    controls.push_back({kind, id, {160, top + (height - 12) / 2, 44, 12}});
}

DialogTemplate optionsTemplate()
{
    using enum ControlKind;
    std::vector<ControlTemplate> c;
    c.push_back({GroupBox, 41317, {4, 3, 208, 115}, "Profile and waypoints"});
    c.push_back({CheckBox, kMaximumScale, {14, 13, 190, 10}, "Maximum vertical scale possible"});
    addRow(c, kVerticalScaleLabel, "Vertical scale", Edit, kVerticalScale, 25);
    addRow(c, 41327, "Colour background", Static, kBackgroundColour, 38);
    addRow(c, 41329, "Colour text", Static, kAxesColour, 51);
    addRow(c, 41318, "Colour of profile", Static, kProfileColour, 64);
    addRow(c, 41323, "Width of profile", Edit, kProfileWidth, 77);
    addRow(c, 41324, "Colour of waypoints", Static, kWayPointColour, 90);
    addRow(c, 41326, "Width of waypoints", Edit, kWayPointWidth, 103);

    c.push_back({GroupBox, 41306, {4, 120, 208, 75}, "Texts of the graphic"});
    c.push_back({CheckBox, kTextsX, {14, 130, 190, 10}, "Draw the text of the distances in the X axis"});
    addRow(c, 41309, "Text interval of the distances in the X axis", Edit, kTextStepX, 142);
    c.push_back({CheckBox, kTextsY, {14, 155, 190, 10}, "Draw the text of the elevations in the Y axis"});
    addRow(c, 41311, "Text interval of the elevations in the Y axis", Edit, kTextStepY, 167);
    addRow(c, 41312, "Colour to the texts", Static, kTextColour, 180);

    c.push_back({GroupBox, 41310, {4, 197, 208, 87}, "Grid of the graphic"});
    c.push_back({CheckBox, kHorizontalGrid, {14, 207, 190, 10}, "Draw horizontal lines of the grid"});
    addRow(c, 41314, "Space between the horizontal lines of the grid", Edit, kHorizontalGridStep, 219, true);
    c.push_back({CheckBox, kVerticalGrid, {14, 238, 190, 10}, "Draw vertical lines of the grid"});
    addRow(c, 41313, "Space between the vertical lines of the grid", Edit, kVerticalGridStep, 250, true);
    addRow(c, 41315, "Colour to the grid lines", Static, kGridColour, 269);

    c.push_back({Button, IDOK, {50, 289, 50, 14}, "OK"});
    c.push_back({Button, IDCANCEL, {116, 289, 50, 14}, "Cancel"});
    return {18324,
            "Graphic options of longitudinal profile ",
            {216, 308},
            std::move(c),
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

std::vector<OptionField> optionFields(CDefectoSendaro& dft)
{
    const NumberRange width = NumberRange::between(0, 20);
    const NumberRange step = NumberRange::between(0.001, 1000000);
    // A click is offered to the swatches in this order; the first that holds the point takes it.
    return {Field::swatch(kTextColour, dft.perfilColorTextoEjes),
            Field::swatch(kGridColour, dft.perfilColorRejilla),
            Field::swatch(kBackgroundColour, dft.perfilColorFondo),
            Field::swatch(kAxesColour, dft.perfilColorTexto),
            Field::swatch(kProfileColour, dft.perfilColorGPS),
            Field::swatch(kWayPointColour, dft.perfilColorWayPoints),
            Field::liveCheck(kMaximumScale, dft.perfilEscalaMaxima,
                             {.whileUnchecked = {kVerticalScale, kVerticalScaleLabel}}),
            // OK stores the rest in this order.
            Field::real(kVerticalScale, dft.perfilEscalaVertical, 3, NumberRange::between(0.001, 10000)),
            Field::integer(kProfileWidth, dft.perfilAnchoGPS, width),
            Field::integer(kWayPointWidth, dft.perfilAnchoWayPoints, width),
            Field::check(kTextsX, dft.perfilTextosX), Field::check(kTextsY, dft.perfilTextosY),
            Field::check(kHorizontalGrid, dft.perfilRejillaHorizontal),
            Field::check(kVerticalGrid, dft.perfilRejillaVertical),
            Field::real(kTextStepX, dft.perfilIntervaloTextosX, 3, step),
            Field::real(kTextStepY, dft.perfilIntervaloTextosY, 3, step),
            Field::real(kVerticalGridStep, dft.perfilPasoRejillaVertical, 3, step),
            Field::real(kHorizontalGridStep, dft.perfilPasoRejillaHorizontal, 3, step)};
}

} // namespace

CConfigGraphicOptionsLongitudinalProfileDlg::CConfigGraphicOptionsLongitudinalProfileDlg(CDefectoSendaro* dft,
                                                                                         QWidget* pParent)
    : OptionDialog(optionsTemplate(), optionFields(*dft), pParent)
{
}
