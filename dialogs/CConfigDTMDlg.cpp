#include "dialogs/CConfigDTMDlg.h"

#include "core/settings/StoredSettings.h"
#include "core/ui/ProgramIcon.h"

namespace {

using enum ControlKind;

DialogTemplate dtmTemplate()
{
    constexpr int kLabelWidth = 196, kEdit = 207, kEditWidth = 56;
    std::vector<ControlTemplate> controls{
        {Static, 41306, {7, 8, 80, 12}, "Elevation provider"},
        {DropDownList,
         41131,
         {90, 7, 173, 14},
         {},
         0,
         // The index of an item is the source that the settings store.
         {"Local format - User defined", "SRTM3 - 3 second of arc - 90m", "SRTM1 - 1 second of arc - 30m"}},
    };
    const struct {
        int label;
        const char* text;
        int edit;
    } rows[] = {
        {41307, "Equidistance between contour lines", 41240},
        {41308, "Each how many curves to draw director curve", 41241},
        {41309, "Overwidth to calculate the DTM", 41242},
        {41310, "Maximun points to calculate the DTM", 41243},
    };
    int top = 27;
    for (const auto& row : rows) {
        controls.push_back({Static, row.label, {7, top, kLabelWidth, 12}, row.text});
        controls.push_back({Edit, row.edit, {kEdit, top, kEditWidth, 12}});
        top += 16;
    }
    controls.push_back({CheckBox,
                        41201,
                        {7, top + 2, 256, 12},
                        "Fix the DTM file, to all the trails in the active file, to the current"});
    controls.push_back({Button, IDOK, {150, top + 22, 54, 14}, "OK"});
    controls.push_back({Button, IDCANCEL, {209, top + 22, 54, 14}, "Cancel"});
    return {
        22357,           "Configure DTM options", {270, top + 40}, std::move(controls), DialogFrame::Fixed,
        IDI_PROGRAM_ICON};
}

} // namespace

CConfigDTMDlg::CConfigDTMDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(dtmTemplate(),
                   {Field::choice(41131, dft->formatoMDT),
                    Field::real(41240, dft->equidistancia, 2, NumberRange::between(0.1, 10000)),
                    Field::integer(41241, dft->cadaMaestra, NumberRange::between(1, 1000)),
                    Field::real(41242, dft->sobreanchoMDT, 2, NumberRange::between(0, 10000)),
                    Field::integer(41243, dft->maximoPuntosMDT, NumberRange::between(1000, 100000000)),
                    Field::check(41201, dft->fijarMDT)},
                   pParent)
{
}
