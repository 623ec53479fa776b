/*
 * Drives the eight drawing option dialogs with scripted clicks and typing, and checks what each
 * leaves in the shared settings record. Tables pair control numbers with pointers to settings
 * members, so one test body serves several dialogs. A dialog is built on the fixture's settings,
 * its script is registered with the scripted services, and then it runs modally. Checks, colours
 * and the layer buttons write to the settings at once and survive Cancel, whereas typed boxes are
 * stored on OK, in a fixed order that stops at the first refused value.
 */
#include "cad/CCadDibujarImagenMapaDlg.h"
#include "cad/CCadDibujarRutasDlg.h"
#include "cad/CCadDibujarRutasXYZDlg.h"
#include "cad/CCadDibujarWayPointsDlg.h"
#include "cad/CCadMDTDibujarCaras3DDlg.h"
#include "cad/CCadMDTDibujarCurvasDlg.h"
#include "cad/CCadMDTDibujarPuntosDlg.h"
#include "cad/CCadMDTDibujarTriangulosDlg.h"
#include "cad/CSeleccionarCapa.h"
#include "cad/CSeleccionarColorDlg.h"
#include "core/settings/CDefectoSendaro.h"
#include "core/ui/CCuadroColor.h"
#include "core/ui/ProgramIcon.h"
#include "platform/win/SortedListBox.h"
#include "tests/support/HostTest.h"
#include "tests/support/ScriptedUiServices.h"

#include <QLineEdit>
#include <QTest>

using testing::Return;

namespace {

using Text = SettingText StoredSettings::*;
using Real = double StoredSettings::*;
using Flag = bool StoredSettings::*;
using Index = ColourIndex StoredSettings::*;

// Lets a table name a dialog without knowing its class: the number matches the dialog to its
// script, and the factory builds a new one for each run.
struct Kind {
    const char* name;
    int id;
    std::function<std::unique_ptr<Dialog>(CDefectoSendaro*)> make;
};

template <class D>
Kind kind(const char* name)
{
    // Works for a dialog class that has a static IDD and a constructor taking the settings
    // pointer. The dialog works on that very record, so tests see its changes while it is still
    // open.
    return {name, D::IDD, [](CDefectoSendaro* settings) { return std::make_unique<D>(settings); }};
}

const Kind kMapPicture = kind<CCadDibujarImagenMapaDlg>("map-picture");
const Kind kTrails = kind<CCadDibujarRutasDlg>("trails");
const Kind kTrailsUtm = kind<CCadDibujarRutasXYZDlg>("trails-utm");
const Kind kWayPoints = kind<CCadDibujarWayPointsDlg>("way-points");
const Kind kFaces = kind<CCadMDTDibujarCaras3DDlg>("terrain-faces");
const Kind kContours = kind<CCadMDTDibujarCurvasDlg>("terrain-contours");
const Kind kPoints = kind<CCadMDTDibujarPuntosDlg>("terrain-points");
const Kind kEdges = kind<CCadMDTDibujarTriangulosDlg>("terrain-edges");

/// Every layer box with its "Layer..." button.
const struct LayerBox {
    // A reference and not a copy, because the layer test tells the map picture dialog from the
    // others by comparing addresses.
    const Kind& dialog;
    int box;
    int button;
    // A pointer to a member, applied to the fixture's record with settings.*setting, so the table
    // itself holds no text.
    Text setting;
} kLayerBoxes[] = {
    {kMapPicture, 41240, 41150, &StoredSettings::cadMapaCapa},
    {kTrails, 41240, 41150, &StoredSettings::cadRutasCapa},
    {kTrailsUtm, 41240, 41150, &StoredSettings::cadRutasUTMCapa},
    {kWayPoints, 41240, 41150, &StoredSettings::cadWayPointsCapa},
    {kWayPoints, 41243, 41152, &StoredSettings::cadFotosCapa},
    {kFaces, 41240, 41150, &StoredSettings::cadCarasCapa},
    {kContours, 41240, 41150, &StoredSettings::cadInterpoladasCapa},
    {kContours, 41241, 41152, &StoredSettings::cadDirectorasCapa},
    {kPoints, 41240, 41150, &StoredSettings::cadPuntosCapa},
    {kEdges, 41240, 41150, &StoredSettings::cadTriangulosCapa},
};

// The settings live for a whole test, not for one table row. Loops therefore reset or restore what
// a row changed before the next row relies on it.
class DrawingOptions : public HostTest {
protected:
    int run(const Kind& kind, const std::function<void(Dialog&)>& work)
    {
        const std::unique_ptr<Dialog> dialog = kind.make(&settings);
        // The script has to be registered before DoModal, which runs it. The scripts close the
        // dialog themselves, and the button they use becomes the returned answer.
        ui.expectDialog(kind.id, work);
        return dialog->DoModal();
    }

    int typeAndAccept(const Kind& kind, int box, const QString& typed)
    {
        return run(kind, [&](Dialog& dialog) {
            typeInto(dialog, box, typed);
            click(dialog, IDOK);
            // Still visible after OK means that the value was refused. The refused box must then
            // hold the focus with its whole text selected, and Cancel closes the dialog, so the
            // caller gets IDCANCEL for a refusal and IDOK otherwise.
            if (dialog.isVisible()) {
                EXPECT_TRUE(dialog.control(box).hasFocus());
                EXPECT_EQ(dialog.control<QLineEdit>(box).selectedText(), typed);
                click(dialog, IDCANCEL);
            }
        });
    }

    void expectLayerPicker(const std::function<void(Dialog&)>& work)
    {
        // Call this before clicking a layer button: the picker opens and runs its script inside
        // that click.
        ui.expectDialog(CSeleccionarCapa::IDD, work);
    }

    ScriptedUiServices ui;
    CDefectoSendaro settings;
};

// Compares the boxes with the default settings, including their decimals: heights and scales show
// three, while some photo and flag sizes show one.
TEST_F(DrawingOptions, EachOpensWithItsSettings)
{
    // Registered here so that a missing window icon means the dialog does not set one; with no
    // program icon at all, the check below would say nothing. It is taken back at the end of the
    // test.
    registerProgramIcon(true);
    const struct {
        const Kind& dialog;
        QString okText;
        std::vector<std::pair<int, QString>> texts;
    } cases[] = {
        {kMapPicture, "OK", {{41240, "IMAGESMAP"}}},
        {kTrails, "OK", {{41240, "TRAILS"}, {41241, "0.000"}, {41242, "1.000"}}},
        {kTrailsUtm, "OK", {{41240, "TRAILSUTMXYZ"}, {41241, "0.000"}, {41242, "1.000"}}},
        {kWayPoints,
         "OK",
         {{41240, "WAYPOINTS"},
          {41242, "20.000"},
          {41243, "PHOTOS"},
          {41244, "5.0"},
          {41245, "20.0"},
          {41246, "5.0"},
          {41247, "50.0"},
          {41248, "1.000"}}},
        {kFaces, "Draw", {{41240, "3DFACE"}, {41241, "1.000"}}},
        {kContours, "Draw", {{41240, "INTERPOLATED"}, {41241, "DIRECTORS"}, {41242, "1.000"}}},
        {kPoints, "Draw", {{41240, "POINTS"}, {41241, "1.000"}}},
        {kEdges, "Draw", {{41240, "LINES"}, {41241, "1.000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog.name);
        // The four terrain dialogs carry no icon, and they are also the ones whose OK button reads
        // "Draw".
        const bool withIcon = c.dialog.id != kFaces.id && c.dialog.id != kContours.id &&
                              c.dialog.id != kPoints.id && c.dialog.id != kEdges.id;
        run(c.dialog, [&](Dialog& dialog) {
            // Saves a picture of the dialog as first shown, before the script touches it, for
            // looking at the layout.
            dialog.grab().save(artefactPath(QString("cad-dialogs/%1.png").arg(c.dialog.name)));
            EXPECT_EQ(dialog.GetDlgItemText(IDOK), c.okText);
            for (const auto& [id, text] : c.texts)
                EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
            EXPECT_EQ(!dialog.windowIcon().isNull(), withIcon);
            click(dialog, IDCANCEL);
        });
    }
    registerProgramIcon(false);
}

TEST_F(DrawingOptions, ACheckThatEnablesOthersIsStoredAtOnceAndKeptAfterCancel)
{
    std::vector<int> photoControls = {41205, 41152, 41243, 41244, 41245, 41246, 41247};
    // Adds nine controls with consecutive numbers to the seven above, so the photo check governs
    // sixteen in total.
    for (int id = 41317; id <= 41325; ++id)
        photoControls.push_back(id);
    const struct {
        const Kind& dialog;
        int check;
        Flag setting;
        std::vector<int> enabledWhileOn;
        // The 3D checks work in reverse: switching one on disables its height box and the control
        // beside it in the list, while the other two checks enable their controls.
        std::vector<int> enabledWhileOff;
    } cases[] = {
        {kTrails, 41203, &StoredSettings::cadRutas3D, {}, {41241, 41308}},
        {kTrailsUtm, 41203, &StoredSettings::cadRutasUTM3D, {}, {41241, 41308}},
        {kWayPoints, 41203, &StoredSettings::cadWayPoints3D, {}, {41241, 41308}},
        {kWayPoints, 41204, &StoredSettings::cadFotosDibujar, photoControls, {}},
        {kMapPicture, 41203, &StoredSettings::cadMapaConRutas, {41204}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog.name << ' ' << c.check);
        // Read from the settings instead of assumed, so the row works whichever way the default
        // stands.
        const bool before = settings.*c.setting;
        const auto expectEnabled = [&](Dialog& dialog, bool on) {
            for (const int id : c.enabledWhileOn)
                EXPECT_EQ(dialog.control(id).isEnabled(), on) << id;
            for (const int id : c.enabledWhileOff)
                EXPECT_EQ(dialog.control(id).isEnabled(), !on) << id;
        };
        run(c.dialog, [&](Dialog& dialog) {
            expectEnabled(dialog, before);
            click(dialog, c.check);
            // The setting has already changed while the dialog is open, before OK or Cancel. The
            // second look after Cancel shows that it is not rolled back.
            EXPECT_EQ(settings.*c.setting, !before);
            expectEnabled(dialog, !before);
            click(dialog, IDCANCEL);
        });
        EXPECT_EQ(settings.*c.setting, !before);
        // The way-points dialog has two rows, so the first must not leave its check flipped for
        // the second.
        settings.*c.setting = before;
    }
}

// Unlike the bounded sizes, a bad scale is corrected without a message: OK closes the dialog and 1
// is stored.
TEST_F(DrawingOptions, AZScaleNotAboveZeroBecomesOne)
{
    const struct {
        const Kind& dialog;
        int box;
        Real setting;
    } scales[] = {
        {kTrails, 41242, &StoredSettings::cadRutasEscalaZ},
        {kTrailsUtm, 41242, &StoredSettings::cadRutasUTMEscalaZ},
        {kWayPoints, 41248, &StoredSettings::cadWayPointsEscalaZ},
        {kFaces, 41241, &StoredSettings::cadCarasEscalaZ},
        {kContours, 41242, &StoredSettings::cadCurvasEscalaZ},
        {kPoints, 41241, &StoredSettings::cadPuntosEscalaZ},
        {kEdges, 41241, &StoredSettings::cadTriangulosEscalaZ},
    };
    // Text that is not a number ends up like zero, so "scale" gives 1.0, while 0.5 is above zero
    // and is kept.
    const std::pair<QString, double> typed[] = {{"0", 1.0}, {"-2", 1.0}, {"0.5", 0.5}, {"scale", 1.0}};
    for (const auto& [dialog, box, setting] : scales) {
        for (const auto& [text, stored] : typed) {
            SCOPED_TRACE(testing::Message() << dialog.name << ' ' << qPrintable(text));
            // A value that none of the inputs produce, so finding 1.0 afterwards proves that OK
            // stored it.
            settings.*setting = 3.0;
            EXPECT_EQ(typeAndAccept(dialog, box, text), IDOK);
            EXPECT_EQ(settings.*setting, stored);
        }
    }
}

// Both ends belong to the range: 0.1 and 2000 pass, 0.09 and 2000.5 are refused. The same runs
// also show the order in which OK stores the boxes.
TEST_F(DrawingOptions, FlagHeightAndPhotoWidthRunFromATenthToTwoThousand)
{
    const struct {
        int box;
        QString typed;
        bool accepted;
    } cases[] = {
        {41242, "0.1", true}, {41242, "2000", true}, {41242, "0.09", false}, {41242, "2000.5", false},
        {41247, "0.1", true}, {41247, "2000", true}, {41247, "0.09", false}, {41247, "2000.5", false},
    };
    for (const auto& [box, typed, accepted] : cases) {
        SCOPED_TRACE(testing::Message() << box << ' ' << qPrintable(typed));
        // Even a refused OK stores part of the dialog, so these are set back for each row;
        // otherwise a value left by the previous row could pass for a new one.
        settings.cadWayPointsCota2D = 0.0;
        settings.cadWayPointsCapa = u"WAYPOINTS";
        settings.cadWayPointsBorrar = settings.cadWayPointsZoom = true;
        settings.cadFotosCapa = u"PHOTOS";
        settings.cadWayPointsEscalaZ = 1.0;
        if (!accepted)
            ui.expectError("Value invalid...");

        const int answer = run(kWayPoints, [&](Dialog& dialog) {
            // The script changes settings stored before, between and after the two bounded boxes.
            // The value under test is typed last, so it replaces whatever the box held.
            typeInto(dialog, 41241, "7.5");
            click(dialog, 41201);
            typeInto(dialog, 41240, "FLAGS");
            click(dialog, 41202);
            typeInto(dialog, 41243, "FOTOS");
            typeInto(dialog, 41248, "2");
            typeInto(dialog, box, typed);
            click(dialog, IDOK);
            // An accepted value has closed the dialog, so there is nothing left to cancel.
            if (!dialog.isVisible())
                return;
            EXPECT_TRUE(dialog.control(box).hasFocus());
            click(dialog, IDCANCEL);
        });

        EXPECT_EQ(answer, accepted ? IDOK : IDCANCEL);
        // What comes before the value is stored either way; what comes after only with it.
        EXPECT_EQ(settings.cadWayPointsCota2D, 7.5);
        EXPECT_FALSE(settings.cadWayPointsBorrar || settings.cadWayPointsZoom);
        EXPECT_EQ(settings.cadWayPointsCapa.toQString(), "FLAGS");
        // The photo layer is stored after the flag height and before the photo width. With 0.09 in
        // box 41242 it stays "PHOTOS"; with 0.09 in box 41247 it is already "FOTOS".
        EXPECT_EQ(settings.cadFotosCapa.toQString(), accepted || box == 41247 ? "FOTOS" : "PHOTOS");
        // The scale comes after both bounded values, so a refusal of either leaves it at 1.
        EXPECT_EQ(settings.cadWayPointsEscalaZ, accepted ? 2.0 : 1.0);
        const double stored = box == 41242 ? settings.cadBanderaAltura : settings.cadFotosAncho;
        // A refused number does not reach its setting, which keeps the default of 20 or 50.
        EXPECT_EQ(stored, accepted ? typed.toDouble() : (box == 41242 ? 20.0 : 50.0));
        settings.cadBanderaAltura = 20.0;
        settings.cadFotosAncho = 50.0;
    }
}

TEST_F(DrawingOptions, LayerTakesTheBoxIntoTheRecordAndTheFirstLayerChosenIntoBoth)
{
    // Added out of order on purpose for the sorted list in the picker, where A comes before B.
    addLayer("B");
    addLayer("A");
    for (const LayerBox& c : kLayerBoxes) {
        SCOPED_TRACE(testing::Message() << c.dialog.name << ' ' << c.box);
        // The map picture dialog stores the typed name unchanged; the others store it in upper
        // case, so "río b" becomes "RÍO B". The box shows what was typed either way.
        const bool asTyped = &c.dialog == &kMapPicture;
        SettingText& setting = settings.*c.setting;
        const int answer = run(c.dialog, [&](Dialog& dialog) {
            typeInto(dialog, c.box, "río b");
            expectLayerPicker([](Dialog& picker) { click(picker, IDCANCEL); });
            click(dialog, c.button);
            // The picker was cancelled, yet the typed name is in the settings: the button stores
            // the box before it opens the picker.
            EXPECT_EQ(setting.toQString(), asTyped ? "río b" : "RÍO B");
            EXPECT_EQ(dialog.GetDlgItemText(c.box), "río b");
            // The box has the focus once the dialog is active again.
            EXPECT_EQ(dialog.focusWidget(), &dialog.control(c.box));
            EXPECT_EQ(dialog.control<QLineEdit>(c.box).selectedText(), "río b");

            typeInto(dialog, c.box, "b");
            expectLayerPicker([](Dialog& picker) {
                // The picker preselects the layer named in the box without regard to case: "b"
                // finds B at index 2. Index 1 is then A, which the script chooses.
                EXPECT_EQ(picker.control<SortedListBox>(41030).GetSelItems(), std::vector<int>{2}) << "B";
                picker.control<SortedListBox>(41030).SetSel(1);
                click(picker, IDOK);
            });
            click(dialog, c.button);
            EXPECT_EQ(setting.toQString(), "A");
            EXPECT_EQ(dialog.GetDlgItemText(c.box), "A");

            typeInto(dialog, c.box, "trails");
            click(dialog, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        // OK does not change the case as the button does, so the name stays in lower case.
        EXPECT_EQ(setting.toQString(), "trails") << "OK takes the box as it stands";
    }
}

TEST_F(DrawingOptions, OkRefusesALayerNameThatNoLayerMayHave)
{
    // Empty text, a colon and a backquote are refused, while accented letters are allowed.
    const std::pair<QString, bool> names[] = {{"", false}, {"A:B", false}, {"ÁRBOL", true}, {"a`b", false}};
    for (const LayerBox& c : kLayerBoxes) {
        for (const auto& [name, valid] : names) {
            SCOPED_TRACE(testing::Message() << c.dialog.name << ' ' << c.box << ' ' << qPrintable(name));
            SettingText& setting = settings.*c.setting;
            // Marks the setting so that a refusal can be told from a stored name. As a valid name,
            // it also lets the other layer box of a two-layer dialog pass.
            setting = u"BEFORE";
            if (!valid)
                ui.expectError("Value invalid...");
            EXPECT_EQ(typeAndAccept(c.dialog, c.box, name), valid ? IDOK : IDCANCEL);
            EXPECT_EQ(setting.toQString(), valid ? name : "BEFORE");
        }
    }

    // Without photos, their layer is not drawn on.
    settings.cadFotosDibujar = false;
    // The loop above saw this same name refused in the photo layer box. With photos switched off,
    // OK leaves that box unchecked and raises no message.
    settings.cadFotosCapa = u"A:B";
    run(kWayPoints, [](Dialog& dialog) { click(dialog, IDOK); });
    EXPECT_EQ(settings.cadFotosCapa.toQString(), "A:B");
}

// The choice takes effect on the click in the picker, so neither cancelling the picker nor
// cancelling the dialog afterwards brings the old index back.
TEST_F(DrawingOptions, AColourIndexIsTheLastOneClickedInThePickerEvenAfterCancel)
{
    const struct {
        const Kind& dialog;
        int button;
        Index setting;
        // Empty for the terrain dialogs, where just the setting can be checked; the other three
        // also show the colour in a swatch.
        std::optional<int> swatch;
    } cases[] = {
        {kTrails, 41151, &StoredSettings::cadRutasColor, 41307},
        {kTrailsUtm, 41151, &StoredSettings::cadRutasUTMColor, 41307},
        {kWayPoints, 41151, &StoredSettings::cadWayPointsColor, 41307},
        {kFaces, 41151, &StoredSettings::cadCarasColor, {}},
        {kContours, 41151, &StoredSettings::cadInterpoladasColor, {}},
        {kContours, 41153, &StoredSettings::cadDirectorasColor, {}},
        {kPoints, 41151, &StoredSettings::cadPuntosColor, {}},
        {kEdges, 41151, &StoredSettings::cadTriangulosColor, {}},
    };
    for (const auto& [dialog, button, setting, swatch] : cases) {
        SCOPED_TRACE(testing::Message() << dialog.name << ' ' << button);
        // Starts from a known index that differs from the one clicked, and which both the swatch
        // and the picker's text must show first.
        settings.*setting = 7;
        run(dialog, [&](Dialog& d) {
            if (swatch) {
                EXPECT_EQ(d.control<CCuadroColor>(*swatch).color, 7);
            }
            ui.expectDialog(CSeleccionarColorDlg::IDD, [](Dialog& picker) {
                EXPECT_EQ(picker.GetDlgItemText(41120), "7");
                // The click position is relative to the picker, so the control's own position is
                // added to the offset inside it. That spot stands for index 21.
                clickAt(picker, picker.control(CSeleccionarColorDlg::kTonosImpares).pos() + QPoint(9, 5));
                click(picker, IDCANCEL);
            });
            click(d, button);
            EXPECT_EQ(settings.*setting, 21);
            if (swatch) {
                EXPECT_EQ(d.control<CCuadroColor>(*swatch).color, 21);
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(settings.*setting, 21);
    }
}

TEST_F(DrawingOptions, AFlagSwatchOpensTheColourDialogAtItsColour)
{
    // The dialog must be asked for exactly once and be offered the current colour of the swatch,
    // pure green; its answer replaces that colour.
    EXPECT_CALL(ui, chooseColor(RGB(0, 255, 0))).WillOnce(Return(RGB(10, 20, 30)));
    run(kWayPoints, [](Dialog& dialog) {
        clickAt(dialog, dialog.control(41311).geometry().center());
        EXPECT_EQ(dialog.control<CCuadroColor>(41311).color, RGB(10, 20, 30));
        click(dialog, IDCANCEL);
    });
    // The chosen colour is stored although the options dialog was cancelled.
    EXPECT_EQ(settings.cadBanderaColorInicio, RGB(10, 20, 30));
    // The other flag colour must stay as it was. Windows keeps red in the lowest byte, so this
    // value is pure blue, RGB(0, 0, 255).
    EXPECT_EQ(settings.cadBanderaColor, 0xFF0000u);
}

} // namespace
