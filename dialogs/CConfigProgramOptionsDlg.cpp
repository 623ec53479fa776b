#include "dialogs/CConfigProgramOptionsDlg.h"

#include "core/settings/StoredSettings.h"
#include "core/ui/CColorStaticST.h"
#include "core/ui/ProgramIcon.h"

namespace {

using enum ControlKind;

constexpr int kStatusSample = 41325;
constexpr int kCoordinatesSample = 41328;

struct OptionRow {
    int edit, label, unit;
    const char* text;
    const char* unitText;
};

constexpr OptionRow kRows[] = {
    {41240, 41306, 41313,
     "The trail is a \"loop\" when the distance between the end and start point is less than", "meters"},
    {41241, 41307, 41314, "Merge photo when the time between the taken photo and the waypoint is less than",
     "minutes"},
    {41242, 41308, 41315, "Merge the photo with the \"main\" trail if the time gone is less than", "minutes"},
    {41243, 41309, 41316,
     "Size horizontal of the photos to see and to resize them in the table, (thumbnails)", "pixels"},
    {41244, 41310, 41317, "The photo imported will be resized if the size of the photo file is greater than",
     "Kbs"},
    {41245, 41311, 41318, "Height initial of the rows of the trails in the table", "pixels"},
    {41246, 41312, 41319, "Height initial of the rows of the waypoints in the table", "pixels"},
    {41247, 41320, 41321,
     "When is necesary to find the elevation of a point it must be searched in a radious of", "meters"},
};

DialogTemplate optionsTemplate()
{
    std::vector<ControlTemplate> controls;
    int top = 4;
    for (const OptionRow& row : kRows) {
        controls.push_back({Static, row.label, {7, top, 254, 16}, row.text, ControlStyle::MultiLine});
        controls.push_back({Edit, row.edit, {266, top + 2, 48, 12}});
        controls.push_back({Static, row.unit, {318, top + 2, 34, 12}, row.unitText});
        top += 18;
    }
    const struct {
        int label, background, backgroundSwatch, text, textSwatch, sample;
        const char *labelText, *sampleText;
    } colourRows[] = {
        {41322, 41329, 41323, 41330, 41324, kStatusSample, "Colours of the Status Bar:", "Sample text..."},
        {41331, 41332, 41326, 41333, 41327, kCoordinatesSample,
         "Colours of the Coordinates text:", "40.235, -3.256 (z14)"},
    };
    for (const auto& row : colourRows) {
        controls.push_back({Static, row.label, {7, top, 112, 12}, row.labelText});
        controls.push_back(
            {Static, row.background, {122, top, 44, 12}, "Background", ControlStyle::RightAligned});
        controls.push_back({Static, row.backgroundSwatch, {169, top, 18, 12}});
        controls.push_back({Static, row.text, {190, top, 24, 12}, "Text", ControlStyle::RightAligned});
        controls.push_back({Static, row.textSwatch, {217, top, 18, 12}});
        controls.push_back({Static, row.sample, {242, top, 110, 12}, row.sampleText, ControlStyle::Centered});
        top += 14;
    }
    controls.push_back({Button, IDOK, {240, 179, 54, 14}, "Ok"});
    controls.push_back({Button, IDCANCEL, {298, 179, 54, 14}, "Cancel"});
    return {22351, "Program options", {356, 196}, std::move(controls), DialogFrame::Fixed, IDI_PROGRAM_ICON};
}

/// Turns the two statics into samples of the status and coordinates lines, before the swatches colour them.
OptionField samples()
{
    const auto open = [](Dialog& dialog) {
        QFont bold("Verdana");
        bold.setStyleHint(QFont::SansSerif);
        bold.setPixelSize(10);
        bold.setBold(true);
        for (const int id : {kStatusSample, kCoordinatesSample})
            dialog.bindControl<CColorStaticST>(id).setFont(bold);
    };
    return {.id = kStatusSample, .open = open};
}

} // namespace

CConfigProgramOptionsDlg::CConfigProgramOptionsDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(optionsTemplate(), fields(*dft, this), pParent)
{
}

// Runs before the dialog is built, so it only keeps `self` for the swatches, which paint once it is.
std::vector<OptionField> CConfigProgramOptionsDlg::fields(StoredSettings& dft, CConfigProgramOptionsDlg* self)
{
    using Paint = void (CColorStaticST::*)(COLORREF);
    const auto sampleSwatch = [self](int id, RgbValue& setting, int sample, Paint paint) {
        return Field::swatch(id, setting, [self, sample, paint](RgbValue color) {
            (self->control<CColorStaticST>(sample).*paint)(color);
        });
    };
    return {
        samples(),
        Field::real(41240, dft.distanciaCircular, 3, NumberRange::positive()),
        Field::integer(41241, dft.minutosFotoWayPoint, NumberRange::between(0, 1000)),
        Field::integer(41242, dft.minutosFotoRuta, NumberRange::between(0, 1000)),
        Field::integer(41243, dft.anchoMiniatura, NumberRange::between(20, 1000)),
        Field::real(41244, dft.maximoKBFoto, 3, NumberRange::between(0, 2000)),
        Field::integer(41245, dft.altoFilaRuta, NumberRange::between(10, 200)),
        Field::integer(41246, dft.altoFilaWayPoint, NumberRange::between(10, 200)),
        Field::real(41247, dft.radioBusquedaCota, 3, NumberRange::positive(2000)),
        sampleSwatch(41323, dft.colorFondoEstado, kStatusSample, &CColorStaticST::SetBkColor),
        sampleSwatch(41324, dft.colorTextoEstado, kStatusSample, &CColorStaticST::SetTextColor),
        sampleSwatch(41326, dft.colorFondoCoordenadas, kCoordinatesSample, &CColorStaticST::SetBkColor),
        sampleSwatch(41327, dft.colorTextoCoordenadas, kCoordinatesSample, &CColorStaticST::SetTextColor),
    };
}
