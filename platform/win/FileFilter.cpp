#include "platform/win/FileFilter.h"

namespace {

QString withoutPatterns(const QString& description)
{
    return description.left(description.lastIndexOf("(*")).trimmed();
}

QStringList splitPatterns(const QString& text)
{
    QStringList patterns;
    for (const QString& piece : text.split(';')) {
        const QString pattern = piece.trimmed();
        // Here "*.*" would leave out the names that have no dot.
        if (!pattern.isEmpty())
            patterns << (pattern == "*.*" ? "*" : pattern);
    }
    return patterns;
}

} // namespace

QString FileFilter::toNameFilter() const
{
    return description + " (" + patterns.join(' ') + ')';
}

QString FileFilter::extension() const
{
    const QString pattern = patterns.value(0);
    return pattern.startsWith("*.") ? pattern.mid(2) : QString();
}

std::vector<FileFilter> parseFileFilters(const QString& filter)
{
    const QStringList pieces = filter.split('|');
    std::vector<FileFilter> filters;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        if (const QStringList patterns = splitPatterns(pieces[i + 1]); !patterns.isEmpty())
            filters.push_back({withoutPatterns(pieces[i]), patterns});
    }
    return filters;
}
