/*
 * Drives three option dialogs against one settings object and compares what they show, refuse and
 * store. A test prepares the settings, a scripted user function works the dialog during DoModal,
 * and the test then reads the results through references into the same object. The scripted UI
 * services play the error box and the colour chooser, so an expected dialog, error or colour call
 * has to be registered before the action that triggers it. Control ids are shared between the
 * dialogs but don't mean the same in each.
 */
#include "core/settings/CDefectoSendaro.h"
#include "terrain/ui/CCrearKMLCurvadoDlg.h"
#include "terrain/ui/CCrearKMLPuntosDlg.h"
#include "terrain/ui/CCrearKMLTriangulacionDlg.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/support/ScriptedUiServices.h"

#include <QLineEdit>

#include <memory>

using testing::Return;

namespace {

enum class Kind { Contours, Triangles, Points };

// The template id tells the scripted services which dialog to expect, so it has to match the class
// that run() creates for the same Kind.
constexpr int kContoursTemplate = 32746;
constexpr int kTrianglesTemplate = 32748;
constexpr int kPointsTemplate = 32750;

const QString kOpacityRefused = "The opacity may be between 0 and 255";
const QString kWidthRefused = "The width may be between 1 and 100";
// Negative scales are refused with this text too, as -0.5 and -2 would be, not just zero.
const QString kScaleRefused = "The scale can't be 0.000";

class KmzOptionDialogs : public testing::Test {
protected:
    /// Opens one of the dialogs on the settings and lets `user` work it; returns how it ended.
    int run(Kind kind, const std::function<void(Dialog&)>& user)
    {
        std::unique_ptr<OptionDialog> dialog;
        int templateId = 0;
        switch (kind) {
        case Kind::Contours:
            dialog = std::make_unique<CCrearKMLCurvadoDlg>(&settings);
            templateId = kContoursTemplate;
            break;
        case Kind::Triangles:
            dialog = std::make_unique<CCrearKMLTriangulacionDlg>(&settings);
            templateId = kTrianglesTemplate;
            break;
        case Kind::Points:
            dialog = std::make_unique<CCrearKMLPuntosDlg>(&settings);
            templateId = kPointsTemplate;
            break;
        }
        // The script has to be in place before DoModal starts the dialog. The user functions in
        // these tests end by pressing OK or Cancel, and that gives the return value.
        ui.expectDialog(templateId, user);
        return dialog->DoModal();
    }

    /// Types each text into its edit box and presses "Create file"; a refusal is answered and the dialog
    /// cancelled. Returns how it ended.
    int typeAndCreate(Kind kind, const std::vector<std::pair<int, QString>>& typed,
                      const QString& refusal = {})
    {
        // An empty refusal means the entries should be accepted, so no error is registered.
        if (!refusal.isEmpty())
            ui.expectError(refusal);
        return run(kind, [&](Dialog& dialog) {
            for (const auto& [id, text] : typed)
                typeInto(dialog, id, text);
            click(dialog, IDOK);
            // A refused entry leaves the dialog open after "Create file" and Cancel closes it, so
            // a refusal ends with IDCANCEL and an accepted entry with IDOK.
            if (dialog.isVisible())
                click(dialog, IDCANCEL);
        });
    }

    ScriptedUiServices ui;
    CDefectoSendaro settings;
    // These references point into settings and must stay declared after it, because members are
    // initialised in declaration order.
    _DEFECTOCREARKMLCURVADO& curvado = settings.crearKMLCurvado;
    _DEFECTOCREARKMLTRIANGULACION& triangulacion = settings.crearKMLTriangulacion;
    _DEFECTOCREARKMLPUNTOS& puntos = settings.crearKMLPuntos;
};

} // namespace

TEST_F(KmzOptionDialogs, ShowTheDefaults)
{
    // Under a locale with a decimal comma the boxes must still show a point, as in "0.700".
    const DecimalCommaLocale locale;
    const QString icon57 = "http://maps.google.com/mapfiles/kml/pal4/icon57.png";
    const QString icon49 = "http://maps.google.com/mapfiles/kml/pal4/icon49.png";
    // An id alone doesn't identify a field: 41245 holds an opacity for contours and triangles but
    // an icon address for points, and 41246 is a width for contours but a heading for points.
    const struct {
        Kind kind;
        QString picture, caption;
        std::vector<std::pair<int, QString>> texts;
    } cases[] = {
        {Kind::Contours,
         "kmz/contour-lines.png",
         "Create KMZ file with the contour lines",
         {{41242, "127"},
          {41245, "127"},
          {41243, "1"},
          {41246, "3"},
          {41252, "0.000"},
          {41250, "0.000"},
          {41247, "0.000"},
          {41249, "1.000"}}},
        {Kind::Triangles,
         "kmz/triangles.png",
         "Create KMZ file with the DTM",
         {{41242, "127"},
          {41245, "127"},
          {41243, "1"},
          {41252, "0.000"},
          {41250, "0.000"},
          {41247, "0.000"},
          {41249, "1.000"}}},
        {Kind::Points,
         "kmz/points.png",
         "Create KMZ file of the points cloud",
         {{41242, "127"},
          {41256, "255"},
          {41253, icon57},
          {41245, icon49},
          {41244, "0.700"},
          {41246, "0.000"},
          {41254, "1.000"},
          {41255, "0.000"},
          {41252, "0.000"},
          {41250, "0.000"},
          {41247, "0.000"},
          {41249, "1.000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.caption));
        // OK on untouched boxes has to end with IDOK, which shows that the defaults pass the
        // dialog's own range checks.
        EXPECT_EQ(run(c.kind,
                      [&](Dialog& dialog) {
                          EXPECT_EQ(dialog.windowTitle(), c.caption);
                          EXPECT_EQ(dialog.GetDlgItemText(IDOK), "Create file");
                          EXPECT_EQ(dialog.GetDlgItemText(IDCANCEL), "Cancel");
                          EXPECT_TRUE(dialog.windowIcon().isNull());
                          for (const auto& [id, text] : c.texts)
                              EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
                          // The picture is kept for viewing; the test checks just that it could be
                          // saved.
                          EXPECT_TRUE(dialog.grab().save(artefactPath(c.picture)));
                          click(dialog, IDOK);
                      }),
                  IDOK);
    }
    // OK has written the boxes back by now, so 0.7 has to survive being shown as "0.700" and read
    // again under the comma locale.
    EXPECT_EQ(curvado.opacidadNormal, 127);
    EXPECT_EQ(puntos.escalaNormal, 0.7);
    EXPECT_EQ(puntos.iconoNormal.toQString(), icon57);
}

TEST_F(KmzOptionDialogs, ShowTheirChecksAndTheRowsTheyEnable)
{
    // Opposite values in the two flags show that each check box follows its own field.
    curvado.describirNormal = true;
    curvado.describirDirectora = false;
    // The field is a number, and a value other than 1 must count as checked too, although a click
    // stores 1.
    puntos.usarColorNormal = 5;
    run(Kind::Contours, [](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(41201));
        EXPECT_FALSE(dialog.IsDlgButtonChecked(41202));
        EXPECT_TRUE(dialog.IsDlgButtonChecked(41203));
        click(dialog, IDCANCEL);
    });
    run(Kind::Points, [](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(41204));
        EXPECT_FALSE(dialog.IsDlgButtonChecked(41205));
        for (const int id : {41307, 41320, 41242})
            EXPECT_TRUE(dialog.control(id).isEnabled()) << id;
        // The second row stays disabled because usarColorResaltado still has its default of 0.
        for (const int id : {41308, 41321, 41256})
            EXPECT_FALSE(dialog.control(id).isEnabled()) << id;
        EXPECT_TRUE(dialog.grab().save(artefactPath("kmz/points-one-colour.png")));
        click(dialog, IDCANCEL);
    });
}

TEST_F(KmzOptionDialogs, ARefusedOpacityKeepsItsOldValueAfterCancel)
{
    // The title of the error box is translated as well as its message, so both need an entry for
    // the expected box to match.
    const LoadedLanguage language{{kOpacityRefused, "La opacidad debe estar entre 0 y 255"},
                                  {"Error!", "¡Error!"}};
    ui.expectError("La opacidad debe estar entre 0 y 255", "¡Error!");
    // 90 differs from the default 127 and from the typed 256, so the value found at the end can't
    // be mistaken for either.
    curvado.opacidadNormal = 90;

    EXPECT_EQ(run(Kind::Contours,
                  [](Dialog& dialog) {
                      typeInto(dialog, 41252, "-12.5");
                      typeInto(dialog, 41242, "256");
                      click(dialog, 41201);
                      click(dialog, IDOK);
                      // After a refusal the dialog stays open with the offending box focused and
                      // its text selected, ready to be typed over.
                      EXPECT_TRUE(dialog.isVisible());
                      EXPECT_TRUE(dialog.control(41242).hasFocus());
                      EXPECT_EQ(dialog.control<QLineEdit>(41242).selectedText(), "256");
                      click(dialog, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(curvado.opacidadNormal, 90);
    // Values without a check were stored as they were read.
    EXPECT_EQ(curvado.sumaX, -12.5);
    EXPECT_TRUE(curvado.describirNormal);
}

// Cases with two bad entries pin the order of the checks. Contours with 101 in 41246 and -1 in
// 41245 must complain about the opacity, and a scale of -2 with a width of 0 about the width.
// Triangles with 101 in 41243 and 256 in 41245 must complain about the width.
TEST_F(KmzOptionDialogs, RefuseOutOfRangeNumbersInTheirOrder)
{
    // The settings carry over from case to case. The refused opacity of -1 must therefore not be
    // kept, or the next contours case would be refused for its opacity instead of its scale.
    const struct {
        Kind kind;
        // Text that isn't a number reads as 0, so "x" is accepted as an opacity of 0 while "abc"
        // is refused as a scale.
        std::vector<std::pair<int, QString>> typed;
        QString refusal; ///< Empty when accepted.
    } cases[] = {
        {Kind::Contours, {{41243, "0"}}, kWidthRefused},
        {Kind::Contours, {{41243, "101"}}, kWidthRefused},
        {Kind::Contours, {{41246, "101"}, {41245, "-1"}}, kOpacityRefused},
        {Kind::Contours, {{41249, "0"}}, kScaleRefused},
        {Kind::Contours, {{41249, "-2"}, {41246, "0"}}, kWidthRefused},
        {Kind::Triangles, {{41245, "256"}}, kOpacityRefused},
        {Kind::Triangles, {{41243, "101"}, {41245, "256"}}, kWidthRefused},
        {Kind::Triangles, {{41249, "0.0"}}, kScaleRefused},
        {Kind::Points, {{41244, "0"}}, kScaleRefused},
        {Kind::Points, {{41254, "-0.5"}}, kScaleRefused},
        {Kind::Points, {{41249, "abc"}}, kScaleRefused},
        {Kind::Contours, {{41243, "100"}, {41246, "1"}, {41242, "x"}, {41249, "0.001"}}, {}},
        {Kind::Triangles, {{41243, "100"}, {41242, "0"}, {41245, "255"}}, {}},
        {Kind::Points, {{41244, "0.01"}, {41254, "25"}, {41249, "1e3"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.typed.front().second));
        EXPECT_EQ(typeAndCreate(c.kind, c.typed, c.refusal), c.refusal.isEmpty() ? IDOK : IDCANCEL);
    }
    // These values come from the accepted cases at the end of the table. The limits 100 and 255
    // are themselves allowed, and "1e3" reads as 1000.
    EXPECT_EQ(curvado.anchoNormal, 100);
    EXPECT_EQ(curvado.opacidadNormal, 0);
    EXPECT_EQ(curvado.escalaZ, 0.001);
    EXPECT_EQ(triangulacion.opacidadRelleno, 255);
    EXPECT_EQ(puntos.escalaResaltado, 25.0);
    EXPECT_EQ(puntos.escalaZ, 1000.0);
}

// Both colour checks are off by default, which disables the opacity boxes, yet OK still
// range-checks the numbers they hold.
TEST_F(KmzOptionDialogs, BothOpacitiesOfThePointsAreCheckedWhileTheirRowsAreDisabled)
{
    // One value of each pair is in range, so both checks are reached: in the second pair 127
    // passes and 256 is refused.
    const std::pair<std::int32_t, std::int32_t> stored[] = {{-1, 255}, {127, 256}};
    for (const auto& [normal, highlighted] : stored) {
        puntos.opacidadNormal = normal;
        puntos.opacidadResaltado = highlighted;
        ui.expectError(kOpacityRefused);
        run(Kind::Points, [](Dialog& dialog) {
            EXPECT_FALSE(dialog.control(41242).isEnabled());
            EXPECT_FALSE(dialog.control(41256).isEnabled());
            click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            click(dialog, IDCANCEL);
        });
        EXPECT_EQ(puntos.opacidadNormal, normal);
        EXPECT_EQ(puntos.opacidadResaltado, highlighted);
    }
}

TEST_F(KmzOptionDialogs, ColoursAndColourChecksAreStoredAtOnce)
{
    // The chooser is opened with the stored colour, so the expected arguments are also the default
    // colours.
    EXPECT_CALL(ui, chooseColor(0xFF0000)).WillOnce(Return(0x123456));
    // An empty result means the chooser was cancelled, and colorResaltado must stay at 0x0000FF.
    EXPECT_CALL(ui, chooseColor(0x0000FF)).WillOnce(Return(std::nullopt));
    run(Kind::Points, [this](Dialog& dialog) {
        // The row starts disabled, yet the clicks on 41320 and 41321 must still bring up the
        // chooser, as the two expected calls require.
        ASSERT_FALSE(dialog.control(41320).isEnabled());
        click(dialog, 41320);
        click(dialog, 41321);

        click(dialog, 41205);
        // Read while the dialog is still open, so the value can't have come from OK. Cancel
        // doesn't take it back either.
        EXPECT_EQ(puntos.usarColorResaltado, 1);
        EXPECT_TRUE(dialog.control(41256).isEnabled());
        EXPECT_TRUE(dialog.control(41308).isEnabled());
        EXPECT_TRUE(dialog.control(41321).isEnabled());
        click(dialog, IDCANCEL);
    });
    EXPECT_EQ(puntos.colorNormal, 0x123456u);
    EXPECT_EQ(puntos.colorResaltado, 0x0000FFu);
    EXPECT_EQ(puntos.usarColorNormal, 0);
    EXPECT_EQ(puntos.usarColorResaltado, 1);

    EXPECT_CALL(ui, chooseColor(0xACF4F9)).WillOnce(Return(0x654321));
    run(Kind::Triangles, [](Dialog& dialog) {
        click(dialog, 41318);
        click(dialog, IDCANCEL);
    });
    EXPECT_EQ(triangulacion.colorRelleno, 0x654321u);
    EXPECT_EQ(triangulacion.colorLinea, 0xFAF5C0u);

    // Button 41321 set colorResaltado in the points dialog; for contours it sets colorDirectora.
    EXPECT_CALL(ui, chooseColor(0x004080)).WillOnce(Return(0x000001));
    run(Kind::Contours, [](Dialog& dialog) {
        click(dialog, 41321);
        click(dialog, IDCANCEL);
    });
    EXPECT_EQ(curvado.colorDirectora, 0x000001u);
}

TEST_F(KmzOptionDialogs, OffsetsHeadingsAndIconsTakeAnyValue)
{
    // These fields have no range check. A heading of -720.5 is kept as typed and isn't brought
    // into 0 to 360.
    EXPECT_EQ(typeAndCreate(Kind::Points, {{41252, "-12.5"},
                                           {41250, "-1e3"},
                                           {41247, "-0.25"},
                                           {41246, "-45"},
                                           {41255, "-720.5"},
                                           {41253, QString(300, 'i')},
                                           {41245, "C:\\iconos\\ñ.png"}}),
              IDOK);
    EXPECT_EQ(puntos.sumaX, -12.5);
    EXPECT_EQ(puntos.sumaY, -1000.0);
    EXPECT_EQ(puntos.sumaZ, -0.25);
    EXPECT_EQ(puntos.rumboNormal, -45.0);
    EXPECT_EQ(puntos.rumboResaltado, -720.5);
    // The 300 typed characters are cut to 254 without a refusal, so the dialog still ends with
    // IDOK.
    EXPECT_EQ(puntos.iconoNormal.toQString(), QString(254, 'i'));
    EXPECT_EQ(puntos.iconoResaltado.toQString(), "C:\\iconos\\ñ.png");

    // The boxes show three decimals, but a typed fourth one is stored unrounded.
    EXPECT_EQ(typeAndCreate(Kind::Triangles, {{41252, "-1"}, {41250, "-2"}, {41247, "-3.0005"}}), IDOK);
    EXPECT_EQ(triangulacion.sumaZ, -3.0005);
}

TEST_F(KmzOptionDialogs, AreTranslated)
{
    // The entries are keyed by the English texts and have to be loaded before run() creates the
    // dialog.
    const LoadedLanguage language{{"Create KMZ file with the DTM", "Crear fichero KMZ con el MDT"},
                                  {"Create file", "Crear fichero"},
                                  {"Sum X", "Sumar X"},
                                  {"Triangles", "Triángulos"},
                                  {"Write description for the triangles", "Escribir la descripción"}};
    run(Kind::Triangles, [](Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Crear fichero KMZ con el MDT");
        EXPECT_EQ(dialog.GetDlgItemText(IDOK), "Crear fichero");
        EXPECT_EQ(dialog.GetDlgItemText(41313), "Sumar X");
        EXPECT_EQ(dialog.GetDlgItemText(41308), "Triángulos");
        EXPECT_EQ(dialog.GetDlgItemText(41201), "Escribir la descripción");
        click(dialog, IDCANCEL);
    });
}
