/*
 * Clicks the colour swatches of four settings dialogs and checks the painted pixels as well as the
 * stored settings. The colour chooser is a mock that must be offered the current colour and then
 * returns a fixed one or none. Pixels come from grabbing the dialog anew for each check, so a
 * control that is not repainted after a pick is noticed. Picks are stored at once, and Cancel does
 * not undo them.
 */
#include "dialogs/CConfigKmlFileOptionsDlg.h"
#include "dialogs/CConfigMapControlDlg.h"
#include "dialogs/CConfigProgramOptionsDlg.h"
#include "dialogs/CConfigureOptionsEditionModeDlg.h"
#include "tests/dialogs/SettingsDialogFixture.h"

#include <QFont>

using testing::Return;

namespace {

using S = StoredSettings;

// The three bytes differ, so a colour drawn with two channels swapped would not match.
constexpr RgbValue kPicked = 0x302010;

// Brings a stored colour into the form that QImage::pixel() returns, so that the two can be
// compared directly.
QRgb pixelOf(RgbValue color)
{
    return toQColor(color).rgb();
}

/// The colour of the window at a point of a control, in the control's coordinates.
QRgb pixelAt(Dialog& dialog, int id, QPoint point)
{
    // The grab covers the whole dialog, so the point has to be mapped from the control to the
    // dialog first.
    const QWidget& control = dialog.control(id);
    return dialog.grab().toImage().pixel(control.mapTo(&dialog, point));
}

TEST(SettingsDialogs, EachSwatchPicksTheColourOfItsOwnSettingAtOnceAndKeepsItAfterCancel)
{
    using Setting = RgbValue& (*)(S&);
    // The setting is reached through a function and not a pointer to member, because some settings
    // are elements of the array coloresRuta, and a pointer to member cannot name a single element.
    // The returned reference serves both to write the expected colour and to read the current one.
    const struct {
        MakeDialog make;
        int swatch;
        Setting setting;
    } cases[] = {
        {makeDialog<CConfigProgramOptionsDlg>, 41323, [](S& s) -> RgbValue& { return s.colorFondoEstado; }},
        {makeDialog<CConfigProgramOptionsDlg>, 41324, [](S& s) -> RgbValue& { return s.colorTextoEstado; }},
        {makeDialog<CConfigProgramOptionsDlg>, 41326,
         [](S& s) -> RgbValue& { return s.colorFondoCoordenadas; }},
        {makeDialog<CConfigProgramOptionsDlg>, 41327,
         [](S& s) -> RgbValue& { return s.colorTextoCoordenadas; }},
        {makeDialog<CConfigKmlFileOptionsDlg>, 41316, [](S& s) -> RgbValue& { return s.kmlColorLinea; }},
        {makeDialog<CConfigKmlFileOptionsDlg>, 41306, [](S& s) -> RgbValue& { return s.kmlColorNormal; }},
        {makeDialog<CConfigKmlFileOptionsDlg>, 41307, [](S& s) -> RgbValue& { return s.kmlColorResaltado; }},
        {makeDialog<CConfigMapControlDlg>, 41306, [](S& s) -> RgbValue& { return s.coloresRuta[0]; }},
        {makeDialog<CConfigMapControlDlg>, 41333, [](S& s) -> RgbValue& { return s.coloresRuta[1]; }},
        {makeDialog<CConfigMapControlDlg>, 41335, [](S& s) -> RgbValue& { return s.coloresRuta[2]; }},
        {makeDialog<CConfigMapControlDlg>, 41336, [](S& s) -> RgbValue& { return s.coloresRuta[3]; }},
        {makeDialog<CConfigMapControlDlg>, 41337, [](S& s) -> RgbValue& { return s.coloresRuta[4]; }},
        {makeDialog<CConfigMapControlDlg>, 41338, [](S& s) -> RgbValue& { return s.coloresRuta[5]; }},
        {makeDialog<CConfigMapControlDlg>, 41307, [](S& s) -> RgbValue& { return s.colorSeleccion; }},
        {makeDialog<CConfigMapControlDlg>, 41332, [](S& s) -> RgbValue& { return s.colorCruz; }},
        {makeDialog<CConfigMapControlDlg>, 41323, [](S& s) -> RgbValue& { return s.colorInterpoladas; }},
        {makeDialog<CConfigMapControlDlg>, 41327, [](S& s) -> RgbValue& { return s.colorDirectoras; }},
        {makeDialog<CConfigureOptionsEditionModeDlg>, 41306,
         [](S& s) -> RgbValue& { return s.edicionColorRuta; }},
        {makeDialog<CConfigureOptionsEditionModeDlg>, 41307,
         [](S& s) -> RgbValue& { return s.edicionColorArrastre; }},
        {makeDialog<CConfigureOptionsEditionModeDlg>, 41308,
         [](S& s) -> RgbValue& { return s.edicionColorCruz; }},
    };
    for (const auto& c : cases) {
        ScriptedUiServices ui;
        S settings, expected;
        SCOPED_TRACE(testing::Message() << "swatch " << c.swatch);
        // One field alone is changed in the expected settings, so a swatch that writes to a
        // neighbour, or to two fields, fails the byte comparison.
        c.setting(expected) = kPicked;

        runDialog(c.make, settings, ui, [&](Dialog& dialog) {
            // Swatch ids repeat between dialogs, 41306 in three of them, so the trace needs the
            // dialog's id as well.
            SCOPED_TRACE(testing::Message() << "dialog " << dialog.templateId());
            const QPoint middle = dialog.control(c.swatch).rect().center();
            EXPECT_EQ(pixelAt(dialog, c.swatch, middle), pixelOf(c.setting(settings)));
            // The argument is read before the click, so the chooser must be opened with the colour
            // the setting has at that moment.
            EXPECT_CALL(ui, chooseColor(c.setting(settings))).WillOnce(Return(kPicked));
            click(dialog, c.swatch);
            // This holds before Cancel, and the same check after the dialog has closed shows that
            // Cancel left it so.
            EXPECT_TRUE(sameBytes(storedBytes(settings), storedBytes(expected)));
            EXPECT_EQ(pixelAt(dialog, c.swatch, middle), pixelOf(kPicked));
            click(dialog, IDCANCEL);
        });
        EXPECT_TRUE(sameBytes(storedBytes(settings), storedBytes(expected)));
    }
}

TEST(ProgramOptions, TheSamplesShowTheColoursOfTheLinesAsTheyArePicked)
{
    ScriptedUiServices ui;
    S settings;
    // Four different colours, so that each one found in a sample can be traced to a single
    // setting.
    settings.colorFondoEstado = 0x00FFFF;
    settings.colorTextoEstado = 0x000080;
    settings.colorFondoCoordenadas = 0x202020;
    settings.colorTextoCoordenadas = 0x00FF00;

    /// Whether some pixel of the sample is of the colour: the text is thin, so no one point is sure to be.
    const auto shows = [](Dialog& dialog, int sample, RgbValue color) {
        const QWidget& control = dialog.control(sample);
        // An empty QPoint is the control's top left corner, which gives the sample's rectangle in
        // dialog coordinates.
        const QImage image = dialog.grab(QRect(control.mapTo(&dialog, QPoint()), control.size())).toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The match is exact, so blended pixels at the edges of the letters do not count.
                // One pixel in the pure text colour is enough.
                if (image.pixel(x, y) == pixelOf(color))
                    return true;
            }
        }
        return false;
    };
    // A point just inside the corner, where the text is not expected to reach.
    const auto background = [](Dialog& dialog, int sample) { return pixelAt(dialog, sample, {1, 1}); };

    runDialog(makeDialog<CConfigProgramOptionsDlg>, settings, ui, [&](Dialog& dialog) {
        // 41325 shows the status line colours and 41328 those of the coordinates; both use the
        // same bold font, 10 pixels high.
        for (const int sample : {41325, 41328}) {
            const QFont font = dialog.control(sample).font();
            EXPECT_EQ(std::tuple(font.pixelSize(), font.bold(), font.italic()), std::tuple(10, true, false));
        }
        EXPECT_EQ(dialog.GetDlgItemText(41325), "Sample text...");
        EXPECT_EQ(dialog.GetDlgItemText(41328), "40.235, -3.256 (z14)");
        EXPECT_EQ(background(dialog, 41325), pixelOf(0x00FFFF));
        EXPECT_TRUE(shows(dialog, 41325, 0x000080));
        EXPECT_EQ(background(dialog, 41328), pixelOf(0x202020));
        EXPECT_TRUE(shows(dialog, 41328, 0x00FF00));
        dialog.grab().save(artefactPath("settings-dialogs/program-options-samples-before.png"));

        EXPECT_CALL(ui, chooseColor(0x00FFFF)).WillOnce(Return(0x4080C0));
        click(dialog, 41323);
        EXPECT_EQ(background(dialog, 41325), pixelOf(0x4080C0));
        // Picking the background must leave the text colour as it was.
        EXPECT_TRUE(shows(dialog, 41325, 0x000080));
        EXPECT_CALL(ui, chooseColor(0x000080)).WillOnce(Return(0xFFFFFF));
        click(dialog, 41324);
        EXPECT_TRUE(shows(dialog, 41325, 0xFFFFFF));
        // The old text colour has to be gone completely, which rules out new text painted over the
        // old.
        EXPECT_FALSE(shows(dialog, 41325, 0x000080));

        EXPECT_CALL(ui, chooseColor(0x202020)).WillOnce(Return(0x0000FF));
        click(dialog, 41326);
        // No value means that the chooser was closed without a pick, so the text must stay
        // 0x00FF00.
        EXPECT_CALL(ui, chooseColor(0x00FF00)).WillOnce(Return(std::nullopt));
        click(dialog, 41327);
        EXPECT_EQ(background(dialog, 41328), pixelOf(0x0000FF));
        EXPECT_TRUE(shows(dialog, 41328, 0x00FF00));
        // The picks for the coordinates must not reach the other sample.
        EXPECT_EQ(background(dialog, 41325), pixelOf(0x4080C0));
        dialog.grab().save(artefactPath("settings-dialogs/program-options-samples-after.png"));
        click(dialog, IDCANCEL);
    });

    // Three settings hold their picks after Cancel, and the fourth keeps its first value because
    // its choice was declined.
    EXPECT_EQ(std::tuple(settings.colorFondoEstado, settings.colorTextoEstado, settings.colorFondoCoordenadas,
                         settings.colorTextoCoordenadas),
              std::tuple(0x4080C0u, 0xFFFFFFu, 0x0000FFu, 0x00FF00u));
}

} // namespace
