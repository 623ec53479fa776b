/*
 * Drives five settings dialogs through tables of inputs and checks what OK accepts, which edit box
 * it refuses and what the settings hold afterwards. Every row goes to checkRanges(), which opens a
 * new dialog on default settings, enters the inputs, clicks OK, clicks Cancel after a refusal, and
 * compares all stored bytes with the defaults as changed by the row's lambda. A row therefore
 * names just the settings that should differ. The rows also pin the order in which a dialog stores
 * its controls: values ahead of the refused box stay, even after Cancel, and those behind it are
 * not stored.
 */
#include "dialogs/CConfigDTMDlg.h"
#include "dialogs/CConfigKmlFileOptionsDlg.h"
#include "dialogs/CConfigMapControlDlg.h"
#include "dialogs/CConfigProgramOptionsDlg.h"
#include "dialogs/CConfigureOptionsEditionModeDlg.h"
#include "tests/dialogs/SettingsDialogFixture.h"

namespace {

using S = StoredSettings;

TEST(ProgramOptions, OkStoresEachValueInItsRangeUpToTheFirstOutside)
{
    // 41240 and 41247 exclude 0 itself but take small fractions such as 0.001 and 0.25. The bound
    // is tested on the number with its fraction: 2000 passes in 41247 and 2000.5 does not.
    const RangeCase cases[] = {
        {{{41240, "0"}}, 41240},
        {{{41240, "0.001"}}, 0, [](S& s) { s.distanciaCircular = 0.001; }},
        {{{41240, "12.5"}, {41241, "7"}, {41242, "90"}, {41243, "19"}},
         41243,
         [](S& s) {
             // These three are stored before 19 in 41243 falls under its minimum of 20. Cancel
             // does not roll them back, so the expected result mixes new and default values.
             s.distanciaCircular = 12.5;
             s.minutosFotoWayPoint = 7;
             s.minutosFotoRuta = 90;
         }},
        {{{41247, "2000"}}, 0, [](S& s) { s.radioBusquedaCota = 2000; }},
        {{{41247, "2000.5"}}, 41247},
        {{{41247, "0"}}, 41247},
        // Each edit into its own setting, at an edge of its range.
        {{{41240, "3.5"},
          {41241, "1000"},
          {41242, "0"},
          {41243, "20"},
          {41244, "2000"},
          {41245, "10"},
          {41246, "200"},
          {41247, "0.25"}},
         0,
         [](S& s) {
             // No two values in this row are equal, so two controls wired to each other's settings
             // would show in the stored bytes.
             s.distanciaCircular = 3.5;
             s.minutosFotoWayPoint = 1000;
             s.minutosFotoRuta = 0;
             s.anchoMiniatura = 20;
             s.maximoKBFoto = 2000;
             s.altoFilaRuta = 10;
             s.altoFilaWayPoint = 200;
             s.radioBusquedaCota = 0.25;
         }},
        {{{41241, "1001"}}, 41241},
        {{{41242, "-1"}}, 41242},
        {{{41243, "1001"}}, 41243},
        {{{41244, "-0.5"}}, 41244},
        {{{41244, "2000.5"}}, 41244},
        {{{41245, "9"}}, 41245},
        {{{41246, "201"}}, 41246},
    };
    // The template argument is what gives the ids their meaning: 41240 is distanciaCircular in
    // this dialog and kmlOpacidadLinea in the next one.
    checkRanges(makeDialog<CConfigProgramOptionsDlg>, cases);
}

TEST(KmlFileOptions, OkStoresEachValueInItsRangeUpToTheFirstOutside)
{
    // An empty box counts as 0, which is a legal opacity here and so is stored. A text that is too
    // long is not refused but cut: of 300 characters the first 255 are kept.
    const RangeCase cases[] = {
        {{{41240, "256"}}, 41240},
        {{{41240, "255"}, {41242, "0"}},
         0,
         [](S& s) {
             // Both ends of 0 to 255 are inclusive; 256 and -1 are refused in other rows.
             s.kmlOpacidadLinea = 255;
             s.kmlOpacidadNormal = 0;
         }},
        {{{41240, ""}}, 0, [](S& s) { s.kmlOpacidadLinea = 0; }},
        {{{41240, "100"}, {41241, "21"}}, 41241, [](S& s) { s.kmlOpacidadLinea = 100; }},
        {{{41246, "-1000"}, {41248, "1000"}},
         0,
         [](S& s) {
             s.kmlEscalaNormal = -1000;
             s.kmlEscalaResaltado = 1000;
         }},
        {{{41244, "pin.png"}, {41246, "1000.5"}}, 41246, [](S& s) { s.kmlIconoNormal = u"pin.png"; }},
        {{{41245, QString(300, 'i')}}, 0, [](S& s) { s.kmlIconoResaltado = QString(255, 'i'); }},
        // Each edit into its own setting, at an edge of its range.
        {{{41240, "1"},
          {41241, "20"},
          {41242, "3"},
          {41243, "4"},
          {41244, "a.png"},
          {41245, "b.png"},
          {41246, "-2.5"},
          {41247, "-360"},
          {41248, "3.25"},
          {41249, "360"}},
         0,
         [](S& s) {
             // The numbers again differ from each other, and the two icon names too, so that the
             // normal and highlighted variants cannot be swapped unnoticed.
             s.kmlOpacidadLinea = 1;
             s.kmlAnchoLinea = 20;
             s.kmlOpacidadNormal = 3;
             s.kmlOpacidadResaltado = 4;
             s.kmlIconoNormal = u"a.png";
             s.kmlIconoResaltado = u"b.png";
             s.kmlEscalaNormal = -2.5;
             s.kmlRumboNormal = -360;
             s.kmlEscalaResaltado = 3.25;
             s.kmlRumboResaltado = 360;
         }},
        {{{41241, "-1"}}, 41241},
        {{{41243, "256"}}, 41243},
        {{{41247, "360.5"}}, 41247},
        {{{41248, "-1000.5"}}, 41248},
        {{{41249, "-360.5"}}, 41249},
    };
    checkRanges(makeDialog<CConfigKmlFileOptionsDlg>, cases);
}

TEST(MapControlOptions, OkStoresEachValueInItsRangeUpToTheFirstOutside)
{
    // Ids do not give the storing order. The map provider list and the grid check box are stored
    // before the number that is refused in their rows, so those changes survive the refusal.
    const RangeCase cases[] = {
        {{{41240, "80.0"}}, 0, [](S& s) { s.latitudMapa = 80; }},
        {{{41131, "5"}, {41240, "80.5"}}, 41240, [](S& s) { s.proveedorMapa = 5; }},
        {{{41241, "-360"}}, 0, [](S& s) { s.longitudMapa = -360; }},
        {{{41201}, {41242, "21"}}, 41242, [](S& s) { s.verRejillaMapa = true; }},
        {{{41243, "0"}, {41244, "0"}, {41247, "0"}, {41245, "0"}, {41246, "0"}},
         0,
         [](S& s) {
             // One row covers the lower end of all five widths; the rows with 21 show that each
             // stops at 20.
             s.anchoRuta = s.anchoSeleccion = s.anchoCruz = s.anchoInterpoladas = s.anchoDirectoras = 0;
         }},
        {{{41243, "21"}}, 41243},
        {{{41244, "21"}}, 41244},
        {{{41247, "21"}}, 41247},
        {{{41245, "4"}, {41246, "5"}, {41247, "6"}, {41243, "7"}, {41244, "8"}, {41245, "21"}},
         41245,
         [](S& s) {
             // The widths are stored in the order 41243, 41244, 41247, 41245, 41246, whatever
             // order they are typed in. The last entry puts 21 into 41245, so 7, 8 and 6 are
             // stored and the 5 waiting in 41246 is not.
             s.anchoRuta = 7;
             s.anchoSeleccion = 8;
             s.anchoCruz = 6;
         }},
        {{{41246, "21"}}, 41246},
        // Each control into its own setting, at an edge of its range.
        {{{41131, "16"},
          {41240, "-80"},
          {41241, "360"},
          {41201},
          {41242, "20"},
          {41202},
          {41243, "20"},
          {41244, "1"},
          {41247, "2"},
          {41245, "4"},
          {41246, "5"}},
         0,
         [](S& s) {
             // The list setting is the index of the chosen item, so 16 needs a list of at least 17
             // items.
             s.proveedorMapa = 16;
             s.latitudMapa = -80;
             s.longitudMapa = 360;
             s.verRejillaMapa = true;
             s.zoomMapa = 20;
             s.verWayPoints = false;
             s.anchoRuta = 20;
             s.anchoSeleccion = 1;
             s.anchoCruz = 2;
             s.anchoInterpoladas = 4;
             s.anchoDirectoras = 5;
         }},
        {{{41131, "0"}, {41242, "0"}},
         0,
         [](S& s) {
             // Index 0 and zoom 0 are real values, not signs of a missing choice.
             s.proveedorMapa = 0;
             s.zoomMapa = 0;
         }},
        {{{41240, "-80.5"}}, 41240},
        {{{41241, "360.5"}}, 41241},
        {{{41242, "-1"}}, 41242},
    };
    checkRanges(makeDialog<CConfigMapControlDlg>, cases);
}

TEST(EditionModeOptions, OkStoresEachValueInItsRangeUpToTheFirstOutside)
{
    // The segment length in 41244 is stored first despite its higher id: 2.5 survives the refusal
    // of 41240. Both check boxes come before 41241, while 41243 comes after it, so its 1 is not
    // stored.
    const RangeCase cases[] = {
        {{{41244, "0.01"}}, 0, [](S& s) { s.edicionLongitudTramo = 0.01; }},
        {{{41244, "0.009"}}, 41244},
        {{{41244, "2.5"}, {41240, "21"}}, 41240, [](S& s) { s.edicionLongitudTramo = 2.5; }},
        {{{41201}, {41202}, {41243, "1"}, {41241, "21"}},
         41241,
         [](S& s) { s.edicionEtiquetaLongitud = s.edicionEtiquetaCota = false; }},
        // Each control into its own setting, at an edge of its range.
        {{{41244, "10000"}, {41240, "0"}, {41202}, {41241, "20"}, {41242, "0"}, {41243, "20"}},
         0,
         [](S& s) {
             // Just one of the two label boxes is clicked here, so a mix-up between them would
             // show; the row above clicks both.
             s.edicionLongitudTramo = 10000;
             s.edicionDistanciaSeleccion = 0;
             s.edicionEtiquetaCota = false;
             s.edicionAnchoRuta = 20;
             s.edicionAnchoArrastre = 0;
             s.edicionAnchoCruz = 20;
         }},
        {{{41244, "10000.5"}}, 41244},
        {{{41240, "-1"}}, 41240},
        {{{41242, "21"}}, 41242},
        {{{41243, "-1"}}, 41243},
    };
    checkRanges(makeDialog<CConfigureOptionsEditionModeDlg>, cases);
}

TEST(DTMOptions, OkStoresEachValueInItsRangeUpToTheFirstOutside)
{
    // An empty box is refused here, although the KML dialog accepts one, because it reads as 0 and
    // the minimum is 0.1.
    const RangeCase cases[] = {
        {{{41240, "0.1"}}, 0, [](S& s) { s.equidistancia = 0.1; }},
        {{{41240, "10000"}}, 0, [](S& s) { s.equidistancia = 10000; }},
        {{{41240, "0.09"}}, 41240},
        {{{41240, "10000.5"}}, 41240},
        {{{41240, "0"}}, 41240},
        {{{41240, ""}}, 41240},
        // What follows the number is left out.
        {{{41240, "12abc"}}, 0, [](S& s) { s.equidistancia = 12; }},
        // The source and the equidistance are kept after the refusal and Cancel.
        {{{41131, "2"}, {41240, "5"}, {41241, "0"}},
         41241,
         [](S& s) {
             s.formatoMDT = 2;
             s.equidistancia = 5;
         }},
        {{{41241, "1001"}}, 41241},
        {{{41243, "999"}}, 41243},
        {{{41243, "1000"}}, 0, [](S& s) { s.maximoPuntosMDT = 1000; }},
        {{{41243, "100000000"}}, 0, [](S& s) { s.maximoPuntosMDT = 100000000; }},
        {{{41243, "100000001"}}, 41243},
        {{{41242, "0"}}, 0, [](S& s) { s.sobreanchoMDT = 0; }},
        {{{41242, "10000.5"}}, 41242},
        // Each control into its own setting, at an edge of its range.
        {{{41131, "0"}, {41240, "2.5"}, {41241, "1000"}, {41242, "10000"}, {41243, "5000"}, {41201}},
         0,
         [](S& s) {
             // Index 0 is chosen here and 2 in an earlier row, so at least one of them has to
             // change the setting from its default.
             s.formatoMDT = 0;
             s.equidistancia = 2.5;
             s.cadaMaestra = 1000;
             s.sobreanchoMDT = 10000;
             s.maximoPuntosMDT = 5000;
             // A click flips the box from its default of false. The last row clicks it too but
             // expects no change, because 41242 is refused before the check box is stored;
             // cadaMaestra, stored earlier, keeps its 1.
             s.fijarMDT = true;
         }},
        {{{41241, "1"}, {41201}, {41242, "-0.5"}}, 41242, [](S& s) { s.cadaMaestra = 1; }},
    };
    checkRanges(makeDialog<CConfigDTMDlg>, cases);
}

} // namespace
