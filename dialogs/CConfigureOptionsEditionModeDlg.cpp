/*
 * Builds the edition mode options as a table of controls plus a list of fields, and hands both to
 * OptionDialog, which does the rest. The control ids are the link between the two: a field finds
 * its edit, check box or colour sample by the id that editionTemplate gave it. The stored settings
 * are read through the pointer while the base class is being constructed, so the pointer must not
 * be null.
 */
#include "dialogs/CConfigureOptionsEditionModeDlg.h"

#include "core/settings/StoredSettings.h"
#include "core/ui/ProgramIcon.h"

namespace {

using enum ControlKind;

// Lays out the fixed controls first, then the three width and colour pairs, then the buttons. The
// labels, edits and units share the columns 7, 176 and 216, so the rows line up.
DialogTemplate editionTemplate()
{
    constexpr int kLabelWidth = 166, kEdit = 176, kUnit = 216;
    std::vector<ControlTemplate> controls{
        {Static, 41320, {7, 7, kLabelWidth, 12}, "Lenght of segments to draw freehand"},
        {Edit, 41244, {kEdit, 7, 36, 12}},
        {Static, 41321, {kUnit, 7, 38, 12}, "meters"},
        {Static, 41309, {7, 24, kLabelWidth, 12}, "Distance to the trail to be selected clicking it"},
        {Edit, 41240, {kEdit, 24, 36, 12}},
        {Static, 41310, {kUnit, 24, 38, 12}, "pixels"},
        {CheckBox, 41201, {7, 44, 250, 12}, "View total length of the trail in the label of the mark"},
        {CheckBox,
         41202,
         {7, 58, 250, 12},
         "View DTM elevation of the active point in the label of the mark"},
    };
    // One entry makes five controls: label, edit and unit for a width, then label and sample for a
    // colour. The ids in columns width and swatch must be the ones that the constructor binds to
    // settings.
    const struct {
        int widthLabel;
        const char* widthText;
        int width, unit, colourLabel;
        const char* colourText;
        int swatch;
    } rows[] = {
        {41311, "Width of the new trails in edition mode", 41241, 41312, 41313,
         "Colour of the trail line in edition mode", 41306},
        {41314, "Width of the drag lines in edition mode", 41242, 41315, 41316,
         "Colour of the drag lines in edition mode", 41307},
        {41317, "Width of the cross mark in edition mode", 41243, 41318, 41319,
         "Colour of the cross mark in edition mode", 41308},
    };
    // The pairs start at 78, 114 and 150. The last colour line is therefore at 165 and ends at
    // 177, just above the buttons at 186; a fourth pair would start on the buttons, so it needs
    // them moved and the dialog made taller.
    int top = 78;
    for (const auto& row : rows) {
        controls.push_back({Static, row.widthLabel, {7, top, kLabelWidth, 12}, row.widthText});
        controls.push_back({Edit, row.width, {kEdit, top, 36, 12}});
        controls.push_back({Static, row.unit, {kUnit, top, 38, 12}, "pixels"});
        controls.push_back({Static, row.colourLabel, {7, top + 15, kLabelWidth, 12}, row.colourText});
        controls.push_back({Static, row.swatch, {kEdit, top + 15, 36, 12}});
        top += 36;
    }
    controls.push_back({Button, IDOK, {140, 186, 54, 14}, "OK"});
    controls.push_back({Button, IDCANCEL, {199, 186, 54, 14}, "Cancel"});
    return {22353,
            "Configure options to edition mode",
            {260, 204},
            std::move(controls),
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

} // namespace

// The segment length must be above zero, from 0.01 up, while the pick distance and the widths
// admit 0.
CConfigureOptionsEditionModeDlg::CConfigureOptionsEditionModeDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(
          editionTemplate(),
          {Field::real(41244, dft->edicionLongitudTramo, 2, NumberRange::between(0.01, 10000)),
           Field::integer(41240, dft->edicionDistanciaSeleccion, NumberRange::between(0, 20)),
           Field::check(41201, dft->edicionEtiquetaLongitud), Field::check(41202, dft->edicionEtiquetaCota),
           Field::integer(41241, dft->edicionAnchoRuta, NumberRange::between(0, 20)),
           Field::integer(41242, dft->edicionAnchoArrastre, NumberRange::between(0, 20)),
           Field::integer(41243, dft->edicionAnchoCruz, NumberRange::between(0, 20)),
           Field::swatch(41306, dft->edicionColorRuta), Field::swatch(41307, dft->edicionColorArrastre),
           Field::swatch(41308, dft->edicionColorCruz)},
          pParent)
{
}
