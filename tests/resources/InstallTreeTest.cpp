/*
 * Checks the installed resources against the program: the language file has to contain the texts
 * the program uses, and the default settings and tile lists must load. The texts come from two
 * places, a search through the source files and the tables in memory. A text added to the code
 * without an entry in the language file thus fails here by name.
 */
#include "core/language/CFicheroIdioma.h"
#include "core/language/ProgramTexts.h"
#include "core/language/StringTable.h"
#include "core/settings/CDefectoMenu.h"
#include "core/settings/CDirIni.h"
#include "terrain/tiles/CMalla.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

/// The literals that the module's sources hand straight to LeeString().
QStringList translatedLiterals()
{
    // Matches only calls whose whole argument is a literal, possibly in several adjacent pieces; a
    // variable is passed over.
    const QRegularExpression call(R"re(LeeString\(\s*"((?:[^"\\]|\\.|"\s*")*)"\s*\))re");
    // The joint between two pieces: "ab" "cd" is captured as ab" "cd and becomes abcd. An escaped
    // quote is no joint.
    const QRegularExpression seam(R"re((?<!\\)"\s*")re");
    QStringList literals;
    for (const char* folder : {"cad", "controls", "core", "dialogs", "mainwindow", "terrain"}) {
        QDirIterator sources(sourcePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString source = readFile(sources.next());
            for (const QRegularExpressionMatch& match : call.globalMatch(source))
                literals << match.captured(1).remove(seam);
        }
    }
    // The sources hold escape sequences, while the table is searched with the real characters.
    return literals.replaceInStrings("\\n", "\n")
        .replaceInStrings("\\t", "\t")
        .replaceInStrings("\\\"", "\"");
}

QStringList tableTexts()
{
    QStringList texts;
    for (unsigned id = IDS_ERROR; id <= IDS_FILE_ERROR; ++id)
        texts << loadString(id);
    // Numbers in the range that have no text load as empty and need no translation.
    texts.removeAll("");

    TraducirTextosPrograma();
    using Names = std::span<const FixedText<64>>;
    // The arrays may differ in length; as spans they share one type and one loop.
    for (const Names names : {Names(activity), Names(rutaLevel), Names(tipoWaypoints)}) {
        for (const auto& name : names)
            texts << name.toQString();
    }
    return texts;
}

TEST(InstallTree, LanguageFileCoversTheProgramsTexts)
{
    // Has to exist before the file is read, to catch anything printed while reading.
    const CapturedCommandLine commandLine;
    CFicheroIdioma table;
    ASSERT_EQ(table.LeerFicheroIdioma(CDirIni::languageFile(), 2), 0);
    EXPECT_EQ(commandLine.text, "");

    const QStringList literals = translatedLiterals();
    // Guards the search itself: if it found nothing, the loop below would have fewer texts to
    // check and could still pass.
    ASSERT_TRUE(literals.contains("Files to import"));
    for (const QString& text : literals + tableTexts()) {
        EXPECT_TRUE(table.DameTraduccion(toView(text)))
            << "resources/Caminova.lng.txt lacks " << testing::PrintToString(text);
    }
}

TEST(InstallTree, Language1IsEnglishAnd2IsSpanish)
{
    const struct {
        int language;
        std::u16string_view key, text;
    } cases[] = {
        {1, u"Images", u"Images"},
        {2, u"Images", u"Imágenes"},
        {1, u"    Directorio", u"    Folder"},
        {2, u"Leyendo desde internet:\n", u"Leyendo desde internet:\n"},
        {2, u"Graphic options of longitudinal profile ", u"Opciones gráficas del perfil longitudinal"},
    };
    for (const auto& c : cases) {
        CFicheroIdioma table;
        ASSERT_EQ(table.LeerFicheroIdioma(CDirIni::languageFile(), c.language), 0);
        const _CADENA* entry = table.DameTraduccion(c.key);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->traduccion, c.text);
    }
}

TEST(InstallTree, DefaultsAndTileListsAreReadable)
{
    CDefectoMenu menu;
    ASSERT_TRUE(menu.LeerFicheroDefecto());
    EXPECT_EQ(menu.quePrograma, 5);
    EXPECT_EQ(menu.queIdioma, CONFIGURED_LANGUAGE);

    // One degree is 3600 seconds of arc. Steps of 3 give 1200 intervals and so 1201 points; steps
    // of 1 give 3601. Both lists must know the same tile.
    EXPECT_TRUE(CMalla(kFormatSRTM3, true, 2, 3.0, 1201, 1201).ExisteArchivoInternet("N40W003.hgt.zip"));
    EXPECT_TRUE(CMalla(kFormatSRTM1, true, 2, 1.0, 3601, 3601).ExisteArchivoInternet("N40W003.hgt.zip"));
}

} // namespace
