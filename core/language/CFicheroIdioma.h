#pragma once

#include <QStringList>

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One entry of the language table. Both texts point into the table's buffer.
struct _CADENA {
    std::u16string_view clave;
    std::u16string_view traduccion;
};

/// The translations of the program's texts into one language.
///
/// A language file is UTF-16LE text with CR LF line ends: the names of 2 to 19 languages, one per line, a
/// line
/// "//", and then groups of one line per language. The first line of a group is the text as the program
/// writes it. '#' stands for a line feed and '¬' for a tab; one empty line may stand before any line of a
/// group. The last line needs its line end too, or its group is not loaded.
class CFicheroIdioma {
public:
    enum Result : int {
        Loaded = 0,
        EmptyName = 1,
        NoSuchFile = 2,
        CannotOpen = 3,
        CannotRead = 4,
        BadHeaderLine = 5,
        NoBody = 6,
        BadLanguageCount = 7,
        NoSuchLanguage = 8,
    };

    CFicheroIdioma() = default;
    Q_DISABLE_COPY_MOVE(CFicheroIdioma)

    /// Replaces the table by the texts of language number `_idioma`; any failure leaves it empty. A group
    /// that lacks its translation is reported on the command line and left out. Of equal keys the first one
    /// counts. `sinOrdenar` keeps the entries in file order, duplicates included, and makes lookups slow.
    Result LeerFicheroIdioma(const QString& Nombre, int _idioma, bool sinOrdenar = false);

    /// The entry whose key is exactly `str`, or null.
    const _CADENA* DameTraduccion(std::u16string_view str) const;

    /// Empties the table.
    void LiberarMemoriaCadenas();

    std::span<const _CADENA> cadenas() const { return cadenas_; }

    /// The names of the languages of the loaded file.
    const QStringList& idiomas() const { return idiomas_; }

    /// The language last loaded.
    int idioma() const { return idioma_; }

private:
    Result load(const QString& path, int language);
    void dropIncompleteEntries();
    void Ordenar();

    std::u16string buffer_;
    std::vector<_CADENA> cadenas_;
    QStringList idiomas_;
    int idioma_ = 1;
    bool sorted_ = false;
};

/// The table that LeeString() consults, loaded once when the module starts.
extern CFicheroIdioma FicheroIdioma;
