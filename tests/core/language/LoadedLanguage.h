/*
 * Turns pairs of key and translation into a temporary language file and loads it into the global
 * FicheroIdioma. The destructor empties that table, so one object must not outlive another that is
 * still needed.
 */
#pragma once

#include "core/language/CFicheroIdioma.h"
#include "tests/support/TestSupport.h"

#include <utility>
#include <vector>

inline QByteArray utf16Bytes(QStringView text)
{
    return PackedBytes(2 * text.size()).wide(0, toView(text)).bytes;
}

/// Makes LeeString() give these translations while it lives.
class LoadedLanguage {
public:
    using Translations = std::vector<std::pair<QString, QString>>;

    LoadedLanguage(std::initializer_list<std::pair<QString, QString>> translations)
        : LoadedLanguage(Translations(translations))
    {
    }

    explicit LoadedLanguage(const Translations& translations)
    {
        // With two names in the header, keys are language 0 and translations language 1, which is
        // loaded below.
        QString text = "English\r\nOther\r\n//\r\n";
        for (const auto& [key, translation] : translations)
            text += key + "\r\n" + translation + "\r\n";
        const QTemporaryDir folder;
        writeFile(folder.filePath("test.lng"), utf16Bytes(text));
        EXPECT_EQ(FicheroIdioma.LeerFicheroIdioma(folder.filePath("test.lng"), 1), CFicheroIdioma::Loaded);
    }

    ~LoadedLanguage() { FicheroIdioma.LiberarMemoriaCadenas(); }
};
