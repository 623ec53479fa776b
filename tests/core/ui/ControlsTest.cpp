/*
 * Tests small controls and dialogs by the pixels they show and the answers they give. Windows are
 * either read from the screen, which reveals whether they have painted themselves already, or
 * grabbed, which makes them paint. The folder choice runs against scripted answers instead of a
 * real dialog, and the icon test switches the registration on and off again.
 */
#include "core/ui/CColorStaticST.h"
#include "core/ui/CCuadroColor.h"
#include "core/ui/CLibMensajes.h"
#include "core/ui/DameDirectorio.h"
#include "core/ui/ProgramIcon.h"
#include "platform/win/ResourceIcons.h"
#include "tests/support/ScriptedUiServices.h"

#include <QScreen>
#include <QTimer>

using testing::Return;

namespace {

/// What the screen shows of a window. Unlike QWidget::grab(), this paints nothing.
QImage onScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

/// How many pixels inside a field's border are not background.
int inkIn(const QImage& image, const QWidget& field)
{
    // Two pixels on each side are left out, so that the border does not count as ink.
    const QRect inside = field.geometry().adjusted(2, 2, -2, -2);
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += image.pixelColor(x, y) != field.palette().color(QPalette::Window);
    }
    return ink;
}

TEST(CLibMensajes, ShowsEveryTextAtOnceWithoutRunningTheEventLoop)
{
    QObject context;
    // A timer of 0 fires as soon as events are processed, which turns a hidden run of the event
    // loop into a failure. The context dies with the test and takes the pending call with it.
    QTimer::singleShot(0, &context, [] { ADD_FAILURE() << "The event loop ran"; });
    CLibMensajes window;
    Progress& progress = window;
    // Written before the window exists; the text has to be kept and shown once it is created.
    progress.EscribirTexto("Process to create the DTM:");
    window.Create();
    const QWidget& steps = window.control(51300);
    const QWidget& counter = window.control(51301);
    // Taken from the screen, so there is ink only if the window has painted by itself.
    const int firstStep = inkIn(onScreen(window), steps);
    EXPECT_GT(firstStep, 0);
    EXPECT_EQ(inkIn(onScreen(window), counter), 0);

    progress.EscribirTexto("Process to create the DTM:\n     Creando haces de líneas...");
    // The second line must add ink to the first at once.
    EXPECT_GT(inkIn(onScreen(window), steps), firstStep);
    progress.EscribirTexto1("10000/250000");
    const QImage shown = onScreen(window);

    EXPECT_GT(inkIn(shown, counter), 0);
    // A fresh painting has to give the same picture, so nothing on the screen is left over or
    // missing.
    EXPECT_EQ(shown, window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    shown.save(artefactPath("progress-window.png"));
}

TEST(CCuadroColor, FillsItselfWithAnIndexedOrAnRgbColour)
{
    // An index that is out of range, such as 256 or -1, is painted white. In an RGB value the
    // lowest byte is red: 0x302010 gives red 0x10, green 0x20 and blue 0x30.
    const struct {
        bool esACI;
        std::int32_t color;
        QColor painted;
    } cases[] = {
        {true, 1, Qt::red},         {true, 5, Qt::blue},
        {true, 8, Qt::white},       {true, 9, Qt::white},
        {true, 30, {255, 127, 0}},  {true, 250, {51, 51, 51}},
        {true, 256, Qt::white},     {true, -1, Qt::white},
        {false, 0x0000FF, Qt::red}, {false, 0x302010, {0x10, 0x20, 0x30}},
    };
    CCuadroColor swatch;
    swatch.resize(8, 6);
    for (const auto& [esACI, color, painted] : cases) {
        swatch.esACI = esACI;
        swatch.color = color;
        const QImage image = swatch.grab().toImage();
        // Opposite corners of the 8 by 6 pixels show that the colour reaches the edges.
        EXPECT_EQ(image.pixel(0, 0), painted.rgb()) << color;
        EXPECT_EQ(image.pixel(7, 5), painted.rgb()) << color;
    }
}

TEST(CColorStaticST, PaintsItsOwnColoursUntilToldToUseTheDialogs)
{
    // Block characters fill their cells, so a pixel near the left edge is sure to have the text
    // colour, while the bottom right corner lies behind the text.
    Dialog dialog({1, {}, {100, 40}, {{ControlKind::Static, 10, {0, 0, 80, 20}, "█████"}}});
    dialog.Create();
    CColorStaticST& line = dialog.bindControl<CColorStaticST>(10);
    const QImage atFirst = dialog.grab().toImage();

    line.SetBkColor(RGB(0, 0, 255));
    line.SetTextColor(RGB(255, 0, 0));
    const QImage coloured = dialog.grab().toImage();
    EXPECT_EQ(coloured.pixel(line.geometry().bottomRight()), qRgb(0, 0, 255));
    EXPECT_EQ(coloured.pixel(4, line.height() / 2), qRgb(255, 0, 0));

    // -1 hands the colour back to the dialog, and the picture must be the first one again.
    line.SetBkColor(-1);
    line.SetTextColor(-1);
    EXPECT_EQ(dialog.grab().toImage(), atFirst);
}

TEST(SeleccionaDirectorio, ReplacesTheFolderOnlyByOneThatWasChosenAndFits)
{
    // A slash and 254 letters make 255 characters, the most that fits; the second answer below has
    // one more.
    const QString longest = '/' + QString(254, 'a');
    ScriptedUiServices ui;
    // Three calls are expected, answered by a cancelled choice, a path that is too long and one
    // that fits. Each must offer "/old", which proves that the first two left the folder alone.
    EXPECT_CALL(ui, chooseFolder(QString("Seleccione el directorio que desee"), QString("/old")))
        .WillOnce(Return(""))
        .WillOnce(Return(longest + 'a'))
        .WillOnce(Return(longest));
    ui.expectError("The path of that folder is too long.");
    SettingText folder = u"/old";

    EXPECT_FALSE(SeleccionaDirectorio(folder, {}));
    EXPECT_FALSE(SeleccionaDirectorio(folder, {}));
    EXPECT_TRUE(SeleccionaDirectorio(folder, {}));

    EXPECT_EQ(folder.toQString(), longest);
}

} // namespace

TEST(ProgramIcon, IsBuiltInAndKnownToTheWindowsOnlyWhileRegistered)
{
    // The icon itself is available before it is registered.
    EXPECT_EQ(programIcon().pixmap(64, 64).size(), QSize(64, 64));
    registerProgramIcon(true);
    EXPECT_FALSE(resourceIcon(IDI_PROGRAM_ICON).isNull());
    // Ends with the icon unregistered, so that later tests do not find it.
    registerProgramIcon(false);
    EXPECT_TRUE(resourceIcon(IDI_PROGRAM_ICON).isNull());
}
