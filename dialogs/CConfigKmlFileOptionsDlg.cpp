#include "dialogs/CConfigKmlFileOptionsDlg.h"

#include "core/settings/StoredSettings.h"
#include "core/ui/ProgramIcon.h"

namespace {

using enum ControlKind;

DialogTemplate kmlTemplate()
{
    constexpr int kLabel = 15, kLabelWidth = 132, kControl = 150, kRange = 184;
    std::vector<ControlTemplate> controls{
        {GroupBox, 41326, {7, 4, 286, 52}, "Features of the lines which define the trails"},
        {Static, 41308, {kLabel, 18, 40, 12}, "Colour"},
        {Static, 41316, {58, 18, 30, 12}},
        {Static, 41309, {100, 18, 46, 12}, "Opacity", ControlStyle::RightAligned},
        {Edit, 41240, {kControl, 18, 30, 12}},
        {Static, 41310, {kRange, 18, 50, 12}, "0 to 255"},
        {Static, 41311, {kLabel, 36, 40, 12}, "Width"},
        {Edit, 41241, {58, 36, 30, 12}},
        {Static, 41312, {92, 36, 40, 12}, "pixels"},
        {GroupBox, 41327, {7, 62, 286, 168}, "Define the icon to draw in each WayPoint"},
    };
    const struct {
        int label;
        const char* text;
        int control;
        ControlKind kind;
        int width;
        int range;
    } rows[] = {
        {41313, "Colour of the icon without touch", 41306, Static, 30, 0},
        {41314, "Colour of the icon touching", 41307, Static, 30, 0},
        {41315, "Opacity without touch", 41242, Edit, 30, 41317},
        {41318, "Opacity touching", 41243, Edit, 30, 41319},
        {41320, "Icon without touch", 41244, Edit, 135, 0},
        {41321, "Icon touching", 41245, Edit, 135, 0},
        {41322, "Scale of the icon without touch", 41246, Edit, 50, 0},
        {41323, "Angle of the icon without touch", 41247, Edit, 50, 0},
        {41324, "Scale of the icon touching", 41248, Edit, 50, 0},
        {41325, "Angle of the icon touching", 41249, Edit, 50, 0},
    };
    int top = 76;
    for (const auto& row : rows) {
        controls.push_back({Static, row.label, {kLabel, top, kLabelWidth, 12}, row.text});
        controls.push_back({row.kind, row.control, {kControl, top, row.width, 12}});
        if (row.range)
            controls.push_back({Static, row.range, {kRange, top, 50, 12}, "0 to 255"});
        top += 15;
    }
    controls.push_back({Button, IDOK, {180, 236, 54, 14}, "OK"});
    controls.push_back({Button, IDCANCEL, {239, 236, 54, 14}, "Cancel"});
    return {18323, "KML file options", {300, 256}, std::move(controls), DialogFrame::Fixed, IDI_PROGRAM_ICON};
}

} // namespace

CConfigKmlFileOptionsDlg::CConfigKmlFileOptionsDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(kmlTemplate(),
                   {Field::swatch(41316, dft->kmlColorLinea), Field::swatch(41306, dft->kmlColorNormal),
                    Field::swatch(41307, dft->kmlColorResaltado),
                    Field::integer(41240, dft->kmlOpacidadLinea, NumberRange::between(0, 255)),
                    Field::integer(41241, dft->kmlAnchoLinea, NumberRange::between(0, 20)),
                    Field::integer(41242, dft->kmlOpacidadNormal, NumberRange::between(0, 255)),
                    Field::integer(41243, dft->kmlOpacidadResaltado, NumberRange::between(0, 255)),
                    Field::text(41244, dft->kmlIconoNormal), Field::text(41245, dft->kmlIconoResaltado),
                    Field::real(41246, dft->kmlEscalaNormal, 3, NumberRange::between(-1000, 1000)),
                    Field::real(41247, dft->kmlRumboNormal, 3, NumberRange::between(-360, 360)),
                    Field::real(41248, dft->kmlEscalaResaltado, 3, NumberRange::between(-1000, 1000)),
                    Field::real(41249, dft->kmlRumboResaltado, 3, NumberRange::between(-360, 360))},
                   pParent)
{
}
