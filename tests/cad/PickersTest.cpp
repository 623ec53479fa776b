/*
 * Runs three dialogs as a user would, one for layers, one for a colour index and one for a zoom
 * size, and checks what each hands back. A test first registers a script with ScriptedUiServices,
 * then calls DoModal, and the script clicks and types in the open dialog until it closes. The
 * answer and the stored value are checked afterwards. The layer dialog writes into the caller's
 * string, while the other two keep their result in a member.
 */
#include "cad/CSeleccionarCapa.h"
#include "cad/CSeleccionarColor.h"
#include "cad/CSeleccionarColorDlg.h"
#include "cad/CTamZoomAutomaticoDlg.h"
#include "core/ui/CCuadroColor.h"
#include "platform/win/SortedListBox.h"
#include "tests/support/HostTest.h"
#include "tests/support/ScriptedUiServices.h"

#include <QLineEdit>
#include <QTest>

namespace {

constexpr int kList = 41030;

SortedListBox& listOf(Dialog& dialog)
{
    return dialog.control<SortedListBox>(kList);
}

// Names come in row order, not in the order they were clicked.
QStringList selectedNames(Dialog& dialog)
{
    QStringList names;
    for (const int row : listOf(dialog).GetSelItems())
        names << listOf(dialog).GetText(row);
    return names;
}

/// Ctrl-clicks each name, as a user who adds items one by one.
void pick(Dialog& dialog, const QStringList& names)
{
    SortedListBox& list = listOf(dialog);
    for (const QString& name : names) {
        const QRect row = list.visualItemRect(list.item(list.FindStringExact(name)));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    }
}

// Adds the layers out of order, one of them beyond Latin-1, so that sorting and text handling both
// show. The list also has a layer "0", which is not added here.
class LayerPicker : public HostTest {
protected:
    LayerPicker()
    {
        for (const char* name : {"WAYPOINTS", "C", "Ρέμα 山", "A", "TRAILS", "B"})
            addLayer(name);
    }

    /// Opens the picker on `names` and lets `work` play the user.
    int run(QString& names, const std::function<void(Dialog&)>& work, int room = 255)
    {
        ui.expectDialog(CSeleccionarCapa::IDD, work);
        return CSeleccionarCapa(names, room).DoModal();
    }

    ScriptedUiServices ui;
};

TEST_F(LayerPicker, ListsTheLayersSortedAndSelectsTheNamesItIsGivenInAnyCase)
{
    // Unknown names and empty pieces between commas are skipped. A name must match whole: neither
    // a part of TRAILS nor "trails " with its blank selects it, while case is ignored for Greek
    // letters too.
    const struct {
        QString given;
        QStringList selected;
    } cases[] = {
        {"trails,WayPoints", {"TRAILS", "WAYPOINTS"}},
        {"", {}},
        {"b,MISSING,,ρέμα 山", {"B", "Ρέμα 山"}},
        {"TRAIL,RAILS,trails ", {}},
        {",a,", {"A"}},
    };
    for (const auto& [given, selected] : cases) {
        SCOPED_TRACE(qPrintable(given));
        QString names = given;
        const int answer = run(names, [&](Dialog& dialog) {
            SortedListBox& list = listOf(dialog);
            QStringList rows;
            for (int row = 0; row < list.count(); ++row)
                rows << list.GetText(row);
            EXPECT_EQ(rows, QStringList({"0", "A", "B", "C", "TRAILS", "WAYPOINTS", "Ρέμα 山"}));
            EXPECT_EQ(selectedNames(dialog), selected);
            // Changes the selection before Cancel, so an unchanged text proves that the change was
            // dropped and not that there was none.
            pick(dialog, {"C"});
            click(dialog, IDCANCEL);
        });
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(names, given) << "Cancel leaves the text";
    }
}

TEST_F(LayerPicker, OkGivesTheChosenNamesInListOrder)
{
    // The names are clicked as C, A, B but come back as A,B,C. In the last case the click
    // deselects the only name given, and OK then gives an empty text.
    const struct {
        const char* name;
        QString given;
        QStringList chosen;
        QString result;
    } cases[] = {
        {"three", "", {"C", "A", "B"}, "A,B,C"},
        {"beyond Latin-1", "Ρέμα 山", {}, "Ρέμα 山"},
        {"one more to the given", "waypoints", {"0"}, "0,WAYPOINTS"},
        {"none", "TRAILS", {"TRAILS"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString names = c.given;
        const int answer = run(names, [&](Dialog& dialog) {
            pick(dialog, c.chosen);
            click(dialog, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(names, c.result);
    }
}

TEST_F(LayerPicker, ADoubleClickChoosesTheItemAtOnce)
{
    QString names = "A,B";
    run(names, [](Dialog& dialog) {
        SortedListBox& list = listOf(dialog);
        const QPoint row = list.visualItemRect(list.item(list.FindStringExact("TRAILS"))).center();
        // A double click begins as a click.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
        // No OK is clicked: the double click itself closes the dialog. The plain click before it
        // has replaced the selection of A and B, so only TRAILS remains.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
    });
    EXPECT_EQ(names, "TRAILS");
}

TEST_F(LayerPicker, TheChoiceStopsBeforeANameThatLeavesNoRoomAndAfterAHundred)
{
    QString names;
    run(
        names,
        [](Dialog& dialog) {
            pick(dialog, {"A", "B", "C", "TRAILS"});
            click(dialog, IDOK);
        },
        7);
    // With "C" the text takes six of the seven units; "TRAILS" would take twelve.
    EXPECT_EQ(names, "A,B,C,");

    // The numbers are padded to three digits, L000 to L109, so that sorting by text keeps them in
    // numeric order.
    for (int i = 0; i < 110; ++i)
        addLayer(QString("L%1").arg(i, 3, 10, QChar('0')));
    // The room is ample here, so that only the limit of a hundred names can stop the choice.
    run(
        names,
        [](Dialog& dialog) {
            listOf(dialog).selectAll();
            click(dialog, IDOK);
        },
        100000);
    const QStringList chosen = names.split(',');
    ASSERT_EQ(chosen.size(), 100);
    EXPECT_EQ(chosen.front(), "0");
    // Four names come before the L layers, which leaves 96 of them, L000 to L095.
    EXPECT_EQ(chosen.back(), "L095") << "after 0, A, B and C";
}

TEST_F(LayerPicker, TheButtonsSitAtTheBottomAndTheListFillsTheRest)
{
    QString names = "TRAILS,Ρέμα 山";
    run(names, [](Dialog& dialog) {
        dialog.grab().save(artefactPath("cad-dialogs/layer-picker.png"));
        const QRect ok = dialog.control(IDOK).geometry();
        const QRect cancel = dialog.control(IDCANCEL).geometry();
        const QRect list = dialog.control(kList).geometry();
        const QRect client = dialog.GetClientRect();
        // QRect's bottom() and right() are the last pixel inside, hence the + 1 to get the edge.
        // The margin to the dialog's border is 4 pixels.
        EXPECT_EQ(ok.bottom() + 1, client.height() - 4);
        EXPECT_EQ(cancel.bottom() + 1, client.height() - 4);
        EXPECT_EQ(list.bottom() + 1, cancel.top() - 5);
        EXPECT_EQ(list.right() + 1, client.width() - 4);
        click(dialog, IDCANCEL);
    });
}

class ColourPicker : public testing::Test {
protected:
    /// Clicks a palette picture at a point of its own.
    static void clickPalette(Dialog& dialog, CSeleccionarColorDlg::Paleta palette, QPoint point)
    {
        clickAt(dialog, dialog.control(palette).pos() + point);
    }

    // The index must show in two places at once, as text and in the swatch, where esACI says that
    // the colour is an index and not an RGB value.
    static void expectShown(Dialog& dialog, int index)
    {
        EXPECT_EQ(dialog.GetDlgItemText(41120), QString::number(index));
        const CCuadroColor& swatch = dialog.control<CCuadroColor>(41114);
        EXPECT_TRUE(swatch.esACI);
        EXPECT_EQ(swatch.color, index);
    }

    ScriptedUiServices ui;
};

TEST_F(ColourPicker, AClickGivesTheIndexUnderItAndAClickBesideTheCellsNone)
{
    using enum CSeleccionarColorDlg::Paleta;
    // The shades are in 24 columns 8 pixels wide, for the tens from 10 to 240, with rows 10 high.
    // At x = 9 the column is the second, so its colours begin at 20. Even shades fall from 8 at
    // the top to 0, odd ones rise from 1 to 9. The even cells start one pixel lower: y = 50 still
    // hits 10, but y = 0 hits nothing.
    const struct {
        CSeleccionarColorDlg::Paleta palette;
        QPoint point;
        int index;
    } cases[] = {
        {kEstandar, {40, 10}, 3},    {kEstandar, {0, 0}, 1},          {kEstandar, {161, 19}, 9},
        {kGrises, {0, 10}, 250},     {kGrises, {107, 19}, 255},       {kTonosPares, {9, 45}, 20},
        {kTonosPares, {0, 50}, 10},  {kTonosPares, {191, 1}, 248},    {kTonosImpares, {9, 5}, 21},
        {kTonosImpares, {0, 0}, 11}, {kTonosImpares, {191, 49}, 249}, {kTonosPares, {192, 45}, 42},
        {kTonosPares, {9, 0}, 42},   {kTonosImpares, {192, 5}, 42},   {kTonosImpares, {9, 50}, 42},
    };
    for (const auto& [palette, point, index] : cases) {
        SCOPED_TRACE(testing::Message() << palette << " at " << point.x() << ',' << point.y());
        // Starts at 42, which no click in the table hits, so a 42 afterwards means that the click
        // changed nothing.
        CSeleccionarColorDlg picker(42);
        ui.expectDialog(CSeleccionarColorDlg::IDD, [&](Dialog& dialog) {
            expectShown(dialog, 42);
            clickPalette(dialog, palette, point);
            expectShown(dialog, index);
            click(dialog, IDOK);
        });
        EXPECT_EQ(picker.DoModal(), IDOK);
        EXPECT_EQ(picker.colorElegido, index);
    }
}

TEST_F(ColourPicker, CancelStillHandsBackTheLastIndexClicked)
{
    CSeleccionarColorDlg picker(7);
    ui.expectDialog(CSeleccionarColorDlg::IDD, [](Dialog& dialog) {
        EXPECT_TRUE(dialog.control<QLineEdit>(41120).isReadOnly());
        clickPalette(dialog, CSeleccionarColorDlg::kTonosImpares, {9, 5});
        clickPalette(dialog, CSeleccionarColorDlg::kTonosPares, {50, 25});
        dialog.grab().save(artefactPath("cad-dialogs/colour-picker.png"));
        click(dialog, IDCANCEL);
    });

    EXPECT_EQ(picker.DoModal(), IDCANCEL);

    // x = 50 is in the seventh column, for 70, and y = 25 in the third row from the top and from
    // the bottom, for 4, which gives 74. The earlier click on 21 is overwritten.
    EXPECT_EQ(picker.colorElegido, 10 * 7 + 2 * 3 - 2);
}

TEST(ZoomSize, OkTakesNumbersFromAThousandthToAMillion)
{
    // Both limits are accepted themselves. An empty optional stands for input that must be
    // refused.
    const struct {
        QString typed;
        std::optional<double> stored;
    } cases[] = {
        {"0.001", 0.001},  {"1000000", 1000000}, {"250.5", 250.5}, {"0", {}},
        {"1000000.5", {}}, {"0.0009", {}},       {"-5", {}},       {"metres", {}},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(qPrintable(typed));
        ScriptedUiServices ui;
        // The error is announced to the script only for refused input, before the dialog opens.
        if (!stored)
            ui.expectError("Please enter a number between 0.001 and 1000000.");
        CTamZoomAutomaticoDlg dialog(100.0);
        ui.expectDialog(CTamZoomAutomaticoDlg::IDD, [&](Dialog& d) {
            EXPECT_EQ(d.GetDlgItemText(41240), "100.000");
            d.grab().save(artefactPath("cad-dialogs/zoom-size.png"));
            typeInto(d, 41240, typed);
            click(d, IDOK);
            // Accepted input has closed the dialog by now. Otherwise it stays open with the focus
            // back in the field, and the script must cancel it, or DoModal would not return.
            if (!d.isVisible())
                return;
            EXPECT_TRUE(d.control(41240).hasFocus());
            click(d, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), stored ? IDOK : IDCANCEL);
        // After refused input the size is still the 100 it was opened with.
        EXPECT_EQ(dialog.TamZoom, stored.value_or(100.0));
    }
}

} // namespace
