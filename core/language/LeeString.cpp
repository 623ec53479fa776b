#include "core/language/LeeString.h"

#include "core/language/CFicheroIdioma.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace {
constexpr auto kNoStringId = static_cast<unsigned>(-1);
}

QString LeeString(const QString& text)
{
    QString translated = text;
    LeeString(translated, kNoStringId);
    return translated;
}

QString LeeString(unsigned nID)
{
    return LeeString(loadString(nID));
}

bool LeeString(QString& str, unsigned nID)
{
    if (nID != kNoStringId)
        str = loadString(nID);
    const _CADENA* const entry = FicheroIdioma.DameTraduccion(toView(str));
    if (entry)
        str = QStringView(entry->traduccion).toString();
    return entry != nullptr;
}

bool LeeString(char* st, int size)
{
    QString text = fromNarrow(st);
    if (size < 1 || !LeeString(text, kNoStringId))
        return false;
    const std::string translated = toUtf8(text);
    *std::ranges::copy(cutText(translated, static_cast<std::size_t>(size - 1)), st).out = '\0';
    return true;
}
