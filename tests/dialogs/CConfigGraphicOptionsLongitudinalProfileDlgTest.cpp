/*
 * Drives the longitudinal profile options dialog as a user would and checks what ends up in the
 * settings object behind it. Each test prepares the settings, scripts the user's actions as a
 * callback, lets the modal dialog run that callback, and then reads the settings back. The dialog
 * works on the fixture's own settings through a pointer, so changes outlive the dialog. Fields are
 * stored on OK, while colours and the maximum scale box are stored at once and survive Cancel.
 */
#include "dialogs/CConfigGraphicOptionsLongitudinalProfileDlg.h"

#include "core/settings/CDefectoSendaro.h"
#include "core/ui/ProgramIcon.h"
#include "platform/base/NumberText.h"
#include "tests/support/ScriptedUiServices.h"

#include <QLineEdit>
#include <QTest>

using testing::Return;

namespace {

// Names without a number count on from the last one given, so kMaximumScale is 41205 and
// kWayPointWidth 41246. A name inserted in the middle would shift those after it, up to the next
// given number, onto other controls.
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
    kVerticalScaleLabel = 41316,
};

class ProfileOptionsTest : public testing::Test {
protected:
    // Starts with the maximum scale off, because the box disables the vertical scale field that
    // several tests type into.
    ProfileOptionsTest() { dft.perfilEscalaMaxima = false; }

    // The callback is registered before DoModal(), which does not return until the dialog is
    // closed. So `user` has to end with OK, Cancel or an action that closes it.
    int run(const std::function<void(Dialog&)>& user)
    {
        CConfigGraphicOptionsLongitudinalProfileDlg dialog(&dft);
        ui.expectDialog(18324, user);
        return dialog.DoModal();
    }

    /// Types into one field and presses OK; a refusal is answered, and the dialog cancelled.
    int typeAndAccept(int id, const QString& text, bool refused)
    {
        // The expected message has to be registered before the dialog runs, since it appears
        // during the click on OK.
        if (refused)
            ui.expectError("Value invalid...");
        return run([&](Dialog& dialog) {
            typeInto(dialog, id, text);
            click(dialog, IDOK);
            if (!refused)
                return;
            // After a refusal the dialog stays open with the focus in the faulty field and its
            // whole text selected, ready to be overtyped. Cancel is then what ends DoModal(), so a
            // refused value gives IDCANCEL.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.control(id).hasFocus()) << id;
            EXPECT_EQ(dialog.control<QLineEdit>(id).selectedText(), text);
            click(dialog, IDCANCEL);
        });
    }

    ScriptedUiServices ui;
    CDefectoSendaro dft;
};

TEST_F(ProfileOptionsTest, ShowsTheSettings)
{
    registerProgramIcon(true);
    // These four are set by the test; the other values expected below are those a new settings
    // object starts with.
    dft.perfilEscalaVertical = 2.5;
    dft.perfilAnchoGPS = 3;
    dft.perfilTextosY = false;
    dft.perfilPasoRejillaHorizontal = 12.25;

    run([](Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Graphic options of longitudinal profile ");
        EXPECT_FALSE(dialog.windowIcon().isNull());
        // Scale and steps are shown with three decimals, widths as whole numbers: 2.5 reads
        // "2.500", but 3 reads "3".
        const std::pair<int, QString> texts[] = {
            {kVerticalScale, "2.500"},       {kProfileWidth, "3"},   {kWayPointWidth, "1"},
            {kTextStepX, "500.000"},         {kTextStepY, "50.000"}, {kVerticalGridStep, "1000.000"},
            {kHorizontalGridStep, "12.250"},
        };
        for (const auto& [id, text] : texts)
            EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
        const std::pair<int, bool> checks[] = {{kMaximumScale, false},
                                               {kTextsX, true},
                                               {kTextsY, false},
                                               {kVerticalGrid, true},
                                               {kHorizontalGrid, true}};
        for (const auto& [id, checked] : checks)
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), checked) << id;
        EXPECT_TRUE(dialog.control(kVerticalScale).isEnabled());
        EXPECT_TRUE(dialog.grab().save(artefactPath("profile/options-dialog.png")));
        click(dialog, IDCANCEL);
    });
    registerProgramIcon(false);
}

TEST_F(ProfileOptionsTest, OkStoresEveryFieldInItsSetting)
{
    const int answer = run([](Dialog& dialog) {
        // Several values sit at the edge of what is accepted: 20 for the profile width, where 21
        // is refused in another test, and 0 for the way point width.
        const std::pair<int, QString> typed[] = {
            {kVerticalScale, "7.5"},
            {kProfileWidth, "20"},
            {kWayPointWidth, "0"},
            {kTextStepX, "250"},
            {kTextStepY, "25.5"},
            {kVerticalGridStep, "0.001"},
            {kHorizontalGridStep, "1000000"},
        };
        for (const auto& [id, text] : typed)
            typeInto(dialog, id, text);
        // One box of each pair is switched off and its neighbour left on, so two settings stored
        // in each other's place would show.
        for (const int id : {kTextsX, kVerticalGrid})
            click(dialog, id);
        click(dialog, IDOK);
    });

    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dft.perfilEscalaVertical, 7.5);
    EXPECT_EQ(dft.perfilAnchoGPS, 20);
    EXPECT_EQ(dft.perfilAnchoWayPoints, 0);
    EXPECT_EQ(dft.perfilIntervaloTextosX, 250.0);
    EXPECT_EQ(dft.perfilIntervaloTextosY, 25.5);
    EXPECT_EQ(dft.perfilPasoRejillaVertical, 0.001);
    EXPECT_EQ(dft.perfilPasoRejillaHorizontal, 1000000.0);
    EXPECT_FALSE(dft.perfilTextosX);
    EXPECT_TRUE(dft.perfilTextosY);
    EXPECT_FALSE(dft.perfilRejillaVertical);
    EXPECT_TRUE(dft.perfilRejillaHorizontal);
    // The model curve's colour and width and the marker are not the dialog's.
    EXPECT_EQ(dft.perfilAnchoMDT, 2);
    EXPECT_EQ(dft.perfilRadioMarca, 4);
}

TEST_F(ProfileOptionsTest, TheVerticalScaleRunsFromAThousandthToTenThousand)
{
    // Both ends belong to the range: 0.001 and 10000 are taken, 0.0009 and 10001 are not.
    const struct {
        QString typed;
        bool refused;
    } cases[] = {{"0.001", false}, {"10000", false}, {"0.0009", true}, {"10001", true}, {"abc", true}};
    for (const auto& c : cases) {
        // Set anew each round; otherwise the 10000 accepted in the second case would still be
        // there when the third is refused.
        dft.perfilEscalaVertical = 2.0;
        EXPECT_EQ(typeAndAccept(kVerticalScale, c.typed, c.refused), c.refused ? IDCANCEL : IDOK)
            << qPrintable(c.typed);
        // The conditional evaluates one branch only, so value() is not asked of "abc".
        EXPECT_EQ(dft.perfilEscalaVertical, c.refused ? 2.0 : parseDouble(c.typed).value())
            << qPrintable(c.typed);
    }
}

TEST_F(ProfileOptionsTest, ARefusedValueKeepsWhatWasStoredBeforeIt)
{
    ui.expectError("Value invalid...");
    run([](Dialog& dialog) {
        // The typing order differs from the storing order. On OK the scale 3.5 is stored, then the
        // profile width 21 is refused and storing stops there, so the way point width keeps 1
        // although 5 was typed before the 21. Cancel does not take the 3.5 back.
        typeInto(dialog, kVerticalScale, "3.5");
        typeInto(dialog, kWayPointWidth, "5");
        typeInto(dialog, kProfileWidth, "21");
        click(dialog, IDOK);
        EXPECT_TRUE(dialog.control(kProfileWidth).hasFocus());
        click(dialog, IDCANCEL);
    });
    EXPECT_EQ(dft.perfilEscalaVertical, 3.5);
    EXPECT_EQ(dft.perfilAnchoGPS, 2);
    EXPECT_EQ(dft.perfilAnchoWayPoints, 1);

    // An empty step reads as 0.
    EXPECT_EQ(typeAndAccept(kTextStepY, "", true), IDCANCEL);
    EXPECT_EQ(dft.perfilIntervaloTextosY, 50.0);
}

TEST_F(ProfileOptionsTest, AColourPickedInASwatchIsKeptAfterCancel)
{
    const struct {
        int id;
        // A pointer to member lets one loop read and check a different setting for each swatch.
        RgbValue CDefectoSendaro::*setting;
    } swatches[] = {
        {41307, &CDefectoSendaro::perfilColorTextoEjes}, {41308, &CDefectoSendaro::perfilColorRejilla},
        {41328, &CDefectoSendaro::perfilColorFondo},     {41330, &CDefectoSendaro::perfilColorTexto},
        {41319, &CDefectoSendaro::perfilColorGPS},       {41325, &CDefectoSendaro::perfilColorWayPoints},
    };
    for (const auto& swatch : swatches) {
        const RgbValue before = dft.*swatch.setting;
        // Adding the id gives each swatch a colour of its own: 41307 is 0xA15B, so the first one
        // gets 0x10C18B.
        const RgbValue picked = 0x102030 + static_cast<RgbValue>(swatch.id);
        // The colour chooser has to be offered the colour currently in the setting.
        EXPECT_CALL(ui, chooseColor(before)).WillOnce(Return(picked));
        const int answer = run([&](Dialog& dialog) {
            // QRect::bottomRight() is the last pixel inside the rectangle, so this point lies one
            // pixel beyond it in both directions. A click there must still count as a click on the
            // swatch.
            clickAt(dialog, dialog.control(swatch.id).geometry().bottomRight() + QPoint(1, 1));
            click(dialog, IDCANCEL);
        });
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(dft.*swatch.setting, picked) << swatch.id;
    }
}

TEST_F(ProfileOptionsTest, TheMaximumScaleBoxIsStoredAtOnceAndSwitchesTheVerticalScale)
{
    run([this](Dialog& dialog) {
        // Three clicks take the setting from false to true, false and true again. Both directions
        // are checked while the dialog is open, and the last state must survive Cancel.
        click(dialog, kMaximumScale);
        EXPECT_TRUE(dft.perfilEscalaMaxima);
        EXPECT_FALSE(dialog.control(kVerticalScale).isEnabled());
        EXPECT_FALSE(dialog.control(kVerticalScaleLabel).isEnabled());
        click(dialog, kMaximumScale);
        EXPECT_FALSE(dft.perfilEscalaMaxima);
        EXPECT_TRUE(dialog.control(kVerticalScale).isEnabled());
        EXPECT_TRUE(dialog.control(kVerticalScaleLabel).isEnabled());
        click(dialog, kMaximumScale);
        click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(dft.perfilEscalaMaxima);
}

} // namespace
