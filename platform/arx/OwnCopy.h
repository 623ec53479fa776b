#pragma once

#include <QString>

/// For texts the host keeps: a module's QStringLiteral shares characters that go when the module is unloaded.
inline QString ownCopy(const QString& text)
{
    return QString(text.constData(), text.size());
}
