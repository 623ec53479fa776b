/*
 * Opens each listed dialog in the program's own language and in the two of the language file, and
 * checks that its texts fit, its controls stay apart and its texts have a translation. The table
 * of factories feeds one loop, which runs each dialog modally, passes it to checkLayout(), saves a
 * picture and ends it with OK. Two language tables are in play: the global one decides what the
 * dialogs show, while a local one serves just to look up the untranslated texts. The global one is
 * therefore emptied after each language.
 */
#include "core/language/CFicheroIdioma.h"
#include "core/language/ProgramTexts.h"
#include "core/settings/CDirIni.h"
#include "dialogs/CAcercaDeDlg.h"
#include "dialogs/CCambiarDatosDlg.h"
#include "dialogs/CConfigDTMDlg.h"
#include "dialogs/CConfigKmlFileOptionsDlg.h"
#include "dialogs/CConfigMapControlDlg.h"
#include "dialogs/CConfigProgramFoldersDlg.h"
#include "dialogs/CConfigProgramOptionsDlg.h"
#include "dialogs/CConfigureOptionsEditionModeDlg.h"
#include "dialogs/CProgramaExcelDlg.h"
#include "tests/dialogs/SettingsDialogFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

const struct {
    const char* name;
    MakeDialog make;
} kDialogs[] = {
    {"program-folders", makeDialog<CConfigProgramFoldersDlg>},
    {"program-options", makeDialog<CConfigProgramOptionsDlg>},
    {"kml-file-options", makeDialog<CConfigKmlFileOptionsDlg>},
    {"map-control-options", makeDialog<CConfigMapControlDlg>},
    {"edition-mode-options", makeDialog<CConfigureOptionsEditionModeDlg>},
    {"spreadsheet-folder", makeDialog<CProgramaExcelDlg>},
    {"dtm-options", makeDialog<CConfigDTMDlg>},
    {"batch-change", makeDialog<CCambiarDatosDlg>},
    {"about", [](StoredSettings&) -> std::unique_ptr<Dialog> { return std::make_unique<CAcercaDeDlg>(); }},
};

/// Texts that are the same in every language, and so have no line in the language file.
const QStringList kUntranslated{"Caminova v1.0", "<= 20", "40.235, -3.256 (z14)"};

/// The about box's revision line, which the program writes.
constexpr int kRevision = 32758;

std::vector<QWidget*> controlsOf(const Dialog& dialog)
{
    std::vector<QWidget*> controls;
    // The search is recursive and also meets the widgets Qt builds inside others, such as a combo
    // box's list. Just those with a `ctrlId` property are kept; hidden controls count as well.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->property("ctrlId").isValid())
            controls.push_back(widget);
    }
    return controls;
}

/// Data rather than a text of the program: what the user types, and the folders shown in sunken statics.
bool holdsData(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    return qobject_cast<const QLineEdit*>(&control) || (label && label->frameShadow() == QFrame::Sunken);
}

/// Whether the text of a control shows whole in it.
bool showsWhole(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A wrapping label is limited by height: its text is laid out at the label's present width
        // and must not need more rows than fit. Other labels are a single line and limited by
        // width.
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width();
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(&control))
        return check->sizeHint().width() <= check->width();
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        // The style's margin is counted on both sides. With a margin of 4, a text 60 wide needs a
        // button of at least 68.
        const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        return metrics.horizontalAdvance(button->text()) + margins <= button->width();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        return metrics.horizontalAdvance(box->title()) + metrics.height() <= box->width();
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->sizeHint().width() <= list->width();
    // Other kinds of control have no text measured here and so pass.
    return true;
}

/// Looks at an open dialog: the texts that are not the program's data are in the language file, they show
/// whole, and no two controls but group boxes overlap or leave the window.
void checkLayout(Dialog& dialog, const CFicheroIdioma& table, bool untranslated)
{
    const std::vector<QWidget*> controls = controlsOf(dialog);
    // Looking texts up works just while the dialog shows the program's own ones, as these are the
    // keys of the table. A translated text would not be found.
    if (untranslated) {
        for (const QWidget* control : controls) {
            const int id = control->property("ctrlId").toInt();
            const QString text = dialog.GetDlgItemText(id);
            if (!text.isEmpty() && !holdsData(*control) && !kUntranslated.contains(text) && id != kRevision) {
                EXPECT_TRUE(table.DameTraduccion(toView(text))) << "No line for " << qPrintable(text);
            }
        }
        EXPECT_TRUE(table.DameTraduccion(toView(dialog.windowTitle())));
    }
    const QRect client = dialog.GetClientRect();
    for (auto first = controls.begin(); first != controls.end(); ++first) {
        QWidget& control = **first;
        const int id = control.property("ctrlId").toInt();
        EXPECT_TRUE(holdsData(control) || showsWhole(control)) << "Control " << id << " cuts its text";
        EXPECT_TRUE(client.contains(control.geometry())) << "Control " << id << " leaves the window";
        // Group boxes surround other controls by design, so they are left out on both sides of the
        // comparison, after their own text and place have been checked.
        if (qobject_cast<QGroupBox*>(&control))
            continue;
        // Starting after `first` compares each pair once and never a control with itself. Controls
        // that merely touch share no pixel and do not intersect.
        for (auto second = std::next(first); second != controls.end(); ++second) {
            if (!qobject_cast<QGroupBox*>(*second) && control.geometry().intersects((*second)->geometry())) {
                ADD_FAILURE() << "Controls " << id << " and " << (*second)->property("ctrlId").toInt()
                              << " overlap";
            }
        }
    }
}

TEST(SettingsDialogs, ShowEveryTextWholeInEachLanguage)
{
    const QString path = CDirIni::languageFile();
    CFicheroIdioma table;
    // Language 2 is loaded for the lookups alone and does not change what the dialogs show.
    ASSERT_EQ(table.LeerFicheroIdioma(path, 2), CFicheroIdioma::Loaded);

    const struct {
        int number;
        const char* suffix;
    } languages[] = {{0, "program"}, {1, "en"}, {2, "es"}};
    for (const auto& language : languages) {
        // For number 0 nothing is loaded, so the dialogs show the texts written in the program.
        if (language.number) {
            ASSERT_EQ(FicheroIdioma.LeerFicheroIdioma(path, language.number), CFicheroIdioma::Loaded);
        }
        // The names in the batch change's lists.
        TraducirTextosPrograma();
        for (const auto& [name, make] : kDialogs) {
            SCOPED_TRACE(testing::Message() << name << ", language " << language.number);
            // Made anew for each dialog, because pressing OK may write to the settings and one
            // dialog must not affect the next.
            ScriptedUiServices ui;
            StoredSettings settings;
            settings.dirExportar = u"/home/user/Documents/Caminova/Exported files";
            settings.dirExcel = u"/usr/bin/";
            runDialog(make, settings, ui, [&](Dialog& dialog) {
                checkLayout(dialog, table, language.number == 0);
                dialog.grab().save(
                    artefactPath(QString("settings-dialogs/%1-%2.png").arg(name, language.suffix)));
                // Ends the modal run; the picture has to be taken before this.
                click(dialog, IDOK);
            });
        }
        FicheroIdioma.LiberarMemoriaCadenas();
    }
}

} // namespace
