/*
 * Exercises the reading of language files and the lookups built on them. A file holds the names of
 * its languages, a line "//" and then groups with one line per language, the first being the key.
 * The LanguageFile fixture writes such a text as UTF-16 to a temporary folder, loads it into a
 * table of its own and lists the entries as key=translation. The LeeString and ProgramTexts tests
 * instead fill the shared table through LoadedLanguage, which must stay alive during the lookups.
 */
#include "core/language/LeeString.h"
#include "core/language/ProgramTexts.h"
#include "platform/grid/GridTexts.h"
#include "tests/core/language/LoadedLanguage.h"

namespace {

class LanguageFile : public testing::Test {
protected:
    /// '|' stands for CR LF.
    int load(QString text, int language, bool unsorted = false)
    {
        // The text was passed by value, so replacing in place leaves the caller's string alone.
        writeFile(path, utf16Bytes(text.replace('|', "\r\n")));
        return table.LeerFicheroIdioma(path, language, unsorted);
    }

    QStringList entries() const
    {
        QStringList texts;
        for (const _CADENA& entry : table.cadenas())
            texts << QStringView(entry.clave).toString() + '=' + QStringView(entry.traduccion).toString();
        return texts;
    }

    QTemporaryDir folder;
    QString path = folder.filePath("Caminova.lng");
    CFicheroIdioma table;
};

TEST_F(LanguageFile, HeaderDecidesTheResultAndAFailureEmptiesTheTable)
{
    // Result 5 stands for a header line that is empty, too long or unfinished, 6 for a file that
    // ends too early, 7 for fewer than 2 or more than 19 names, and 8 for a language index outside
    // the names. With 19 names the last valid index is 18.
    const struct {
        const char* what;
        QString text;
        int language, result;
    } cases[] = {
        {"two names", "a|b|//|k|t|", 1, 0},
        {"19 names", QString("n|").repeated(19) + "//|" + QString("k|").repeated(19), 18, 0},
        {"a name of 498 characters", QString(498, 'a') + "|b|//|k|t|", 1, 0},
        {"a name of 499 characters", QString(499, 'a') + "|b|//|k|t|", 1, 5},
        {"an empty header line", "a||b|//|k|t|", 1, 5},
        {"a single unit", "a", 1, 5},
        {"the end after a name", "a|b|", 1, 6},
        {"the end after the header", "a|b|//|", 1, 6},
        {"20 names", QString("n|").repeated(20) + "//|k|", 1, 7},
        {"one name", "a|//|k|", 0, 7},
        {"a language beyond the last", "a|b|//|k|t|", 2, 8},
        {"a negative language", "a|b|//|k|t|", -1, 8},
    };
    for (const auto& c : cases) {
        // A byte order mark at the start must make no difference to the result.
        for (const QString mark : {"", "\uFEFF"}) {
            SCOPED_TRACE(c.what);
            // A good file goes first, so that there is an old entry which the next load has to
            // drop, whether it succeeds or fails.
            ASSERT_EQ(load("x|y|//|old|viejo|", 1), 0);
            EXPECT_EQ(load(mark + c.text, c.language), c.result);
            EXPECT_EQ(table.cadenas().size(), c.result == 0 ? 1u : 0u);
            EXPECT_FALSE(table.DameTraduccion(u"old"));
        }
    }
}

TEST_F(LanguageFile, UnusableFilesHaveTheirOwnResults)
{
    EXPECT_EQ(table.LeerFicheroIdioma("", 1), 1);
    // The fixture's folder is new for each test, so the path names no file yet.
    EXPECT_EQ(table.LeerFicheroIdioma(path, 1), 2);
    EXPECT_EQ(table.LeerFicheroIdioma(folder.path(), 1), 3);
    // One byte is only half a UTF-16 unit.
    writeFile(path, "a");
    EXPECT_EQ(table.LeerFicheroIdioma(path, 1), 4);
}

TEST_F(LanguageFile, BodyGivesSortedEntriesOfTheSelectedLanguage)
{
    // Among equal keys the first in the file wins, '#' becomes a line feed and '¬' a tab. As
    // signed units 0x9000 is -28672, the first half of the emoji -10179 and 0xFF21 -223, so these
    // keys precede "A" with 65. "ab" followed by 0x9000 precedes plain "ab", because -28672 is
    // less than the 0 at the end of the shorter key. A group that stops before the selected
    // language is left out and reported by its number and key.
    const struct {
        const char* what;
        QString body;
        int language;
        QStringList entries;
        QString report = {};
    } cases[] = {
        {"the last language", "b|b1|b2|a|a1|a2|", 2, {"a=a2", "b=b2"}},
        {"the keys' own language", "b|b1|b2|a|a1|a2|", 0, {"a=a", "b=b"}},
        {"equal keys", "k|first|-|a|a1|-|k|second|-|", 1, {"a=a1", "k=first"}},
        // Units from 0x8000 on count as negative, even against the end of a shorter key.
        {"keys on both sides of 0x8000",
         "\u4E2D|1|-|ab|2|-|\uFF21|3|-|A|4|-|ab\u9000|5|-|\U0001F600|6|-|\u9000|7|-|\u00E9|8|-|",
         1,
         {"\u9000=7", "\U0001F600=6", "\uFF21=3", "A=4", "ab\u9000=5", "ab=2", "\u00E9=8", "\u4E2D=1"}},
        {"escapes", "#a¬b|c#¬|-|", 1, {"\na\tb=c\n\t"}},
        {"single and trailing empty lines", "|a||a1|a2||b|b1|b2||||", 1, {"a=a1", "b=b1"}},
        {"a last group that ends after the language", "a|a1|a2|b|b1|", 1, {"a=a1", "b=b1"}},
        {"a last group that ends before it", "a|a1|a2|b|b1|", 2, {"a=a2"}, "[2]:\n\"b\"\n"},
        {"two empty lines become a key", "a|a1|a2|||b|b1|", 1, {"a=a1"}, "[2]:\n\"b\"\n"},
        {"no final line break", "a|a1|a2|b|b1|b2", 1, {"a=a1"}},
        {"LF line ends", "a\na1\na2\nb\nb1\nb2\n", 1, {"a=a1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must exist before the load, which writes the report on phrases without a translation.
        const CapturedCommandLine commandLine;
        ASSERT_EQ(load("\uFEFFEnglish|Español|Català|//|" + c.body, c.language), 0);
        EXPECT_EQ(table.idiomas(), QStringList({"English", "Español", "Català"}));
        EXPECT_EQ(table.idioma(), c.language);
        EXPECT_EQ(entries(), c.entries);
        // Looking up a stored key has to give the very entry it came from, so the lookup must cope
        // with the signed order too.
        for (const _CADENA& entry : table.cadenas())
            EXPECT_EQ(table.DameTraduccion(entry.clave), &entry);
        EXPECT_EQ(commandLine.text,
                  c.report.isEmpty() ? "" : "\nThere is a phrase without translation " + c.report);
    }
}

TEST_F(LanguageFile, UnsortedKeepsFileOrderAndDuplicates)
{
    ASSERT_EQ(load("x|y|//|k|first|a|a1|k|second|", 1, true), 0);
    EXPECT_EQ(entries(), QStringList({"k=first", "a=a1", "k=second"}));
    // "a" is the one key here without a duplicate, so the entry to be found is unambiguous.
    EXPECT_EQ(table.DameTraduccion(u"a"), &table.cadenas()[1]);
}

TEST(LeeString, TranslatesExactMatchesAndFallsBackOnTheLiteral)
{
    // With no language loaded, a text number gives the English text.
    EXPECT_EQ(LeeString(50129), "Value invalid...");

    const LoadedLanguage language{{"OK", "Aceptar"}, {"Error!", "¡Error!"}};
    EXPECT_EQ(LeeString("OK"), "Aceptar");
    // Another case, a mere prefix or a trailing space is no match, and the text comes back as it
    // was.
    for (const QString text : {"ok", "O", "OK ", "Zoom", ""})
        EXPECT_EQ(LeeString(text), text);
    EXPECT_EQ(LeeString(IDS_ERROR), "¡Error!");

    QString text = "OK";
    // With -1 the text itself is the key. With a number, as below, the text is replaced by the one
    // of that number, and false only says that no translation was found.
    EXPECT_TRUE(LeeString(text, -1));
    EXPECT_EQ(text, "Aceptar");
    EXPECT_FALSE(LeeString(text, 50023));
    EXPECT_EQ(text, "Question");
}

TEST(LeeString, NarrowFormCutsBetweenCharacters)
{
    const LoadedLanguage language{{"Y", "Año"}};
    // "Año" takes 4 bytes in UTF-8 and a terminator, so it fits in 5. A size of 4 leaves 3 bytes,
    // just enough for "Añ"; a size of 3 leaves 2, and the half of "ñ" that would fit is dropped.
    for (const auto& [size, expected] : {std::pair{5, "Año"}, {4, "Añ"}, {3, "A"}}) {
        char text[5] = "Y";
        EXPECT_TRUE(LeeString(text, size));
        EXPECT_STREQ(text, expected);
    }
    char other[] = "X";
    EXPECT_FALSE(LeeString(other, 2));
    EXPECT_STREQ(other, "X");
}

TEST(ProgramTexts, NamesAndGridTextsAreTranslatedOrEnglish)
{
    // A text holds up to 63 units. The boot takes two, so 62 letters and a boot make 64; cutting
    // at 63 would split the pair, and the whole boot goes.
    const QString longest(63, 'x');
    const LoadedLanguage language{{"Hiking", "Senderismo"},
                                  {"Easy", longest},
                                  {"Moderate", QString(62, 'x') + "🥾"},
                                  {"Custom Filter", "Filtro"}};
    // Has to run while the language is loaded, since the tables checked below are filled here.
    TraducirTextosPrograma();

    EXPECT_EQ(activity[1], u"Senderismo");
    EXPECT_EQ(activity[71], u"Joëlette");
    EXPECT_EQ(activity[72], u"Unspecified");
    EXPECT_EQ(rutaLevel[0], longest);
    EXPECT_EQ(rutaLevel[1], QString(62, 'x'));
    EXPECT_EQ(rutaLevel[4], u"Experts only");
    EXPECT_EQ(tipoWaypoints[17], u"Waypoint");
    EXPECT_EQ(tipoWaypoints[33], u"Unspecified");
    // The grid's own name for a text is not the key in the language file: the title is found under
    // its English wording, "Custom Filter".
    EXPECT_EQ(GridTexts::text("FilterDialogTitle"), "Filtro");
    EXPECT_EQ(GridTexts::text("RowFilterLogicalOperator_Or"), "OR");
}

} // namespace
