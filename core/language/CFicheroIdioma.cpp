#include "core/language/CFicheroIdioma.h"

#include "platform/arx/CommandLine.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

CFicheroIdioma FicheroIdioma;

namespace {

using Result = CFicheroIdioma::Result;

constexpr qsizetype kMinLanguages = 2;
constexpr qsizetype kMaxLanguages = 19;
constexpr std::size_t kMaxHeaderLine = 498;

using Line = std::span<char16_t>;

class LineCursor {
public:
    explicit LineCursor(std::u16string& text) : rest_(text) { skip(u'\uFEFF'); }

    bool atEnd() const { return rest_.empty(); }

    /// Everything up to the next CR or LF, which is left unread.
    Line takeLine()
    {
        const auto end = std::ranges::find_if(rest_, [](char16_t c) { return c == u'\r' || c == u'\n'; });
        const Line line(rest_.begin(), end);
        rest_ = rest_.subspan(line.size());
        return line;
    }

    void skipOne() { rest_ = rest_.subspan(1); }

    void skipLineBreak()
    {
        skip(u'\n');
        skip(u'\r');
        skip(u'\n');
    }

private:
    void skip(char16_t unit)
    {
        if (!atEnd() && rest_.front() == unit)
            skipOne();
    }

    Line rest_;
};

Result readText(const QString& path, std::u16string& text)
{
    if (path.isEmpty())
        return Result::EmptyName;
    QFile file(path);
    if (!file.exists())
        return Result::NoSuchFile;
    if (!file.open(QIODevice::ReadOnly))
        return Result::CannotOpen;
    const QByteArray bytes = file.read(file.size());
    if (bytes.size() < 2 || file.error() != QFile::NoError)
        return Result::CannotRead;

    // The last unit, normally the LF of the last line, is no part of the text.
    text.resize(static_cast<std::size_t>(bytes.size() / 2 - 1));
    if (!text.empty())
        qFromLittleEndian<char16_t>(bytes.constData(), std::ssize(text), text.data());
    text.resize(std::min(text.size(), text.find(u'\0')));
    return Result::Loaded;
}

Result readHeader(LineCursor& cursor, QStringList& names)
{
    while (names.size() <= kMaxLanguages) {
        const Line line = cursor.takeLine();
        if (line.empty() || line.size() > kMaxHeaderLine)
            return Result::BadHeaderLine;
        cursor.skipLineBreak();
        if (cursor.atEnd())
            return Result::NoBody;
        const QStringView name(line.data(), std::ssize(line));
        if (name == u"//")
            return names.size() < kMinLanguages ? Result::BadLanguageCount : Result::Loaded;
        names.append(name.toString());
    }
    return Result::BadLanguageCount;
}

std::u16string_view unescaped(Line line)
{
    std::ranges::replace(line, u'#', u'\n');
    std::ranges::replace(line, u'¬', u'\t');
    return {line.data(), line.size()};
}

std::vector<_CADENA> readGroups(LineCursor& cursor, qsizetype languages, int language)
{
    std::vector<_CADENA> entries;
    while (!cursor.atEnd()) {
        _CADENA entry;
        for (int index = 0; index < languages; ++index) {
            cursor.skipLineBreak();
            if (cursor.atEnd())
                break;
            const Line line = cursor.takeLine();
            if (cursor.atEnd())
                return entries;
            cursor.skipOne();
            if (index == 0)
                entry.clave = unescaped(line);
            if (index == language)
                entry.traduccion = unescaped(line);
        }
        entries.push_back(entry);
    }
    return entries;
}

bool isIncomplete(const _CADENA& entry)
{
    return entry.clave.empty() || entry.traduccion.empty();
}

/// The order of the table: unit by unit as signed 16-bit numbers, the end of a key counting as a unit 0.
/// Units from 0x8000 on thus come first, even before the end of a shorter key.
bool keyBefore(std::u16string_view a, std::u16string_view b)
{
    const auto unitAt = [](std::u16string_view key, std::size_t at) {
        return at < key.size() ? static_cast<std::int16_t>(key[at]) : std::int16_t{0};
    };
    for (std::size_t at = 0; at < std::max(a.size(), b.size()); ++at) {
        if (unitAt(a, at) != unitAt(b, at))
            return unitAt(a, at) < unitAt(b, at);
    }
    return a.size() < b.size(); // Only for a key that goes on with units 0.
}

} // namespace

Result CFicheroIdioma::LeerFicheroIdioma(const QString& Nombre, int _idioma, bool sinOrdenar)
{
    LiberarMemoriaCadenas();
    if (const Result result = load(Nombre, _idioma); result != Loaded) {
        LiberarMemoriaCadenas();
        return result;
    }
    idioma_ = _idioma;
    dropIncompleteEntries();
    if (!sinOrdenar)
        Ordenar();
    return Loaded;
}

const _CADENA* CFicheroIdioma::DameTraduccion(std::u16string_view str) const
{
    const auto found = sorted_ ? std::ranges::lower_bound(cadenas_, str, keyBefore, &_CADENA::clave)
                               : std::ranges::find(cadenas_, str, &_CADENA::clave);
    return found != cadenas_.end() && found->clave == str ? &*found : nullptr;
}

void CFicheroIdioma::LiberarMemoriaCadenas()
{
    cadenas_.clear();
    buffer_.clear();
    idiomas_.clear();
    sorted_ = false;
}

Result CFicheroIdioma::load(const QString& path, int language)
{
    if (const Result result = readText(path, buffer_); result != Loaded)
        return result;
    LineCursor cursor(buffer_);
    if (const Result result = readHeader(cursor, idiomas_); result != Loaded)
        return result;
    if (language < 0 || language >= idiomas_.size())
        return NoSuchLanguage;
    cadenas_ = readGroups(cursor, idiomas_.size(), language);
    return Loaded;
}

void CFicheroIdioma::dropIncompleteEntries()
{
    int group = 0;
    for (const _CADENA& entry : cadenas_) {
        ++group;
        const std::u16string_view present = entry.clave.empty() ? entry.traduccion : entry.clave;
        if (isIncomplete(entry) && !present.empty()) {
            acutPrintf("\nThere is a phrase without translation [%1d]:\n\"%s\"\n", group,
                       QStringView(present).toUtf8().constData());
        }
    }
    std::erase_if(cadenas_, isIncomplete);
}

void CFicheroIdioma::Ordenar()
{
    std::ranges::stable_sort(cadenas_, keyBefore, &_CADENA::clave);
    cadenas_.erase(std::ranges::unique(cadenas_, {}, &_CADENA::clave).begin(), cadenas_.end());
    sorted_ = true;
}
