#include "dialogs/CConfigMapControlDlg.h"

#include "core/settings/StoredSettings.h"
#include "core/ui/ProgramIcon.h"
#include "platform/map/tiles/MapProviderTable.h"

namespace {

using enum ControlKind;

constexpr int kTrailColours[] = {41306, 41333, 41335, 41336, 41337, 41338};

/// In the order of the table, since the settings store the index.
QStringList providerNames()
{
    const MapProviderTable providers;
    QStringList names;
    for (int index = 0; index < MapProviderTable::kCount; ++index)
        names.append(providers.at(index).name);
    return names;
}

/// A width with its label and unit, and below it a colour with its label and swatch.
void addAspect(std::vector<ControlTemplate>& controls, int top, int widthLabel, const char* widthText,
               int width, int unit, int colourLabel, const char* colourText, int swatch = 0)
{
    controls.push_back({Static, widthLabel, {15, top, 172, 12}, widthText});
    controls.push_back({Edit, width, {190, top, 22, 12}});
    controls.push_back({Static, unit, {216, top, 36, 12}, "pixels"});
    controls.push_back({Static, colourLabel, {15, top + 14, 172, 12}, colourText});
    if (swatch)
        controls.push_back({Static, swatch, {190, top + 14, 22, 12}});
}

DialogTemplate mapTemplate()
{
    std::vector<ControlTemplate> controls{
        {Static, 41308, {7, 7, 76, 12}, "Maps provider"},
        {DropDownList, 41131, {86, 6, 170, 14}, {}, 0, providerNames()},
        {Static, 41309, {7, 24, 76, 12}, "Initial latitude"},
        {Edit, 41240, {86, 24, 76, 12}},
        {CheckBox, 41201, {168, 24, 88, 12}, "View grid lines"},
        {Static, 41310, {7, 39, 76, 12}, "Initial longitude"},
        {Edit, 41241, {86, 39, 76, 12}},
        {Static, 41311, {7, 54, 76, 12}, "Initial zoom"},
        {Edit, 41242, {86, 54, 22, 12}},
        {Static, 41312, {111, 54, 26, 12}, "<= 20"},
        {CheckBox, 41202, {140, 54, 116, 12}, "View waypoints on map"},
        {GroupBox, 41319, {7, 71, 249, 85}, "Trails aspect"},
    };
    addAspect(controls, 83, 41313, "Width of the trail line to draw on map control", 41243, 41314, 41315,
              "Colour of the trail line to draw on map control");
    for (int left = 15; const int swatch : kTrailColours) {
        controls.push_back({Static, swatch, {left, 110, 30, 12}});
        left += 40;
    }
    addAspect(controls, 126, 41316, "Width of the segments selected in the trail", 41244, 41317, 41318,
              "Colour of the segments selected in the trail", 41307);
    controls.push_back({GroupBox, 41334, {7, 160, 249, 42}, "Mark aspect"});
    addAspect(controls, 172, 41329, "Width of the mark cross to draw on map control", 41247, 41330, 41331,
              "Colour of the mark cross to draw on map control", 41332);
    controls.push_back({GroupBox, 41328, {7, 206, 249, 70}, "Contour lines aspect"});
    addAspect(controls, 218, 41320, "Width of the contour lines interpolated", 41245, 41321, 41322,
              "Colour of the contour lines interpolated", 41323);
    addAspect(controls, 246, 41324, "Width of the contour lines directors", 41246, 41325, 41326,
              "Colour of the contour lines directors", 41327);
    controls.push_back({Button, IDOK, {143, 286, 54, 14}, "OK"});
    controls.push_back({Button, IDCANCEL, {202, 286, 54, 14}, "Cancel"});
    return {18321,
            "Configure the map control options",
            {263, 308},
            std::move(controls),
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

} // namespace

CConfigMapControlDlg::CConfigMapControlDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(mapTemplate(),
                   {Field::choice(41131, dft->proveedorMapa),
                    Field::real(41240, dft->latitudMapa, 12, NumberRange::between(-80, 80)),
                    Field::real(41241, dft->longitudMapa, 12, NumberRange::between(-360, 360)),
                    Field::check(41201, dft->verRejillaMapa),
                    Field::integer(41242, dft->zoomMapa, NumberRange::between(0, 20)),
                    Field::check(41202, dft->verWayPoints),
                    Field::integer(41243, dft->anchoRuta, NumberRange::between(0, 20)),
                    Field::integer(41244, dft->anchoSeleccion, NumberRange::between(0, 20)),
                    Field::integer(41247, dft->anchoCruz, NumberRange::between(0, 20)),
                    Field::integer(41245, dft->anchoInterpoladas, NumberRange::between(0, 20)),
                    Field::integer(41246, dft->anchoDirectoras, NumberRange::between(0, 20)),
                    // Tried in this order when the left button goes down.
                    Field::swatch(41306, dft->coloresRuta[0]), Field::swatch(41307, dft->colorSeleccion),
                    Field::swatch(41323, dft->colorInterpoladas), Field::swatch(41327, dft->colorDirectoras),
                    Field::swatch(41332, dft->colorCruz), Field::swatch(41333, dft->coloresRuta[1]),
                    Field::swatch(41335, dft->coloresRuta[2]), Field::swatch(41336, dft->coloresRuta[3]),
                    Field::swatch(41337, dft->coloresRuta[4]), Field::swatch(41338, dft->coloresRuta[5])},
                   pParent)
{
}
