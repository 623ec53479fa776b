/*
 * Keeps replacement texts in one process-wide table, consulted before the caller's built-in text
 * is used.
 */
#include "platform/grid/GridTexts.h"

#include <QHash>

namespace {
QHash<QString, QString> customized;
}

void GridTexts::SetCustomizedString(const QString& key, const QString& text)
{
    customized.insert(key, text);
}

QString GridTexts::text(const QString& key, const QString& builtIn)
{
    return customized.value(key, builtIn);
}
