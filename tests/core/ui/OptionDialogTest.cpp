/*
 * Drives one sample dialog, built from a template and a list of fields bound to an Options record,
 * the way a user would, and then compares the whole record with what it should hold. The fixture's
 * run() opens the dialog modally and the scripted services hand it to the test's callback, which
 * has to end it with OK or Cancel. Two kinds of field are told apart throughout: those written
 * back on OK, in list order up to the first bad value, and those stored the moment they are used,
 * which Cancel does not undo.
 */
#include "core/ui/OptionDialog.h"

#include "tests/core/language/LoadedLanguage.h"
#include "tests/support/ScriptedUiServices.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using enum ControlKind;
using testing::ElementsAre;
using testing::Return;

namespace {

// An id without a value is one more than the id before it, so kLayer is 41244 and kFolder 41323. A
// name added in the middle moves the ones after it in its group.
enum Id {
    kSource = 41131,
    kLevel,
    kBrowse = 41150,
    kPickIndex,
    kUpperCase,
    kErase = 41201,
    kIn3D,
    kInterval = 41240,
    kOpacity,
    kOffset,
    kScale,
    kLayer,
    kLine = 41320,
    kFill,
    kIndex,
    kFolder,
};

// The starting values double as the expected ones: a test names just the members that should
// differ, as in {.opacity = 12}, and the rest must still equal these.
struct Options {
    std::int32_t source = 1;
    SettingText level = u"2";
    double interval = 20.0;
    std::int32_t opacity = 127;
    double offset = -0.5;
    double scale = 2.0;
    SettingText layer = u"Trails";
    bool erase = false;
    std::int32_t in3D = 0;
    RgbValue line = 0x0000FF;
    RgbValue fill = 0x00FF00;
    ColourIndex index = 4;
    SettingText folder{};

    bool operator==(const Options&) const = default;
};

// kLevel has no items here, as its field supplies them, while kSource brings its two from the
// template. The swatches kLine and kFill touch: the first starts at 152 and is 24 wide, so it ends
// at 176, where the second begins. The test of clicks on swatch edges depends on that.
DialogTemplate sampleTemplate()
{
    return {7,
            "Sample options",
            {208, 182},
            {{Static, 41306, {4, 4, 68, 12}, "Elevation provider"},
             {DropDownList, kSource, {76, 4, 128, 12}, {}, 0, {"Local", "SRTM3 - 3 second of arc - 90m"}},
             {Static, 41307, {4, 20, 148, 12}, "Equidistance between contour lines"},
             {Edit, kInterval, {152, 20, 52, 12}},
             {CheckBox, kIn3D, {4, 36, 92, 12}, "Draw the trails in 3D"},
             {Static, 41308, {100, 36, 68, 12}, "Default 2D elevation"},
             {Edit, kOffset, {168, 36, 36, 12}},
             {CheckBox, kErase, {4, 52, 200, 12}, "Delete the Way Points, in the layer, before to draw"},
             {Static, 41309, {4, 68, 28, 12}, "Layer"},
             {Edit, kLayer, {32, 68, 64, 12}},
             {Static, kIndex, {100, 68, 16, 12}, "C"},
             {Button, kPickIndex, {120, 68, 40, 12}, "Colour..."},
             {Button, kUpperCase, {164, 68, 40, 12}, "Layer..."},
             {GroupBox, 41310, {4, 84, 200, 48}, "Triangles"},
             {Static, 41311, {12, 97, 108, 12}, "Select opacity, from 0 to 255"},
             {Edit, kOpacity, {120, 97, 24, 12}},
             {Static, kLine, {152, 97, 24, 12}},
             {Static, kFill, {176, 97, 24, 12}},
             {Static, 41312, {12, 113, 40, 12}, "Scale in Z"},
             {Edit, kScale, {52, 113, 28, 12}},
             {DropDownList, kLevel, {120, 113, 80, 12}},
             {Static, kFolder, {4, 138, 132, 14}, {}, ControlStyle::Sunken},
             {Button, kBrowse, {140, 138, 64, 14}, "Browse folders..."},
             {Button, IDOK, {50, 162, 50, 14}, "OK"},
             {Button, IDCANCEL, {106, 162, 50, 14}, "Cancel"}}};
}

class OptionDialogTest : public testing::Test {
protected:
    /// Opens a dialog with a field of every kind and lets `user` work it.
    int run(const std::function<void(Dialog&)>& user)
    {
        const auto upperCase = [](Dialog& d) {
            d.SetDlgItemText(kLayer, d.GetDlgItemText(kLayer).toUpper());
        };
        // The order of this list, not that of the template, decides which value is read first on
        // OK. Here kOffset comes before kInterval, and kErase and kOpacity after it, which the
        // test of the first bad value relies on.
        OptionDialog dialog(
            sampleTemplate(),
            {Field::choice(kSource, options.source),
             Field::choiceAsText(kLevel, options.level, {"Easy", "Moderate", "Hard"}),
             Field::real(kOffset, options.offset, 3),
             Field::real(kInterval, options.interval, 2, NumberRange::between(0.1, 10000)),
             Field::check(kErase, options.erase),
             Field::integer(kOpacity, options.opacity, NumberRange::between(0, 255), "Bad opacity"),
             Field::realOr(kScale, options.scale, 3, NumberRange::positive(), 1.0),
             Field::text(kLayer, options.layer, 254),
             Field::liveCheck(kIn3D, options.in3D,
                              {.whileChecked = {kFill}, .whileUnchecked = {41308, kOffset}}),
             Field::swatch(kLine, options.line, [this](RgbValue color) { previewed.push_back(color); }),
             Field::swatch(kFill, options.fill),
             Field::colourIndex(
                 kPickIndex, options.index, [](ColourIndex index) { return index + 1; }, kIndex),
             Field::folder(kFolder, kBrowse, options.folder, "Select the folder"),
             Field::button(kUpperCase, upperCase)});
        // The script has to be in place before DoModal(), which does not return until the callback
        // has closed the dialog. The 7 is the id given in the template.
        ui.expectDialog(7, user);
        return dialog.DoModal();
    }

    int typeAndAccept(int id, const QString& text)
    {
        return run([&](Dialog& dialog) {
            typeInto(dialog, id, text);
            click(dialog, IDOK);
            // A refused value leaves the dialog open, and without this Cancel the modal call would
            // not end. The result thus tells the cases apart: IDOK for an accepted text, IDCANCEL
            // for a refused one.
            if (dialog.isVisible())
                click(dialog, IDCANCEL);
        });
    }

    ScriptedUiServices ui;
    Options options;
    std::vector<RgbValue> previewed;
};

TEST_F(OptionDialogTest, ShowsTheSettingsAndLeavesThemAsTheyWere)
{
    // Numbers must be shown with a point, as in 20.00, even where the locale writes a decimal
    // comma.
    const DecimalCommaLocale locale;
    // "Trails" has a translation here, yet the layer box must show it unchanged, because it is a
    // value and not a label. "Ninguna" is only what an empty folder shows, so OK must not store
    // it.
    const LoadedLanguage language{
        {"Layer", "Capa"}, {"Trails", "Rutas"}, {"Folder without select...", "Ninguna"}};

    const int answer = run([](Dialog& dialog) {
        const std::pair<int, QString> texts[] = {{kInterval, "20.00"}, {kOffset, "-0.500"}, {kOpacity, "127"},
                                                 {kScale, "2.000"},    {kLayer, "Trails"},  {41309, "Capa"},
                                                 {kFolder, "Ninguna"}};
        for (const auto& [id, text] : texts)
            EXPECT_EQ(dialog.GetDlgItemText(id), text);
        EXPECT_EQ(dialog.control<QComboBox>(kLevel).currentText(), "Hard");
        dialog.grab().save(artefactPath("option-dialog.png"));
        click(dialog, IDOK);
    });

    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(options == Options());
}

TEST_F(OptionDialogTest, OkStopsAtTheFirstBadValueAndCancelUndoesNothing)
{
    const LoadedLanguage language{{"Value invalid...", "Valor no válido..."}, {"Error!", "¡Error!"}};
    ui.expectError("Valor no válido...", "¡Error!");

    const int answer = run([](Dialog& dialog) {
        dialog.control<QComboBox>(kSource).setCurrentIndex(0);
        dialog.control<QComboBox>(kLevel).setCurrentIndex(1);
        typeInto(dialog, kOffset, "7.25");
        typeInto(dialog, kInterval, "0.09");
        click(dialog, kErase);
        typeInto(dialog, kOpacity, "256");
        click(dialog, IDOK);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.control(kInterval).hasFocus());
        EXPECT_EQ(dialog.control<QLineEdit>(kInterval).selectedText(), "0.09");
        click(dialog, IDCANCEL);
    });

    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(options == Options({.source = 0, .level = u"1", .offset = 7.25}));
}

TEST_F(OptionDialogTest, ACorrectedValueLetsTheRestThrough)
{
    const LoadedLanguage language{{"Bad opacity", "Mala opacidad"}};
    ui.expectError("Mala opacidad");

    const int answer = run([](Dialog& dialog) {
        click(dialog, kErase);
        typeInto(dialog, kOpacity, "256");
        // The button changes just the text in the box; the setting follows when the second OK gets
        // as far as the layer.
        click(dialog, kUpperCase);
        click(dialog, IDOK);
        // The refused box has the focus and its text is selected, so the keys replace 256 instead
        // of adding to it. Return then acts as OK.
        QTest::keyClicks(dialog.focusWidget(), "255");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });

    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(options == Options({.opacity = 255, .layer = u"TRAILS", .erase = true}));
}

// A number is read as far as it goes: " 12abc" gives 12, "0x10" stops at the x and gives 0, and
// "9.9" gives 9 in an integer field. Text without a number counts as 0, which suits the opacity
// but is refused for the interval, whose minimum is 0.1. The scale reports no error: 0 and -2 are
// not positive, so its fallback of 1 is stored.
TEST_F(OptionDialogTest, ReadsNumbersFromTheStartOfTheText)
{
    const std::tuple<int, QString, Options> accepted[] = {
        {kOpacity, " 12abc", {.opacity = 12}}, {kOpacity, "abc", {.opacity = 0}},
        {kOpacity, "", {.opacity = 0}},        {kOpacity, "0x10", {.opacity = 0}},
        {kOpacity, "9.9", {.opacity = 9}},     {kInterval, "1e3", {.interval = 1000}},
        {kInterval, "0.1", {.interval = 0.1}}, {kInterval, "10000 m", {.interval = 10000}},
        {kOffset, "nan", {.offset = 0}},       {kOffset, "-inf", {.offset = 0}},
        {kScale, "0.5", {.scale = 0.5}},       {kScale, "0", {.scale = 1}},
        {kScale, "-2", {.scale = 1}},
    };
    for (const auto& [id, typed, expected] : accepted) {
        // The runs share one record, so it goes back to the defaults first; otherwise a value
        // accepted in one case would show up in the next comparison.
        options = {};
        EXPECT_EQ(typeAndAccept(id, typed), IDOK) << qPrintable(typed);
        EXPECT_TRUE(options == expected) << qPrintable(typed);
    }

    // 4294967297 would wrap around to 1.
    const std::pair<int, QString> refused[] = {
        {kOpacity, "-1"},     {kOpacity, "4294967297"}, {kInterval, ""},   {kInterval, "10000.5"},
        {kInterval, "1e999"}, {kInterval, "inf"},       {kInterval, "nan"}};
    for (const auto& [id, typed] : refused) {
        options = {};
        ui.expectError(id == kOpacity ? "Bad opacity" : "Value invalid...");
        EXPECT_EQ(typeAndAccept(id, typed), IDCANCEL) << qPrintable(typed);
        EXPECT_TRUE(options == Options()) << qPrintable(typed);
    }
}

// Ordered comparisons with a NaN are false, so a check written as "below the minimum or above the
// maximum" would let it in. The default range has to refuse the infinities as well.
TEST(NumberRange, NeverHoldsWhatIsNotAFiniteNumber)
{
    for (const NumberRange range : {NumberRange(), NumberRange::between(-1, 1), NumberRange::positive()}) {
        for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL})
            EXPECT_FALSE(range.contains(value)) << value;
    }
}

TEST_F(OptionDialogTest, CutsALongTextBetweenCharacters)
{
    typeAndAccept(kLayer, QString(300, 'a'));
    EXPECT_EQ(options.layer.toQString(), QString(254, 'a'));

    // The mountain takes two UTF-16 units, so this text has 255 and the limit of 254 falls inside
    // the pair. The whole character is dropped, which leaves 253 units and no half of a pair.
    typeAndAccept(kLayer, QString(253, 'a') + "🏔");
    EXPECT_EQ(options.layer.toQString(), QString(253, 'a'));
}

TEST_F(OptionDialogTest, AnIndexWithoutAnItemSelectsNothing)
{
    // The source list has two items, so 9 is past its end, and -5 lies before the start of the
    // level list. Neither list has a selection then, and OK stores that as -1.
    options.source = 9;
    options.level = u"-5";

    run([](Dialog& dialog) { click(dialog, IDOK); });

    EXPECT_TRUE(options == Options({.source = -1, .level = u"-1"}));
}

TEST_F(OptionDialogTest, ALiveCheckBoxIsStoredAtOnceAndSwitchesItsDependants)
{
    // A 5 shows as ticked, like a 1. Unticking stores 0 and ticking again stores 1, not the old 5.
    options.in3D = 5;

    run([this](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(kIn3D));
        EXPECT_TRUE(dialog.control(kFill).isEnabled());
        EXPECT_FALSE(dialog.control(kOffset).isEnabled());

        click(dialog, kIn3D);
        EXPECT_EQ(options.in3D, 0);
        EXPECT_FALSE(dialog.control(kFill).isEnabled());
        EXPECT_TRUE(dialog.control(kOffset).isEnabled());

        click(dialog, kIn3D);
        click(dialog, IDCANCEL);
    });

    EXPECT_EQ(options.in3D, 1);
}

TEST_F(OptionDialogTest, AClickOnASwatchOrItsEdgeStoresTheChosenColourAtOnce)
{
    run([this](Dialog& dialog) {
        const QRect line = dialog.control(kLine).geometry();
        const QRect fill = dialog.control(kFill).geometry();
        // QRect::bottomRight() is the last pixel inside, so an offset of (1, 1) is on the edge
        // that still counts and (1, 2) is just past it. These two clicks and the one with the
        // right button must not open the colour chooser.
        clickAt(dialog, line.topLeft() - QPoint(1, 0));
        clickAt(dialog, fill.bottomRight() + QPoint(1, 2));
        QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, line.center());

        // The edge that the two share belongs to the first.
        EXPECT_CALL(ui, chooseColor(0x0000FF)).WillOnce(Return(0x302010));
        // The first pixel of kFill is also the right edge of kLine, so the chooser is given the
        // colour of kLine, 0x0000FF.
        clickAt(dialog, fill.topLeft());
        // An RgbValue has red in its lowest byte: 0x302010 is red 0x10, green 0x20 and blue 0x30.
        EXPECT_EQ(dialog.grab().toImage().pixel(line.center()), qRgb(0x10, 0x20, 0x30));

        EXPECT_CALL(ui, chooseColor(0x302010)).WillOnce(Return(std::nullopt));
        clickAt(dialog, line.topLeft());

        // in3D is 0, so the live check box keeps kFill disabled, yet its swatch must still take
        // clicks, both on itself and on its edge.
        ASSERT_FALSE(dialog.control(kFill).isEnabled());
        EXPECT_CALL(ui, chooseColor(0x00FF00)).WillOnce(Return(0x111111));
        click(dialog, kFill);
        EXPECT_CALL(ui, chooseColor(0x111111)).WillOnce(Return(0x222222));
        clickAt(dialog, fill.bottomRight() + QPoint(1, 1));
        click(dialog, IDCANCEL);
    });

    EXPECT_TRUE(options == Options({.line = 0x302010, .fill = 0x222222}));
    // Only the field of kLine has a callback, so the two changes to kFill leave no trace here, and
    // the dismissed chooser adds no third entry.
    EXPECT_THAT(previewed, ElementsAre(0x0000FF, 0x302010));
}

TEST_F(OptionDialogTest, APickedIndexAndFolderAreKeptAfterCancel)
{
    const LoadedLanguage language{{"Select the folder", "Elija la carpeta"}};
    // The title arrives translated, and the empty string is the folder stored so far.
    EXPECT_CALL(ui, chooseFolder(QString("Elija la carpeta"), QString())).WillOnce(Return("/photos"));

    run([](Dialog& dialog) {
        // The field's function turns index 4 into 5, which is painted blue in the box of kIndex.
        click(dialog, kPickIndex);
        EXPECT_EQ(dialog.grab().toImage().pixel(dialog.control(kIndex).geometry().center()), qRgb(0, 0, 255));
        click(dialog, kBrowse);
        EXPECT_EQ(dialog.GetDlgItemText(kFolder), "/photos");
        click(dialog, IDCANCEL);
    });

    EXPECT_TRUE(options == Options({.index = 5, .folder = u"/photos"}));
}

} // namespace
